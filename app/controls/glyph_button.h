#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QString>

// A push button with a caption colour and an optional glyph. A glyph is a
// 32 × 16 bitmap in 16 colours holding two 16 × 16 images side by side: the
// picture for the enabled button and the one for the disabled button. Its
// olive background (128, 128, 0) is drawn transparent. Space, Enter and Return
// click the button while it has the keyboard focus; a key held down clicks
// once.
class GlyphButton : public QPushButton {
    Q_OBJECT
public:
    // The arrows of the transformation buttons: an arrowhead with a blue upper
    // and a navy lower arm meeting in a tip, a red line through the middle.
    enum class Glyph { None, LeftArrow, RightArrow };
    Q_ENUM(Glyph)

    static constexpr QRgb Olive = qRgb(128, 128, 0);
    static constexpr int GlyphSize = 16;

    explicit GlyphButton(QWidget* parent = nullptr);
    explicit GlyphButton(const QString& caption, QWidget* parent = nullptr);

    // The colour of the caption text while the button is enabled.
    void SetCaptionColor(const QColor& color);
    QColor CaptionColor() const;

    void SetGlyph(Glyph glyph);
    Glyph CurrentGlyph() const { return glyph_; }

    // The two-image bitmap of a glyph, olive background included.
    static QImage GlyphBitmap(Glyph glyph);
    // The icon of a two-image bitmap: the left half for the enabled states,
    // the right half for the disabled one, olive made transparent.
    static QIcon GlyphIcon(const QImage& bitmap);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Glyph glyph_ = Glyph::None;
};
