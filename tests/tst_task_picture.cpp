// An open task through the window: its target in the picture, the fit and the
// picture's words; the protocol's exports around the steps with its result;
// and the picture as it was once the task is closed.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/language.h"
#include "app/paint_box.h"
#include "form1_fixture.h"
#include "history/protocol_export.h"

namespace {

const QString SquareTask = QStringLiteral(AFFINELAB_TEST_DATA "/task_square_turn.affinelab");
const QColor Orange(204, 102, 0);

int CountColour(const QImage& image, const QColor& colour)
{
    const QRgb wanted = colour.rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == wanted ? 1 : 0;
    return count;
}

// The same lesson without its task, written into the folder.
QString WithoutTask(const QTemporaryDir& folder)
{
    QFile file(SquareTask);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the task's lesson cannot be read");
    QJsonObject lesson = QJsonDocument::fromJson(file.readAll()).object();
    lesson.remove(QStringLiteral("task"));
    QString name = folder.filePath(QStringLiteral("square.affinelab"));
    QFile out(name);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(lesson).toJson()) < 0)
        qFatal("the lesson cannot be written");
    return name;
}

QString CopiedLatex(TForm1& f)
{
    f.CopyProtocolLatexAction->trigger();
    return QGuiApplication::clipboard()->text();
}

}  // namespace

class TestTaskPicture : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

    // The rotation by 90° about (0,0), which reaches the square's target.
    static void TurnToTheTarget(TForm1& f)
    {
        f.RadioGroup5->SetItemIndex(0);
        f.SE3->SetValue(90);
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
    }

private slots:
    void cleanup() { SetLanguage(*qApp, TLanguage::Russian); }

    void theTargetIsShownWhileTheTaskIsOpenAndGoesWithIt()
    {
        TForm1& f = window_.Start();
        QTemporaryDir folder;
        f.OpenFile(WithoutTask(folder).toStdString());
        QCoreApplication::processEvents();
        const QImage plain = f.Picture();
        const double plainScale = f.Describe(f.PaintBox1->size()).Fit.K;
        const QString plainWords = f.PictureDescription();
        QCOMPARE(CountColour(plain, Orange), 0);

        f.OpenFile(SquareTask.toStdString());
        QCoreApplication::processEvents();
        const QImage withTarget = f.Picture();
        QVERIFY(CountColour(withTarget, Orange) > 100);
        // The target lies left of the square: the fit takes both, at a smaller scale.
        QVERIFY(f.Describe(f.PaintBox1->size()).Fit.K < plainScale);
        QVERIFY(f.PictureDescription().contains(
            QStringLiteral("Цель: оранжевая пунктирная фигура, куда нужно перевести фигуру")));
        // The legend of the drawn items names it last.
        f.InvariantsAction->setChecked(true);
        f.PaintBox1->repaint();
        QVERIFY(f.PaintBox1->accessibleDescription().endsWith(QStringLiteral("\nЦель")));
        f.InvariantsAction->setChecked(false);
        f.PaintBox1->repaint();

        // Closed, the picture is the lesson's without a task, to the pixel.
        f.CloseTask();
        QCoreApplication::processEvents();
        QCOMPARE(f.Picture(), plain);
        QCOMPARE(f.PictureDescription(), plainWords);
        QVERIFY(window_.reports.isEmpty());
    }

    void theExportsBeginWithTheTaskAndEndWithItsResult()
    {
        TForm1& f = window_.Start();
        f.OpenFile(SquareTask.toStdString());
        QCoreApplication::processEvents();
        const QString head = QStringLiteral("\\section*{Квадрат влево}\n\n"
                                            "\\noindent Переведите квадрат на место слева от оси OY.\n\n%");
        QString latex = CopiedLatex(f);
        QVERIFY2(latex.startsWith(head), qPrintable(latex.left(200)));
        QVERIFY(latex.endsWith(QStringLiteral("\\end{align*}\n\n\\noindent\\textbf{Цель не достигнута}\n")));

        TurnToTheTarget(f);
        latex = CopiedLatex(f);
        QVERIFY(latex.startsWith(head));
        QVERIFY2(latex.endsWith(QStringLiteral("\\noindent\\textbf{Цель достигнута за 1 шаг}\n")),
                 qPrintable(latex.right(200)));
        // The protocol is all there between them.
        QVERIFY(latex.contains(QString::fromStdString(ProtocolLatexText(f.History, f.ProtocolNotation()))));

        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("protocol.md"));
        f.SaveProtocolTo(name);
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString markdown = QString::fromUtf8(file.readAll());
        QVERIFY(markdown.startsWith(QStringLiteral(
            "# Квадрат влево\n\nПереведите квадрат на место слева от оси OY.\n\n# Протокол шагов")));
        QVERIFY(markdown.endsWith(QStringLiteral("**Цель достигнута за 1 шаг**\n")));

        // In English, the task's English texts and result.
        SetLanguage(*qApp, TLanguage::English);
        latex = CopiedLatex(f);
        QVERIFY2(
            latex.startsWith(QStringLiteral("\\section*{The square to the left}\n\n"
                                            "\\noindent Take the square to its place left of the axis OY.")),
            qPrintable(latex.left(200)));
        QVERIFY(latex.endsWith(QStringLiteral("\\noindent\\textbf{Target reached in 1 step}\n")));
        SetLanguage(*qApp, TLanguage::Russian);

        // Without the task, the protocol alone.
        f.CloseTask();
        QCOMPARE(CopiedLatex(f), QString::fromStdString(ProtocolLatexText(f.History, f.ProtocolNotation())));
        QVERIFY(window_.reports.isEmpty());
    }
};

QTEST_MAIN(TestTaskPicture)
#include "tst_task_picture.moc"
