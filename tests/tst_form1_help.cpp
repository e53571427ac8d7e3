// Help inside the window: F1 opens "Справка", a window of the main one that a
// screen reader can read; "О программе" gives the version and the licence.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

#include "app/controls/glyph_button.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/controls/text_window.h"
#include "app/version.h"
#include "form1_fixture.h"
#include "geometry/figure_loader.h"
#include "geometry/model.h"

namespace {

// The lines of the help's example figure: those indented by four spaces.
QByteArray ExampleFigure(const QString& help)
{
    // A kept line loses its four leading spaces and ends in a newline, and the bytes are UTF-8
    // with no byte order mark, so they can be written to a file as they are. Help without such
    // lines gives an empty array.
    QByteArray file;
    for (const QString& line : help.split(u'\n'))
        if (line.startsWith(QStringLiteral("    ")))
            file += line.mid(4).toUtf8() + '\n';
    return file;
}

// Writes the bytes to a figure file of its own and hands it to LoadFigure; true means that no
// std::exception came out. A file that could not be written gives false too. The figure outlives
// the temporary folder: callers read it afterwards from VertexCount, EdgeCount and SourceVertices.
bool Loads(const QByteArray& contents)
{
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("figure.txt"));
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        return false;
    // Closing flushes what QFile still buffers, so that LoadFigure reads the whole file.
    file.close();
    try {
        LoadFigure(name.toStdString());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// Each slot begins with window_.Start() and works on the form it returns. The help and "О
// программе" windows are children of that form, so a pointer to one holds only until the next
// Start, as closingTheWindowClosesItsHelp shows.
class TestForm1Help : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

private slots:
    void f1OpensTheHelpForTheKeyboardAndScreenReaders()
    {
        TForm1& f = window_.Start();
        QTest::keyClick(f.SE1, Qt::Key_F1);
        // A failed QVERIFY leaves the slot, so the pointer is not null where it is dereferenced
        // below.
        QVERIFY(f.HelpWindow != nullptr);
        TextWindow& help = *f.HelpWindow;
        QVERIFY(help.isVisible());
        QCOMPARE(help.windowTitle(), QStringLiteral("Справка"));
        // A window of Form1, not modal: the main window goes on working.
        QCOMPARE(help.parentWidget(), &f);
        QVERIFY(help.isWindow());
        QVERIFY(!help.isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Activation comes from the window system, after the event; a window
        // of Form1 counts as active for qWaitForWindowActive at once.
        QTRY_VERIFY(help.isActiveWindow());
        // Asked only once the help is active, since focusWidget() follows the active window and
        // could still name the field where F1 was pressed.
        QCOMPARE(QApplication::focusWidget(), help.View());
        QVERIFY(help.View()->isReadOnly());
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(help.View());
        QVERIFY(view != nullptr);
        QVERIFY(view->state().readOnly);
        QVERIFY(view->state().focused);
        QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Справка"));
        QVERIFY(view->textInterface() != nullptr);
        // Equal lengths show that a screen reader is offered the whole text; the characters
        // themselves are not compared.
        QCOMPARE(view->textInterface()->characterCount(), help.Text().size());

        // F1 again brings the same window back; Escape closes it.
        QTest::keyClick(help.View(), Qt::Key_Escape);
        QVERIFY(!help.isVisible());
        f.activateWindow();
        QTRY_VERIFY(f.isActiveWindow());
        QTest::keyClick(f.BitBtn3, Qt::Key_F1);
        // The same address as before: Escape hides the window and leaves the object for the next
        // F1.
        QCOMPARE(f.HelpWindow, &help);
        QVERIFY(help.isVisible());
    }

    void theHelpSaysWhatTheWindowDoes()
    {
        TForm1& f = window_.Start();
        const QString text = f.HelpText();
        for (const char* needle :
             {"Перенос фигуры", "Изменение масштаба", "Сдвиг фигуры", "Отображение", "Поворот", "Вдоль ребра",
              "Относ-но вершины", "Вокруг т. P", "p' = p × M", "M := M × X", "нижней строке",
              "Применить матрицу", "Начальная", "без метки порядка байтов", "PNG или SVG", "House.txt"})
            QVERIFY2(text.contains(QString::fromUtf8(needle)), needle);
        // Every action of the window, with its shortcut.
        const QList<QAction*> actions = f.actions();
        // A floor on the number, so that the loop cannot pass for want of actions.
        QVERIFY(actions.size() >= 7);
        for (const QAction* action : actions) {
            // The mnemonic's & is dropped from a copy; the action keeps its own text.
            const QString caption = action->text().remove(u'&');
            QVERIFY2(text.contains(QStringLiteral("«%1»").arg(caption)), qPrintable(caption));
            const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
            QVERIFY2(shortcut.isEmpty() || text.contains(QStringLiteral("«%1» — %2").arg(caption, shortcut)),
                     qPrintable(caption));
        }
        // The loop takes its shortcuts from the actions and would follow a changed key; these two
        // lines fix the keys themselves.
        QVERIFY(text.contains(QStringLiteral("«Справка» — F1")));
        QVERIFY(text.contains(QStringLiteral("«Открыть» — Ctrl+O")));
    }

    void theHelpsExampleIsAFigureFile()
    {
        TForm1& f = window_.Start();
        const QByteArray example = ExampleFigure(f.HelpText());
        QVERIFY2(Loads(example), example.constData());
        QCOMPARE(VertexCount, 4);
        QCOMPARE(EdgeCount, 4);
        QCOMPARE(SourceVertices[2].X, 2.0);
        QCOMPARE(SourceVertices[2].Y, 2.0);
        // Saved with a byte order mark, it is refused, as the help says.
        QVERIFY(!Loads("\xEF\xBB\xBF" + example));
    }

    void aboutGivesTheVersionAndTheLicence()
    {
        TForm1& f = window_.Start();
        QTest::keyClick(f.SG, Qt::Key_F1);
        // The help window's button, by the keyboard.
        QPushButton* about = f.HelpWindow->findChild<QPushButton*>();
        QVERIFY(about != nullptr);
        QCOMPARE(about->text(), QStringLiteral("О программе"));
        // Without the wait, focusWidget() could still answer for the main window after the Tab.
        QTRY_VERIFY(f.HelpWindow->isActiveWindow());
        QTest::keyClick(f.HelpWindow->View(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about);
        QTest::keyClick(about, Qt::Key_Space);
        QVERIFY(f.AboutWindow != nullptr && f.AboutWindow->isVisible());
        QCOMPARE(f.AboutWindow->windowTitle(), QStringLiteral("О программе"));
        const QString text = f.AboutWindow->Text();
        QVERIFY2(
            text.startsWith(QStringLiteral("affinelab %1\n")
                                .arg(QString::fromUtf8(AffinelabVersion.data(),
                                                       static_cast<qsizetype>(AffinelabVersion.size())))),
            qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("MIT")));
        QVERIFY(text.contains(QStringLiteral("Copyright (c) ")));
        QVERIFY(text.contains(QStringLiteral("THE SOFTWARE IS PROVIDED \"AS IS\"")));
        // The main window is the parent, though the button that opens this one sits in the help
        // window.
        QCOMPARE(f.AboutWindow->parentWidget(), &f);
    }

    void closingTheWindowClosesItsHelp()
    {
        TForm1& f = window_.Start();
        f.HelpAction->trigger();
        f.AboutAction->trigger();
        // QPointer turns null when its object is deleted, which a plain pointer could not tell
        // after the Start below.
        const QPointer<TextWindow> help = f.HelpWindow;
        const QPointer<TextWindow> about = f.AboutWindow;
        QVERIFY(help->isVisible() && about->isVisible());
        f.close();
        QVERIFY(!help->isVisible());
        QVERIFY(!about->isVisible());
        window_.Start();
        QVERIFY(help.isNull());
        QVERIFY(about.isNull());
    }
};

QTEST_MAIN(TestForm1Help)
#include "tst_form1_help.moc"
