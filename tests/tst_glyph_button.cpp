/*
 * Pixel-level tests of GlyphButton: the bitmap behind each glyph, the icon made from it in normal
 * and disabled mode, and the live button's drawing, caption colour and keyboard clicks. The
 * helpers turn icons and widget grabs into images of a fixed format, so the tests can compare
 * exact colours or count them. The bitmap and arrow tests need no window; the drawing and key
 * tests show one and wait for it before grabbing or sending events. Tests with a _data partner run
 * once for each of its rows, and no state is shared between tests.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include "app/controls/glyph_button.h"

namespace {

constexpr int Side = GlyphButton::GlyphSize;
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Grey = qRgb(128, 128, 128);
constexpr QRgb White = qRgb(255, 255, 255);

// Renders one mode of the icon by the route from bitmap to icon. ARGB32 is not premultiplied, so
// pixel() gives colours that can be compared directly with the constants above, and alpha still
// tells drawn from undrawn.
QImage IconImage(GlyphButton::Glyph glyph, QIcon::Mode mode)
{
    const QIcon icon = GlyphButton::GlyphIcon(GlyphButton::GlyphBitmap(glyph));
    return icon.pixmap(QSize(Side, Side), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool Opaque(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 255;
}

// The comparison includes alpha. The qRgb constants have alpha 255, so a transparent pixel is not
// counted for them whatever its colour bits hold.
int CountColour(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// Pixels near a colour, for anti-aliased text.
int CountNear(const QImage& image, QColor colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The three channel differences are summed, not tested one by one. With colour (0, 0,
            // 128) and tolerance 60, a pixel (20, 20, 148) differs by exactly 60 and counts, while
            // (21, 20, 148) does not.
            const QColor c = image.pixelColor(x, y);
            count += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) +
                                 qAbs(c.blue() - colour.blue()) <=
                             tolerance
                         ? 1
                         : 0;
        }
    return count;
}

// RGB32 fixes alpha at 255, so grabbed pixels can equal the qRgb constants.
QImage Grab(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them in order of declaration. A
// slot called X_data is not a test itself but fills the table for X, so the two names must stay in
// step.
class TestGlyphButton : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bitmapIsTwoImagesOnOlive_data();
    void bitmapIsTwoImagesOnOlive();
    void leftArrowPointsLeft();
    void rightArrowIsTheMirrorImage();
    void disabledImageIsTheShapeInGreyAndWhite_data();
    void disabledImageIsTheShapeInGreyAndWhite();
    void buttonShowsTheGlyph();
    void captionColour_data();
    void captionColour();
    void keysClickTheFocusedButton_data();
    void keysClickTheFocusedButton();
};

void TestGlyphButton::initTestCase()
{
    // Runs once before the first test. A single named style keeps the grabs from depending on the
    // desktop's native style.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void TestGlyphButton::bitmapIsTwoImagesOnOlive_data()
{
    QTest::addColumn<GlyphButton::Glyph>("glyph");
    QTest::newRow("left") << GlyphButton::Glyph::LeftArrow;
    QTest::newRow("right") << GlyphButton::Glyph::RightArrow;
}

void TestGlyphButton::bitmapIsTwoImagesOnOlive()
{
    QFETCH(GlyphButton::Glyph, glyph);
    const QImage bitmap = GlyphButton::GlyphBitmap(glyph);
    QCOMPARE(bitmap.size(), QSize(2 * Side, Side));
    QCOMPARE(bitmap.format(), QImage::Format_Indexed8);
    QCOMPARE(bitmap.colorCount(), 16);
    // The bitmap holds two Side-wide images next to each other, so x = Side starts the second one.
    // Two corners of each half must show the background colour.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(Side - 1, Side - 1), QPoint(Side, 0), QPoint(2 * Side - 1, 0)})
        QCOMPARE(bitmap.pixel(corner), GlyphButton::Olive);
    QVERIFY(GlyphButton::GlyphBitmap(GlyphButton::Glyph::None).isNull());
}

void TestGlyphButton::leftArrowPointsLeft()
{
    const QImage image = IconImage(GlyphButton::Glyph::LeftArrow, QIcon::Normal);
    QCOMPARE(image.size(), QSize(Side, Side));
    QCOMPARE(CountColour(image, GlyphButton::Olive), 0);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(Side - 1, Side - 1)), 0);

    // Every pixel is transparent, blue above the middle, navy below it, or red
    // on the middle line.
    int middleTop = Side, middleBottom = -1;
    // Finds the first and last rows holding red. With no red at all, middleBottom stays -1 and the
    // check after the loop fails before the bounds are used.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (image.pixel(x, y) == Red) {
                middleTop = std::min(middleTop, y);
                middleBottom = std::max(middleBottom, y);
            }
    QVERIFY(middleBottom >= 0);
    // A difference of 0 or 1 allows a line one or two rows thick.
    QVERIFY2(middleBottom - middleTop <= 1, "the red line is not a horizontal line");
    QVERIFY(middleTop >= 6 && middleBottom <= 9);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!Opaque(image, x, y))
                continue;
            if (y < middleTop)
                QVERIFY2(pixel == Blue, qPrintable(QStringLiteral("(%1, %2) above the line").arg(x).arg(y)));
            else if (y > middleBottom)
                QVERIFY2(pixel == Navy, qPrintable(QStringLiteral("(%1, %2) below the line").arg(x).arg(y)));
            else
                QVERIFY2(pixel == Red, qPrintable(QStringLiteral("(%1, %2) on the line").arg(x).arg(y)));
        }
    }
    // The red line runs across most of the image.
    int redLength = 0;
    for (int x = 0; x < Side; ++x)
        redLength += image.pixel(x, middleTop) == Red ? 1 : 0;
    // Integer arithmetic: a Side of 16 would ask for at least 12 red pixels in the row.
    QVERIFY(redLength >= Side * 3 / 4);

    // The tip: the leftmost drawn column is on the middle line, and the arms
    // spread away from it towards the right.
    for (int y = 0; y < Side; ++y)
        if (y < middleTop || y > middleBottom)
            QVERIFY2(!Opaque(image, 0, y), "the leftmost column holds more than the tip");
    QVERIFY(Opaque(image, 0, middleTop));
    // Walks away from the red line in column x and returns the row of the nearest opaque pixel, or
    // -1 if that side of the column is empty.
    const auto armRow = [&](int x, bool upper) {
        for (int d = 1; d < Side; ++d) {
            const int y = upper ? middleTop - d : middleBottom + d;
            if (y >= 0 && y < Side && Opaque(image, x, y))
                return y;
        }
        return -1;
    };
    // Rows grow downwards, so arms that spread to the right have a smaller upper row and a larger
    // lower row at Side - 4 than at column 2.
    QVERIFY(armRow(2, true) > armRow(Side - 4, true));
    QVERIFY(armRow(2, false) < armRow(Side - 4, false));
    // Needed because a missing upper arm gives -1 at the right-hand column, which would satisfy
    // the first comparison.
    QVERIFY(armRow(Side - 4, true) >= 0 && armRow(Side - 4, false) >= 0);
}

void TestGlyphButton::rightArrowIsTheMirrorImage()
{
    const QImage left = IconImage(GlyphButton::Glyph::LeftArrow, QIcon::Normal);
    const QImage right = IconImage(GlyphButton::Glyph::RightArrow, QIcon::Normal);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            QVERIFY2(right.pixel(x, y) == left.pixel(Side - 1 - x, y),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    // The loop above would also pass for two blank images; this pins the tip of the right arrow to
    // the last column.
    QCOMPARE(right.pixel(Side - 1, 7), Red);
    // The disabled shape is mirrored too; its white relief still falls down
    // and to the right.
    const QImage leftDisabled = IconImage(GlyphButton::Glyph::LeftArrow, QIcon::Disabled);
    const QImage rightDisabled = IconImage(GlyphButton::Glyph::RightArrow, QIcon::Disabled);
    // Only the grey pixels are compared, since the white relief is offset the same way in both
    // arrows and so is not a mirror image.
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            QCOMPARE(rightDisabled.pixel(x, y) == Grey, leftDisabled.pixel(Side - 1 - x, y) == Grey);
}

void TestGlyphButton::disabledImageIsTheShapeInGreyAndWhite_data()
{
    // Reuses the same rows, so the column name "glyph" must match the QFETCH in both tests.
    bitmapIsTwoImagesOnOlive_data();
}

void TestGlyphButton::disabledImageIsTheShapeInGreyAndWhite()
{
    QFETCH(GlyphButton::Glyph, glyph);
    const QImage normal = IconImage(glyph, QIcon::Normal);
    const QImage disabled = IconImage(glyph, QIcon::Disabled);
    int white = 0;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const QRgb pixel = disabled.pixel(x, y);
            // The shape wins over the relief: a pixel drawn in the normal image must be grey here,
            // and white is accepted only where the normal image is not opaque.
            if (Opaque(normal, x, y)) {
                QCOMPARE(pixel, Grey);
            } else if (Opaque(disabled, x, y)) {
                QCOMPARE(pixel, White);
                ++white;
            }
        }
    }
    // Without this, a plain grey shape with no relief would pass the loop.
    QVERIFY(white > 0);
}

void TestGlyphButton::buttonShowsTheGlyph()
{
    GlyphButton button;
    button.SetGlyph(GlyphButton::Glyph::LeftArrow);
    QCOMPARE(button.CurrentGlyph(), GlyphButton::Glyph::LeftArrow);
    QCOMPARE(button.iconSize(), QSize(Side, Side));
    QVERIFY(button.text().isEmpty());
    button.setAccessibleName(QStringLiteral("Перенос: шаг −0.2"));
    button.setToolTip(QStringLiteral("Перенос: шаг −0.2"));
    QCOMPARE(button.accessibleName(), QStringLiteral("Перенос: шаг −0.2"));
    QCOMPARE(button.toolTip(), QStringLiteral("Перенос: шаг −0.2"));
    // At 49 by 25 the centre check below reads column 24 in rows 11 and 12, so the line may land
    // on either row.
    button.resize(49, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    const QImage enabled = Grab(button);
    QVERIFY(CountColour(enabled, Red) >= 14);
    QVERIFY(CountColour(enabled, Blue) > 0);
    QVERIFY(CountColour(enabled, Navy) > 0);
    // The bitmap's background colour must not reach the screen.
    QCOMPARE(CountColour(enabled, GlyphButton::Olive), 0);
    // The glyph is centred: its red line crosses the middle of the button.
    QCOMPARE(enabled.pixel(button.width() / 2, button.height() / 2 - 1) == Red ||
                 enabled.pixel(button.width() / 2, button.height() / 2) == Red,
             true);

    button.setEnabled(false);
    const QImage disabled = Grab(button);
    QCOMPARE(CountColour(disabled, Red), 0);
    QVERIFY(CountColour(disabled, Grey) > 0);

    button.SetGlyph(GlyphButton::Glyph::None);
    QVERIFY(button.icon().isNull());
}

void TestGlyphButton::captionColour_data()
{
    // The row names are only labels. The test draws the same caption in each row and varies just
    // the colour.
    QTest::addColumn<QColor>("colour");
    QTest::newRow("navy, Открыть") << QColor(0, 0, 128);
    QTest::newRow("green, Начальная") << QColor(0, 128, 0);
    QTest::newRow("red, Применить матрицу") << QColor(255, 0, 0);
}

void TestGlyphButton::captionColour()
{
    QFETCH(QColor, colour);
    GlyphButton button(QStringLiteral("Открыть"));
    QFont font(QStringLiteral("Liberation Sans"));
    // A pixel size, unlike a point size, does not change with the screen's DPI.
    font.setPixelSize(11);
    button.setFont(font);
    button.resize(81, 25);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // The baseline: nothing in the button is near the colour yet, so the pixels counted after
    // SetCaptionColor come from the caption.
    QCOMPARE(CountNear(Grab(button), colour, 60), 0);

    button.SetCaptionColor(colour);
    QCOMPARE(button.CaptionColor(), colour);
    QCOMPARE(button.palette().color(QPalette::Active, QPalette::ButtonText), colour);
    QVERIFY2(CountNear(Grab(button), colour, 60) > 10, "the caption is not drawn in its colour");
}

void TestGlyphButton::keysClickTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("repeats");  // auto-repeated presses while the key is held
    QTest::addColumn<int>("clicks");
    // The columns are declared as int and Qt Test checks the type of each streamed value, so the
    // enum values are converted to int here and in the rows.
    const int none = Qt::NoModifier;
    QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << none << 0 << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << 0 << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << " " << none << 0 << 1;
    // Holding a key must click once, not once per repeat: five repeats send 12 events in all and
    // still expect one click.
    QTest::newRow("Return held") << int(Qt::Key_Return) << "\r" << none << 5 << 1;
    QTest::newRow("Enter held") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << 5 << 1;
    QTest::newRow("Space held") << int(Qt::Key_Space) << " " << none << 5 << 1;
    // From here on the rows expect no click: a modified Return and keys that do not activate a
    // button.
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << "\r" << int(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << none << 0 << 0;
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << none << 0 << 0;
}

void TestGlyphButton::keysClickTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(int, repeats);
    QFETCH(int, clicks);

    // A captioned button and an arrow button, as the window has both.
    QWidget window;
    auto* captioned = new GlyphButton(QStringLiteral("Открыть"), &window);
    captioned->setGeometry(0, 0, 81, 25);
    auto* arrow = new GlyphButton(&window);
    arrow->SetGlyph(GlyphButton::Glyph::RightArrow);
    arrow->setGeometry(0, 30, 49, 25);
    window.show();
    // Waits for activation, not just exposure, because hasFocus() is false while the window is
    // inactive.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    for (GlyphButton* button : {captioned, arrow}) {
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        // A new spy for each button starts its count at zero.
        QSignalSpy clicked(button, &GlyphButton::clicked);
        // Building the event by hand allows the auto-repeat flag to be set. sendEvent delivers it
        // before returning, so the event can live on the stack and the click count is current
        // afterwards.
        const auto send = [&](QEvent::Type type, bool autoRepeat) {
            QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), text, autoRepeat);
            QApplication::sendEvent(button, &event);
        };
        send(QEvent::KeyPress, false);
        // Each repeat is a release followed by a press, both flagged as auto-repeat; only the
        // outer press and release are unflagged.
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QVERIFY2(clicked.count() == clicks, qPrintable(QString::number(clicked.count())));
        // The button must not be left looking pressed, including after keys that do not click it.
        QVERIFY(!button->isDown());
    }
}

// Supplies main(), which creates the QApplication and runs the slots. As the Q_OBJECT class is
// defined in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestGlyphButton)
#include "tst_glyph_button.moc"
