// The window in English: every text it shows or names, its windows open, in
// Latin letters; the Russian texts exactly as before once it is switched
// back; nothing cut at the designed size. Run at scale 1 and at scale 1.5.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "app/controls/announcer.h"
#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/controls/text_window.h"
#include "app/language.h"
#include "app/paint_box.h"
#include "app/protocol_model.h"
#include "app/protocol_window.h"
#include "captions_fit.h"
#include "form1_fixture.h"
#include "history/history.h"
#include "history/last_action.h"
#include "history/lesson.h"
#include "history/protocol.h"
#include "history/protocol_export.h"
#include "lesson/lesson_file.h"

namespace {

// Every text of the window and the windows it owns, by where it is shown:
// the properties of every widget and action, what screen readers read of
// every accessible object, the tooltips made when asked for, the protocol's
// rows and exports, the grid's cells.
class TextWalk {
public:
    // The walk happens once, in the constructor, and Texts() returns what was found then. It only
    // reads: windows must already be open and the picture already painted in the language to be
    // checked, and a new TextWalk is needed after every switch.
    explicit TextWalk(TForm1& f) : f_(f)
    {
        // findChildren does not return the object it is called on, so the form itself is put in
        // first.
        QList<QWidget*> windows{&f};
        for (QWidget* window : f.findChildren<QWidget*>())
            if (window->isWindow())
                windows << window;
        // A widget inside an owned window is met both from the form and from that window. Its key
        // is the same each time, so the second visit only overwrites the same entries.
        for (QWidget* window : windows) {
            Widget(window);
            for (QWidget* widget : window->findChildren<QWidget*>())
                Widget(widget);
            // The accessible tree is walked from each window apart from the widgets, because it
            // also has objects with no widget of their own, and their names and descriptions would
            // otherwise be missed.
            Accessible(QAccessible::queryAccessibleInterface(window), Where(window) + QStringLiteral("/a11y"),
                       0);
        }
        for (QAction* action : f.findChildren<QAction*>()) {
            Add(QStringLiteral("action %1").arg(Address(action)), action->text());
            Add(QStringLiteral("action tip %1").arg(Address(action)), action->toolTip());
        }
        for (QWidget* control : f.findChildren<QWidget*>())
            Add(QStringLiteral("explanation ") + Where(control), f.ExplanationOf(control));
        // Row 0 is the header row, so the column captions are read along with the values.
        for (int c = 0; c < 5; ++c)
            for (int r = 0; r < f.SG->RowCount(); ++r)
                Add(QStringLiteral("cell %1,%2").arg(c).arg(r), f.SG->Cell(c, r));
        Add(QStringLiteral("picture"), f.PictureDescription());
        Add(QStringLiteral("help"), f.HelpText());
        Add(QStringLiteral("about"), f.AboutText());
        Add(QStringLiteral("latex"), QString::fromStdString(ProtocolLatexText(f.History)));
        Add(QStringLiteral("markdown"), QString::fromStdString(ProtocolMarkdownText(f.History)));
        // The rows are asked from the model and not from the view, so rows scrolled out of sight
        // are read too, with their tooltips and accessible descriptions.
        if (f.ProtocolWindow != nullptr) {
            const TProtocolModel* model = f.ProtocolWindow->Model();
            for (int i = 0; i < model->rowCount(); ++i)
                for (int role :
                     {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleDescriptionRole)})
                    Add(QStringLiteral("protocol row %1 role %2").arg(i).arg(role),
                        model->data(model->index(i), role).toString());
        }
    }

    // Each text by where it is shown.
    const QMap<QString, QString>& Texts() const { return texts_; }

private:
    // The address tells apart objects of the same class. It holds only while the object lives, so
    // two walks can be compared only over the same running window.
    static QString Address(const void* object)
    {
        return QString::number(reinterpret_cast<quintptr>(object), 16);
    }
    // Gives, for example, "QLabel@55d0c8" for a label at that address.
    static QString Where(const QObject* object)
    {
        return QString::fromLatin1(object->metaObject()->className()) + u'@' + Address(object);
    }

    // Empty texts are left out, so a text that disappears after a switch shows as a missing key. A
    // second text for the same key replaces the first.
    void Add(const QString& where, const QString& text)
    {
        if (!text.isEmpty())
            texts_.insert(where, text);
    }

    // Reads what any widget can have, then what its class adds. qobject_cast gives null for a
    // widget of another class, so each of the later blocks runs only where it applies.
    void Widget(QWidget* widget)
    {
        // What was last said to screen readers was said in the language of
        // its time; the next announcement speaks the new one.
        if (qobject_cast<Announcer*>(widget) != nullptr)
            return;
        const QString where = Where(widget);
        // A window title set on a widget inside another window is not shown anywhere, so it is
        // read only for real windows.
        if (widget->isWindow())
            Add(where + QStringLiteral(" title"), widget->windowTitle());
        Add(where + QStringLiteral(" tip"), widget->toolTip());
        Add(where + QStringLiteral(" name"), widget->accessibleName());
        Add(where + QStringLiteral(" description"), widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            Add(where + QStringLiteral(" text"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(where + QStringLiteral(" text"), button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            Add(where + QStringLiteral(" title"), box->title());
        if (auto* view = qobject_cast<QPlainTextEdit*>(widget))
            Add(where + QStringLiteral(" text"), view->toPlainText());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            Add(where + QStringLiteral(" menu"), menu->title());
    }

    // Reads one accessible object and then its children, adding the child's index to the key:
    // ".../a11y/2/0" is the first child of the window's third child. The depth limit bounds the
    // recursion: the window is depth 0, so levels 0 to 12 are read.
    void Accessible(QAccessibleInterface* object, const QString& where, int depth)
    {
        // An accessible object need not have a QObject behind it. The cast of a null pointer is
        // null, so such an object is read like the others, while an Announcer is left out together
        // with its children.
        if (object == nullptr || depth > 12 || qobject_cast<Announcer*>(object->object()) != nullptr)
            return;
        Add(where + QStringLiteral(" name"), object->text(QAccessible::Name));
        Add(where + QStringLiteral(" description"), object->text(QAccessible::Description));
        // At most the first 200 children of an object are read, which bounds the walk over long
        // lists and tables.
        for (int i = 0; i < object->childCount() && i < 200; ++i)
            Accessible(object->child(i), where + u'/' + QString::number(i), depth + 1);
    }

    TForm1& f_;
    // A QMap keeps its keys sorted, so the key lists of two walks can be compared directly.
    QMap<QString, QString> texts_;
};

// The Cyrillic block of Unicode, U+0400 to U+04FF, which holds all the Russian letters, Ё (U+0401)
// included.
const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// The texts with a Cyrillic letter, but for the language menu's "Русский",
// which names its language in itself.
QStringList CyrillicTexts(const QMap<QString, QString>& texts)
{
    // Every offending text is collected with its place, so that one failed run names them all
    // instead of stopping at the first.
    QStringList found;
    for (auto i = texts.begin(); i != texts.end(); ++i)
        if (i.value() != QStringLiteral("Русский") && i.value().contains(Cyrillic))
            found << i.key() + QStringLiteral(": ") + i.value();
    return found;
}

}  // namespace

// The tests start from a Russian window and switch the language of the whole application while it
// runs. That language is shared by everything in the process, so a test may change it freely only
// because cleanup() puts it back.
class TestForm1English : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;

    // The window with steps in its history, every overlay drawn, and every
    // window it has open: the protocol, "Задание" with its list, "Справка",
    // "О программе", "Пояснение".
    TForm1& StartWithEverythingOpen()
    {
        // Everything is opened before any switch, so the tests that use this check that open
        // windows are translated in place, not merely that new ones are created in the right
        // language.
        TForm1& f = window_.Start();
        for (GlyphButton* button : {f.BitBtn5, f.BitBtn7, f.BitBtn9, f.BitBtn11, f.BitBtn13})
            button->click();
        // The same button is clicked again with another item of its group chosen, which gives the
        // history and the protocol a differently worded step to describe.
        f.RadioGroup1->SetItemIndex(3);
        f.BitBtn5->click();
        // setChecked leaves each item on whatever it was before; trigger() would turn off one that
        // was already on.
        for (QAction* item : {f.InvariantsAction, f.UnitSquareAction, f.HorizonAction, f.LabelsAction})
            item->setChecked(true);
        f.ProtocolAction->trigger();
        f.TaskAction->trigger();
        f.HelpAction->trigger();
        f.AboutAction->trigger();
        // The windows just opened may have taken the activation, and a field gets the keyboard
        // focus only in the active window, so the form is activated again before setFocus.
        f.activateWindow();
        // QVERIFY returns from its function without a value, which a function returning a
        // reference cannot do, so a failure here ends the whole run with qFatal.
        if (!QTest::qWaitForWindowActive(&f))
            qFatal("the window did not become active");
        f.MatrixEdits[0]->setFocus();
        f.ExplainClick();
        // Delivers the events still posted by the clicks and the opened windows, so that the walk
        // reads a settled state.
        QCoreApplication::processEvents();
        return f;
    }

private slots:
    // Qt Test calls this after every test function and after every data row, also when a check
    // failed midway, so a failure in English does not spill over into the next test.
    void cleanup() { SetLanguage(*qApp, TLanguage::Russian); }

    void everyTextIsInLatinLettersWithItsWindowsOpen()
    {
        TForm1& f = StartWithEverythingOpen();
        SetLanguage(*qApp, TLanguage::English);
        // Painted again, so that the legend is the new language's.
        f.PaintBox1->repaint();
        const QStringList found = CyrillicTexts(TextWalk(f).Texts());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        QCOMPARE(f.windowTitle(), QStringLiteral("Lab. work 4. Author - Zenobar"));
        QCOMPARE(f.RadioGroup1->title(), QStringLiteral("Translation"));
        QCOMPARE(f.RadioGroup5->Item(1), QStringLiteral("About P"));
        // U+200A is a hair space: an ordinary space, or none, between "X" and "old" would fail
        // here.
        QCOMPARE(f.SG->Cell(1, 0), QStringLiteral("X\u200Aold"));
    }

    void aRefusedLessonIsReasonedInEnglish_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // Each row changes one thing in a good lesson (the text "from"
        // replaced by "to", the whole text when "from" is empty): the reader,
        // the replay and the task each refuse it in their own words.
        const auto row = [](const char* name, const char* from, const char* to) {
            // The byte arrays hold the replacement as written here, so spaces and punctuation in
            // "from" must match the good lesson exactly.
            QTest::newRow(name) << QByteArray(from) << QByteArray(to);
        };
        // The added bracket opens an array that is never closed properly, so the text fails as
        // JSON before any member is looked at.
        row("not JSON", "\"states\": [", "\"states\": [[");
        row("not an object", "", "[1, 2]");
        row("another format", "affinelab-lesson", "affinelab-figure");
        row("a newer version", "\"version\": 1", "\"version\": 2");
        row("a version that is no number", "\"version\": 1", "\"version\": \"1\"");
        row("a misspelt member", "\"dropped\"", "\"droped\"");
        // Many JSON readers quietly keep one of two equal members, so the repetition has to be
        // noticed by the lesson's reader itself.
        row("a repeated member", "\"current\": 2,", "\"current\": 2, \"current\": 1,");
        row("a member missing", "\"current\": 2,", "");
        row("a figure of no object",
            "{\"file\": \"Triangle.txt\", \"vertices\": [[0, 0], [1, 0], [0, 1]], \"edges\": [[1, 2], [2, "
            "3], [3, 1]]}",
            "5");
        row("vertices of no array", "[[0, 0], [1, 0], [0, 1]]", "{}");
        row("a name of no string", "\"Triangle.txt\"", "7");
        row("an unknown step", "{\"kind\": \"reset\"}", "{\"kind\": \"undo\"}");
        row("an unknown command", "\"command\": \"rotation\"", "\"command\": \"turn\"");
        row("P for a mode that reads none", "\"angle\": 90", "\"angle\": 90, \"P\": [1, 2]");
        // "from" includes "angle" because the translation step also has "mode": 0 and comes first;
        // only the rotation's mode is followed by an angle.
        row("a mode beyond the group", "\"mode\": 0, \"angle\"", "\"mode\": 3, \"angle\"");
        // The largest double is about 1.8e308, so 1e999 is valid JSON with no finite value to hold
        // it.
        row("a number beyond the doubles", "\"angle\": 90", "\"angle\": 1e999");
        // The smallest positive double is about 4.9e-324, so 1e-999 would otherwise turn silently
        // into 0.
        row("a number below the doubles", "\"angle\": 90", "\"angle\": 1e-999");
        row("a matrix row too short", "[-1, 0, 0], [0, 1, 1]", "[-1, 0], [0, 1, 1]");
        // Edges count vertices from 1 and the triangle has three, so 4 is the first number out of
        // range.
        row("an edge to a vertex the figure lacks", "[3, 1]", "[3, 4]");
        // The replay gives [0, 1, 1] for the last row: the moved row [1, 0, 1] times the turn by
        // 90° is [0, 1, 0] + [0, 0, 1]. A recorded 1.5 contradicts it.
        row("a replay that differs", "[0, 1, 1]]}", "[1.5, 1, 1]]}");
        row("a vertex the figure lacks", "\"mode\": 0, \"angle\": 90}",
            "\"mode\": 2, \"angle\": 90, \"vertex\": 9, \"point\": [0, 0]}");
        // Vertex 1 is given at (0, 0) and stands at (1, 0) after the move by 1, so (5, 5) fits
        // neither place.
        row("a vertex read elsewhere", "\"mode\": 0, \"angle\": 90}",
            "\"mode\": 2, \"angle\": 90, \"vertex\": 1, \"point\": [5, 5]}");
        row("a load after the first state", "{\"kind\": \"reset\"}", "{\"kind\": \"load\"}");
        row("the first state no load", "{\"step\": {\"kind\": \"load\"}", "{\"step\": {\"kind\": \"reset\"}");
        row("a load's matrix not the identity", "{\"kind\": \"load\"}, \"matrix\": [[1, 0, 0]",
            "{\"kind\": \"load\"}, \"matrix\": [[2, 0, 0]");
        // States are counted from 0, so the four states of the lesson end at 3.
        row("the current state beyond the last", "\"current\": 2", "\"current\": 4");
        // The matrix is changed along with the amount: a move by 0 does give the identity, so this
        // state agrees with its replay and what is left to refuse is that it changes nothing.
        row("a step that changes nothing", "\"amount\": 1}, \"matrix\": [[1, 0, 0], [0, 1, 0], [1, 0, 1]]",
            "\"amount\": 0}, \"matrix\": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]");
        // The task rows add a whole "task" member after "dropped", otherwise well formed, so that
        // the one wrong value in it is what gets refused.
        row("a task's unknown command", "\"dropped\": 0",
            "\"dropped\": 0, \"task\": {\"title\": \"t\", \"target\": [[1, 0, 0], [0, 1, 0], [0, 0, 1]], "
            "\"commands\": [\"turn\"]}");
        row("a task's tolerance", "\"dropped\": 0",
            "\"dropped\": 0, \"task\": {\"title\": \"t\", \"target\": [[1, 0, 0], [0, 1, 0], [0, 0, 1]], "
            "\"tolerance\": 1}");
        row("a task's title of languages of no text", "\"dropped\": 0",
            "\"dropped\": 0, \"task\": {\"title\": {\"en\": 1}, \"target\": [[1, 0, 0], [0, 1, 0], [0, 0, "
            "1]]}");
        // The target stretches X by 2, while the solution's only step is a reset that ends at the
        // identity.
        row("a task's solution that misses", "\"dropped\": 0",
            "\"dropped\": 0, \"task\": {\"title\": \"t\", \"target\": [[2, 0, 0], [0, 1, 0], [0, 0, 1]], "
            "\"solution\": [{\"step\": {\"kind\": \"reset\"}, \"matrix\": [[1, 0, 0], [0, 1, 0], [0, 0, "
            "1]]}]}");
    }

    void aRefusedLessonIsReasonedInEnglish()
    {
        QFETCH(QByteArray, from);
        // QFETCH takes the column by the variable's name, so both names must match those given to
        // addColumn.
        QFETCH(QByteArray, to);
        // A triangle moved by 1 along X, turned by 90° and reset; it opens.
        const QByteArray good = R"({
  "format": "affinelab-lesson",
  "version": 1,
  "figure": {"file": "Triangle.txt", "vertices": [[0, 0], [1, 0], [0, 1]], "edges": [[1, 2], [2, 3], [3, 1]]},
  "states": [
    {"step": {"kind": "load"}, "matrix": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]},
    {"step": {"kind": "command", "command": "translation", "mode": 0, "amount": 1}, "matrix": [[1, 0, 0], [0, 1, 0], [1, 0, 1]]},
    {"step": {"kind": "command", "command": "rotation", "mode": 0, "angle": 90}, "matrix": [[0, 1, 0], [-1, 0, 0], [0, 1, 1]]},
    {"step": {"kind": "reset"}, "matrix": [[1, 0, 0], [0, 1, 0], [0, 0, 1]]}
  ],
  "current": 2,
  "dropped": 0
})";
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("lesson.affinelab"));
        // Writes the bytes over the same file each time and opens it. Truncate drops what is left
        // of a longer earlier lesson, and the file is closed first so that OpenLesson reads all
        // the bytes.
        const auto open = [&](const QByteArray& bytes) {
            QFile file(name);
            // The lambda returns a value, so QVERIFY cannot be used in it.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                qFatal("the lesson cannot be written");
            file.write(bytes);
            file.close();
            return OpenLesson(name);
        };
        SetLanguage(*qApp, TLanguage::English);
        // The unchanged lesson must open with its four states; otherwise a refusal below would say
        // nothing about the changed part.
        QCOMPARE(open(good).History.Size(), std::size_t{4});
        // If the good lesson is edited and a row's "from" no longer occurs in it, the row fails
        // here instead of trying to replace at index -1. An empty "from" is contained in any text
        // and passes.
        QVERIFY2(good.contains(from), from.constData());
        // Only the first occurrence is replaced. A "from" that occurs more than once must
        // therefore be made long enough to begin at the right place.
        QByteArray bad = from.isEmpty() ? to : good;
        if (!from.isEmpty())
            bad.replace(bad.indexOf(from), from.size(), to);
        // Stays empty when nothing is thrown, so a bad lesson that opens fails at the check of the
        // message's beginning.
        QString message;
        try {
            open(bad);
        } catch (const std::runtime_error& error) {
            message = QString::fromUtf8(error.what());
        }
        const QString opening = QStringLiteral("Could not open the lesson “%1”: ").arg(name);
        QVERIFY2(message.startsWith(opening), qPrintable(message));
        // More than eight characters must follow the opening, so a message that ends without
        // giving a reason does not pass.
        QVERIFY2(message.size() > opening.size() + 8, qPrintable(message));
        QVERIFY2(!message.contains(Cyrillic), qPrintable(message));
        // In Russian, the same refusal in the design's words.
        SetLanguage(*qApp, TLanguage::Russian);
        // If this second open threw nothing, the message would still be the English one and the
        // check for the Russian opening would fail.
        try {
            open(bad);
        } catch (const std::runtime_error& error) {
            message = QString::fromUtf8(error.what());
        }
        QVERIFY2(message.startsWith(QStringLiteral("Не удалось открыть урок «")), qPrintable(message));
    }

    void aSessionThatCannotBeSavedIsReasonedInEnglish()
    {
        THistory history({}, THistory::DefaultStepLimit);
        // The only state has a default last action, which is not a load, so the history cannot be
        // written as a lesson.
        history.Start({IdentityMatrix, TLastAction()});
        SetLanguage(*qApp, TLanguage::English);
        try {
            SessionLessonBytes(history, {});
            QFAIL("a lesson without a load was saved");
        } catch (const TLessonError& error) {
            // The text is compared whole: here the error holds only the reason, without the
            // opening and file name that OpenLesson's message has.
            QCOMPARE(QString::fromUtf8(error.what()),
                     QStringLiteral("no figure is loaded: a lesson begins with loading a figure"));
        }
    }

    void switchingBackGivesTheRussianTextsExactly()
    {
        // All three walks are made over this one window, which keeps the objects' addresses, and
        // so the keys, comparable.
        TForm1& f = StartWithEverythingOpen();
        f.PaintBox1->repaint();
        const QMap<QString, QString> russian = TextWalk(f).Texts();
        // Guards against a walk that finds next to nothing, with which the comparisons below would
        // pass without checking much.
        QVERIFY(russian.size() > 100);
        SetLanguage(*qApp, TLanguage::English);
        f.PaintBox1->repaint();
        const QMap<QString, QString> english = TextWalk(f).Texts();
        SetLanguage(*qApp, TLanguage::Russian);
        f.PaintBox1->repaint();
        const QMap<QString, QString> again = TextWalk(f).Texts();
        // The same places must have a text as before: nothing lost, nothing added, and no object
        // replaced by a new one at another address.
        QCOMPARE(again.keys(), russian.keys());
        // Compared one by one, so that a failure names the place and the text now found there.
        for (auto i = russian.begin(); i != russian.end(); ++i)
            QVERIFY2(again.value(i.key()) == i.value(),
                     qPrintable(i.key() + QStringLiteral(": ") + again.value(i.key())));
        // And English was English: no text that says something stayed as it was.
        QVERIFY(english.value(QStringLiteral("help")) != russian.value(QStringLiteral("help")));
        // Only texts known to differ are compared, since others are rightly equal in both
        // languages, such as the menu's "Русский" or plain numbers.
        QVERIFY(english.value(QStringLiteral("picture")) != russian.value(QStringLiteral("picture")));
    }

    void theLanguageMenuSwitchesAtOnce()
    {
        TForm1& f = window_.Start();
        QCOMPARE(f.LanguageAction->text(), QStringLiteral("Язык"));
        const QList<QAction*> items = f.LanguageMenu->actions();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->text(), QStringLiteral("Русский"));
        QCOMPARE(items[1]->text(), QStringLiteral("English"));
        QVERIFY(items[0]->isChecked() && !items[1]->isChecked());
        // Just before "Справка", in its group.
        const QList<QAction*> last = f.PictureMenuGroups().last();
        // The two actions must be neighbours, with the language first.
        QCOMPARE(last.indexOf(f.LanguageAction) + 1, last.indexOf(f.HelpAction));

        // No events are processed between the click and the checks, so the texts must have changed
        // by the time trigger() returns.
        items[1]->trigger();
        QCOMPARE(CurrentLanguage(*qApp), TLanguage::English);
        QCOMPARE(f.LanguageAction->text(), QStringLiteral("Language"));
        // The languages keep their own names whichever one is chosen, so a reader can find theirs
        // in a window they cannot read.
        QCOMPARE(items[0]->text(), QStringLiteral("Русский"));
        QVERIFY(!items[0]->isChecked() && items[1]->isChecked());
        QCOMPARE(f.BitBtn3->text(), QStringLiteral("Apply matrix"));
        QCOMPARE(f.PaintBox1->accessibleName(), QStringLiteral("Picture of the figure"));
        // The nine fields run row by row, three to a row: index 5 is 1 * 3 + 2, the second row and
        // third column.
        QCOMPARE(f.MatrixEdits[5]->accessibleName(), QStringLiteral("Matrix, row 2, column 3"));
        // The description has several lines, and only the first, which names the transformation,
        // is checked.
        QVERIFY(f.Panel1->accessibleDescription().startsWith(QStringLiteral("Identity transformation\n")));

        items[0]->trigger();
        QCOMPARE(CurrentLanguage(*qApp), TLanguage::Russian);
        QCOMPARE(f.BitBtn3->text(), QStringLiteral("Применить матрицу"));
        QVERIFY(
            f.Panel1->accessibleDescription().startsWith(QStringLiteral("Тождественное преобразование\n")));
    }

    void qtsOwnTextsFollowTheLanguage()
    {
        // A field's edit menu, Qt's own: Russian from qtbase_ru, English without a translation.
        TForm1& f = window_.Start();
        // A new menu is made on each call, because its texts are translated when it is created;
        // one kept from before the switch would still show the old language. The caller owns the
        // menu, hence the unique_ptr.
        const auto items = [&f] {
            const std::unique_ptr<QMenu> menu(f.Edit1->createStandardContextMenu());
            QStringList texts;
            // Takes the caption without its shortcut and mnemonic mark: "&Copy\tCtrl+C" becomes
            // "Copy".
            for (const QAction* action : menu->actions())
                texts << action->text().section(u'\t', 0, 0).remove(u'&');
            return texts;
        };
        QVERIFY2(items().contains(QStringLiteral("Копировать")), qPrintable(items().join(u'|')));
        SetLanguage(*qApp, TLanguage::English);
        QVERIFY2(items().contains(QStringLiteral("Copy")), qPrintable(items().join(u'|')));
        SetLanguage(*qApp, TLanguage::Russian);
        QVERIFY2(items().contains(QStringLiteral("Копировать")), qPrintable(items().join(u'|')));
    }

    void aFieldMarkedAsNoNumberFollowsTheLanguage()
    {
        TForm1& f = window_.Start();
        QLineEdit* field = f.MatrixEdits[4];
        // "x" cannot be read as a number, so applying the matrix marks the field.
        field->setText(QStringLiteral("x"));
        f.BitBtn3->click();
        QCOMPARE(field->accessibleDescription(), QStringLiteral("не число"));
        // The language changes while the mark stands, so the description must be said anew without
        // another click on the button.
        SetLanguage(*qApp, TLanguage::English);
        QCOMPARE(field->accessibleDescription(), QStringLiteral("not a number"));
        // Edited, it says its cell's exact value again, in the language chosen.
        field->setText(QStringLiteral("1"));
        QCOMPARE(field->accessibleDescription(), QStringLiteral("exact value 1"));
    }

    void nothingIsCutInEnglish()
    {
        TForm1& f = window_.Start();
        SetLanguage(*qApp, TLanguage::English);
        // Lets posted layout and resize events take effect before sizes are measured.
        QCoreApplication::processEvents();
        for (QLabel* label : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5, f.Label6}) {
            // The width the text needs on one line, in the label's own font, must not exceed the
            // label's width.
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->text()));
            // A label's geometry is in its parent's coordinates, as is the parent's rect(), so
            // this finds a label reaching past the parent's edge even when it is wide enough for
            // its text.
            QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(label->text()));
        }
        // The labels over the spin fields stay clear of each other.
        QVERIFY(f.Label3->geometry().right() < f.Label5->geometry().left());
        QVERIFY(f.Label5->geometry().right() < f.Label6->geometry().left());
        VerifyCaptionsFit(f);
        // A failed check inside a helper returns only from the helper, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        // The header row of the table, each text within its column less the
        // header's margins.
        const QHeaderView* header = f.SG->horizontalHeader();
        // The style leaves this margin on both sides of a header's text, hence twice.
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < 5; ++c)
            QVERIFY2(header->fontMetrics().horizontalAdvance(f.SG->Cell(c, 0)) + margins <= f.SG->ColWidth(c),
                     qPrintable(f.SG->Cell(c, 0)));
    }
};

// Creates the QApplication that the widgets and qApp need, then runs the slots. The .moc file is
// included because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestForm1English)
#include "tst_form1_english.moc"
