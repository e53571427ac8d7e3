// The window's colours under a dark desktop theme: the designed caption
// colours keep their contrast, since the window keeps Fusion's light palette.
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

#include "app/application_setup.h"
#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "form1_fixture.h"

namespace {

// A dark desktop theme's palette: light text on dark faces.
QPalette DarkPalette()
{
    const QColor face(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    QPalette palette(text, face, face.lighter(150), face.darker(150), face.darker(120), text, text, base,
                     face);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// Kinds of control for which a desktop theme may give palettes of their own.
const char* const ThemedClasses[] = {"QPushButton", "QAbstractButton", "QLabel",
                                     "QGroupBox",   "QLineEdit",       "QAbstractItemView",
                                     "QHeaderView", "QRadioButton",    "QFrame"};

// A theme's palettes for single kinds of control. Qt takes them from the
// theme again whenever the style is set, so they outlast the program's set-up.
void UseClassPalettes(const QPalette& palette)
{
    for (const char* name : ThemedClasses)
        QApplication::setPalette(palette, name);
}

void UseDesktopPalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    UseClassPalettes(palette);
}

// The contrast ratio of two colours as WCAG defines it, 1 to 21.
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A coloured caption against the button's face beside it, half-way down.
double CaptionContrast(GlyphButton* button)
{
    const QImage image = button->grab().toImage();
    return Contrast(button->CaptionColor(), image.pixelColor(4, image.height() / 2));
}

// A black or grey caption: the pixel farthest from the commonest colour of
// the area, which is the background.
double TextContrast(const QImage& image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Contrast(QColor(it.key()), QColor(background)));
    return best;
}

QImage GroupTitle(QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return box->grab(label).toImage();
}

struct TLook {
    std::vector<double> contrasts;  // BitBtn1 to BitBtn3, then the other captions
    QImage window;
};

TLook LookOf(TForm1& f)
{
    TLook look;
    for (GlyphButton* button : {f.BitBtn1, f.BitBtn2, f.BitBtn3})
        look.contrasts.push_back(CaptionContrast(button));
    for (QLabel* label : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6})
        look.contrasts.push_back(TextContrast(label->grab().toImage()));
    for (QGroupBox* box : {static_cast<QGroupBox*>(f.RadioGroup1), static_cast<QGroupBox*>(f.RadioGroup4),
                           static_cast<QGroupBox*>(f.RadioGroup5), f.GroupBox1})
        look.contrasts.push_back(TextContrast(GroupTitle(box)));
    look.contrasts.push_back(TextContrast(f.RadioGroup4->Button(1)->grab().toImage()));
    look.window = f.grab().toImage();
    return look;
}

}  // namespace

class TestForm1Look : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1Fixture> window_;

private slots:
    void initTestCase()
    {
        // The desktop's dark theme is in force before the program sets itself up.
        UseDesktopPalette(DarkPalette());
        window_ = std::make_unique<Form1Fixture>();
        UseClassPalettes(DarkPalette());
    }

    void captionsKeepTheirContrastUnderADarkTheme()
    {
        // Outside the window the dark theme holds: a navy caption on a dark
        // face is all but unreadable.
        GlyphButton lone(QStringLiteral("Открыть"));
        lone.resize(81, 25);
        lone.SetCaptionColor(QColor(0, 0, 128));
        QVERIFY2(CaptionContrast(&lone) < 2.0, qPrintable(QString::number(CaptionContrast(&lone))));

        const TLook dark = LookOf(window_->Start());
        QCOMPARE(window_->Form().palette().color(QPalette::Button),
                 DesignedPalette().color(QPalette::Button));

        // The same window on a light desktop.
        UseDesktopPalette(DesignedPalette());
        const TLook light = LookOf(window_->Start());

        QCOMPARE(dark.contrasts.size(), light.contrasts.size());
        for (std::size_t i = 0; i < dark.contrasts.size(); ++i)
            QVERIFY2(dark.contrasts[i] == light.contrasts[i],
                     qPrintable(QStringLiteral("caption %1: %2 dark, %3 light")
                                    .arg(i)
                                    .arg(dark.contrasts[i])
                                    .arg(light.contrasts[i])));
        QCOMPARE(dark.window, light.window);

        // Navy, green and red on the face colour, as designed.
        qInfo("contrast: \"Открыть\" %.2f:1, \"Начальная\" %.2f:1, \"Применить матрицу\" %.2f:1",
              dark.contrasts[0], dark.contrasts[1], dark.contrasts[2]);
        QVERIFY(std::abs(dark.contrasts[0] - 14.0) < 1.0);
        QVERIFY(std::abs(dark.contrasts[1] - 4.5) < 0.4);
        QVERIFY(std::abs(dark.contrasts[2] - 3.5) < 0.3);
        for (std::size_t i = 3; i < dark.contrasts.size(); ++i)
            QVERIFY2(dark.contrasts[i] > 10.0, qPrintable(QString::number(dark.contrasts[i])));
    }

    void selectionAndFocusMarksStandOut()
    {
        UseDesktopPalette(DesignedPalette());
        TForm1& f = window_->Start();
        // The current cell, as the table shows it with the keyboard and without.
        const auto cellContrast = [&f] {
            QCoreApplication::processEvents();
            const QRect cell = f.SG->visualRect(f.SG->model()->index(0, 0));
            return TextContrast(f.SG->viewport()->grab(cell.adjusted(1, 1, -1, -1)).toImage());
        };
        QCOMPARE(QApplication::focusWidget(), f.SG);
        const double focusedCell = cellContrast();
        f.BitBtn1->setFocus(Qt::TabFocusReason);
        const double cell = cellContrast();
        qInfo("selected cell: %.2f:1 focused, %.2f:1 without the keyboard", focusedCell, cell);
        QVERIFY2(focusedCell >= 4.5, qPrintable(QString::number(focusedCell)));
        QVERIFY2(cell >= 4.5, qPrintable(QString::number(cell)));

        // The keyboard's mark on a button or a field: its two outer rings of
        // pixels along the left side and the top, against what they show
        // without the focus and against the face or field just inside them (a
        // field's selected text aside). (As after
        // a Tab: Qt draws a button's focus only once the keyboard moved it.)
        f.setAttribute(Qt::WA_KeyboardFocusChange);
        const auto markContrast = [&f](QWidget* control) {
            QWidget* elsewhere = control == f.BitBtn3 ? static_cast<QWidget*>(f.BitBtn2) : f.BitBtn3;
            elsewhere->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            const QImage plain = control->grab().toImage();
            control->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            const QImage marked = control->grab().toImage();
            double lowest = 21;
            const auto check = [&](int x, int y, int insideX, int insideY) {
                const QColor mark = marked.pixelColor(x, y);
                lowest = std::min({lowest, Contrast(mark, plain.pixelColor(x, y)),
                                   Contrast(mark, plain.pixelColor(insideX, insideY))});
            };
            const int w = plain.width();
            const int h = plain.height();
            for (int ring = 0; ring < 2; ++ring) {
                for (int y = 3; y < h - 3; ++y)
                    check(ring, y, 3, y);
                for (int x = 3; x < w / 2; ++x)
                    check(x, ring, x, 3);
            }
            return lowest;
        };
        for (QWidget* control : {static_cast<QWidget*>(f.BitBtn3), static_cast<QWidget*>(f.BitBtn4),
                                 static_cast<QWidget*>(f.Edit1), static_cast<QWidget*>(f.SE1),
                                 static_cast<QWidget*>(f.MatrixEdits[0])}) {
            const double lowest = markContrast(control);
            qInfo("focus mark of %s: at least %.2f:1", qPrintable(control->accessibleName()), lowest);
            QVERIFY2(lowest >= 3.0, qPrintable(control->accessibleName()));
        }
        QVERIFY(window_->reports.isEmpty());
    }
};

QTEST_MAIN(TestForm1Look)
#include "tst_form1_look.moc"
