#include "app/controls/glyph_button.h"

#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>

#include <array>

namespace {

// The 16 colours of the bitmaps, in the usual order of a 16-colour palette.
// The tables are laid out as the pictures they make.
// clang-format off
constexpr std::array<QRgb, 16> Palette16 = {
    qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};
constexpr int OliveIndex = 3;
constexpr int NavyIndex = 4;
constexpr int GreyIndex = 8;
constexpr int RedIndex = 9;
constexpr int BlueIndex = 12;
constexpr int WhiteIndex = 15;

// The left-pointing arrow: B blue, N navy, R red, '.' background.
constexpr std::array<const char*, GlyphButton::GlyphSize> LeftArrowMap = {
    "................",
    "...........BBB..",
    ".........BBBB...",
    ".......BBBB.....",
    ".....BBBB.......",
    "...BBBB.........",
    ".BBBB...........",
    "RRRRRRRRRRRRRR..",
    "RRRRRRRRRRRRRR..",
    ".NNNN...........",
    "...NNNN.........",
    ".....NNNN.......",
    ".......NNNN.....",
    ".........NNNN...",
    "...........NNN..",
    "................",
};
// clang-format on

int ColourIndex(char pixel)
{
    switch (pixel) {
    case 'B':
        return BlueIndex;
    case 'N':
        return NavyIndex;
    case 'R':
        return RedIndex;
    default:
        return OliveIndex;
    }
}

}  // namespace

GlyphButton::GlyphButton(QWidget* parent) : GlyphButton(QString(), parent) {}

GlyphButton::GlyphButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setIconSize(QSize(GlyphSize, GlyphSize));
}

void GlyphButton::SetCaptionColor(const QColor& color)
{
    // The disabled caption keeps the style's grey.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, color);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, color);
    setPalette(palette);
}

QColor GlyphButton::CaptionColor() const
{
    return palette().color(QPalette::Active, QPalette::ButtonText);
}

void GlyphButton::keyPressEvent(QKeyEvent* event)
{
    // A push button outside a dialog answers Space only; here Enter and
    // Return click it as well, on the press, as they do on the usual desktops.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    if (!enter || others != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

void GlyphButton::SetGlyph(Glyph glyph)
{
    glyph_ = glyph;
    setIcon(glyph == Glyph::None ? QIcon() : GlyphIcon(GlyphBitmap(glyph)));
}

QImage GlyphButton::GlyphBitmap(Glyph glyph)
{
    if (glyph == Glyph::None)
        return {};
    QImage bitmap(2 * GlyphSize, GlyphSize, QImage::Format_Indexed8);
    bitmap.setColorTable(QList<QRgb>(Palette16.begin(), Palette16.end()));
    bitmap.fill(OliveIndex);
    const bool mirrored = glyph == Glyph::RightArrow;
    const auto drawn = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= GlyphSize || y >= GlyphSize)
            return false;
        return LeftArrowMap[y][mirrored ? GlyphSize - 1 - x : x] != '.';
    };
    for (int y = 0; y < GlyphSize; ++y) {
        for (int x = 0; x < GlyphSize; ++x) {
            // The enabled image in colour.
            bitmap.setPixel(x, y, ColourIndex(LeftArrowMap[y][mirrored ? GlyphSize - 1 - x : x]));
            // The disabled image: the shape in grey, over a white copy one
            // pixel down and to the right, as if pressed into the face.
            if (drawn(x, y))
                bitmap.setPixel(GlyphSize + x, y, GreyIndex);
            else if (drawn(x - 1, y - 1))
                bitmap.setPixel(GlyphSize + x, y, WhiteIndex);
        }
    }
    return bitmap;
}

QIcon GlyphButton::GlyphIcon(const QImage& bitmap)
{
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == Olive)
                line[x] = qRgba(0, 0, 0, 0);
    }
    const int side = image.height();
    const QPixmap normal = QPixmap::fromImage(image.copy(0, 0, side, side));
    QIcon icon;
    icon.addPixmap(normal, QIcon::Normal);
    icon.addPixmap(normal, QIcon::Active);
    if (image.width() >= 2 * side)
        icon.addPixmap(QPixmap::fromImage(image.copy(side, 0, side, side)), QIcon::Disabled);
    return icon;
}
