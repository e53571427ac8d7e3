// What the mouse finds in tooltips and context menus, by the keyboard and for
// screen readers: Tab reaches the picture, whose focus frame never reaches its
// saved or copied pixels; Shift+F10 and the Menu key open the focused
// control's menu; Shift+F1 shows a tooltip's text in a window of its own; the
// matrix panel and the picture describe what they show; every step is
// announced in one line; the save dialog starts where files may go.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <string>

#include <sys/stat.h>

#include "app/controls/announcer.h"
#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/controls/text_window.h"
#include "app/paint_box.h"
#include "form1_fixture.h"
#include "geometry/format_number.h"
#include "geometry/model.h"
#include "transforms/matrix_description.h"
#include "when_shown.h"

namespace {

QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The picture as the window shows it now, focus frame included.
QImage OnScreen(TForm1& f)
{
    QCoreApplication::processEvents();
    return Rgb(f.PaintBox1->grab().toImage());
}

// The tooltip a mouse resting on the control gets.
QString TooltipOf(QWidget* control, QPoint at = QPoint(2, 2))
{
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

// The items of a menu as it shows them, each group between separators a list.
QList<QStringList> Groups(const QMenu& menu)
{
    QList<QStringList> groups{{}};
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            groups.append(QStringList());
        else
            groups.back() << action->text();
    }
    return groups;
}

struct TShownMenu {
    QList<QStringList> Groups;
    QString Active;  // the item selected when it opened; empty for none
};

// The menu that an action opens, closed again at once.
TShownMenu MenuOpenedBy(TForm1& f, const std::function<void()>& open)
{
    TShownMenu shown;
    bool seen = false;
    WhenShown<QMenu>(&f, [&](QMenu& menu) {
        seen = true;
        shown.Groups = Groups(menu);
        shown.Active = menu.activeAction() != nullptr ? menu.activeAction()->text() : QString();
        menu.close();
    });
    open();
    // Qt's own menu of a field pops up without waiting for its choice.
    if (!QTest::qWaitFor([&seen] { return seen; }))
        qWarning("no menu opened");
    return shown;
}

// Gives the control the keyboard, once the window has it back from a menu
// or a window that just closed.
bool FocusOn(QWidget* control)
{
    control->window()->activateWindow();
    return QTest::qWaitFor([control] {
        control->setFocus(Qt::TabFocusReason);
        return QApplication::focusWidget() == control;
    });
}

}  // namespace

class TestForm1Reach : public QObject {
    Q_OBJECT

private:
    Form1Fixture window_;
    QTemporaryDir home_;
    enum { Same, Changed, Unchecked };

    QString SaveDialogFolder(TForm1& f)
    {
        QString folder;
        WhenShown<QFileDialog>(&f, [&folder](QFileDialog& dialog) {
            folder = dialog.directory().absolutePath();
            dialog.reject();
        });
        f.SavePictureAction->trigger();
        return folder;
    }

private slots:
    void initTestCase()
    {
        // The user's folders are the test's own: its home, with no folder
        // list of the desktop's, so Pictures is the home's "Pictures".
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
        QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Pictures")));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                 home_.filePath(QStringLiteral("Pictures")));
    }

    // First, before anything is saved in this run.
    void theSaveDialogStartsWhereFilesMayGo()
    {
        TForm1& f = window_.Start();
        const QString pictures = home_.filePath(QStringLiteral("Pictures"));
        // Never the current folder, the figures' own.
        QVERIFY(QDir::currentPath() != pictures);
        QCOMPARE(SaveDialogFolder(f), pictures);
        QVERIFY(QDir(pictures).removeRecursively());
        QCOMPARE(SaveDialogFolder(f), home_.path());
        QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Pictures")));

        // The folder last saved to, the picture's or the protocol's.
        QTemporaryDir first;
        QTemporaryDir second;
        f.SavePictureTo(first.filePath(QStringLiteral("picture.png")));
        QCOMPARE(SaveDialogFolder(f), first.path());
        f.SaveProtocolTo(second.filePath(QStringLiteral("steps.md")));
        QCOMPARE(SaveDialogFolder(f), second.path());
        QVERIFY(window_.reports.isEmpty());

        // A folder that no longer is one is passed over.
        QVERIFY(second.remove());
        QCOMPARE(SaveDialogFolder(f), pictures);
        f.SavePictureTo(first.filePath(QStringLiteral("picture.svg")));
        const QString gone = first.path();
        QVERIFY(first.remove());
        QFile file(gone);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(SaveDialogFolder(f), pictures);
        QVERIFY(QFile::remove(gone));

        // Nor is a folder the user cannot write (root writes anywhere, so
        // there the folder stays writable and is rightly chosen).
        QTemporaryDir readOnly;
        f.SavePictureTo(readOnly.filePath(QStringLiteral("picture.png")));
        QVERIFY(::chmod(QFile::encodeName(readOnly.path()).constData(), 0555) == 0);
        const bool writable = QFileInfo(readOnly.path()).isWritable();
        QCOMPARE(SaveDialogFolder(f), writable ? readOnly.path() : pictures);
        QVERIFY(::chmod(QFile::encodeName(readOnly.path()).constData(), 0755) == 0);
        QVERIFY(window_.reports.isEmpty());
    }

    void tabReachesThePictureLastAndItsFrameShowsOnlyWhileFocused()
    {
        TForm1& f = window_.Start();
        // The window opens on the table, the design's first control.
        QCOMPARE(QApplication::focusWidget(), f.SG);
        const QImage picture = Rgb(f.Picture());
        QCOMPARE(OnScreen(f), picture);

        // Text typed into a matrix field and not applied stays: the focus
        // repaints the picture only.
        f.MatrixEdits[0]->setText(QStringLiteral("7"));
        f.BitBtn13->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f.BitBtn13, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.PaintBox1);
        QCoreApplication::processEvents();
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("7"));
        // (Grabbing the picture is a paint the window system asks for, which
        // rewrites the fields, as uncovering the window would.)
        const QImage framed = OnScreen(f);

        // The frame is the edges' pixels, in the highlight colour; inside it
        // the picture is untouched.
        const int w = picture.width();
        const int h = picture.height();
        const int edge = TPaintBox::FocusFrameWidth;
        const QRgb highlight = f.PaintBox1->palette().color(QPalette::Highlight).rgb();
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool onFrame = x < edge || y < edge || x >= w - edge || y >= h - edge;
                if (onFrame) {
                    QCOMPARE(framed.pixel(x, y), highlight);
                    differing += framed.pixel(x, y) != picture.pixel(x, y) ? 1 : 0;
                } else if (framed.pixel(x, y) != picture.pixel(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("the frame changed pixel (%1, %2)").arg(x).arg(y)));
                }
            }
        QVERIFY(differing > 0);

        // Saved or copied while focused, the picture has no frame.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("focused.png"));
        f.SavePictureTo(file);
        QCOMPARE(Rgb(QImage(file)), picture);
        f.CopyPictureAction->trigger();
        QCOMPARE(Rgb(QGuiApplication::clipboard()->image()), picture);
        QCOMPARE(Rgb(f.Picture()), picture);

        // Tab goes on to the table, and the frame goes with the focus.
        f.MatrixEdits[0]->setText(QStringLiteral("7"));
        QTest::keyClick(f.PaintBox1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.SG);
        QCoreApplication::processEvents();
        QCOMPARE(f.MatrixEdits[0]->text(), QStringLiteral("7"));
        // A click does not take the focus: a mouse user meets no frame.
        QTest::mouseClick(f.PaintBox1, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(QApplication::focusWidget(), f.SG);
        QCOMPARE(OnScreen(f), picture);
        QVERIFY(window_.reports.isEmpty());
    }

    void theKeyboardOpensTheFocusedControlsMenu()
    {
        TForm1& f = window_.Start();
        const QList<QStringList> pictureMenu = {
            {"Отменить", "Повторить"},
            {"Протокол…", "Задание…", "Сохранить урок…", "Сохранить как задание…", "Матрица по точкам…"},
            {"Показывать движение"},
            {"Неподвижные точки и инвариантные прямые", "Единичный квадрат и базис", "Горизонт",
             "Подписи: P, ОP, номера вершин"},
            {"Сохранить рисунок…", "Копировать рисунок", "Сохранить анимацию…"},
            {"Язык", "Справка", "О программе"},
        };
        QVERIFY(FocusOn(f.PaintBox1));
        // Shift+F10, with the first item that can be chosen selected.
        TShownMenu shown =
            MenuOpenedBy(f, [&] { QTest::keyClick(f.PaintBox1, Qt::Key_F10, Qt::ShiftModifier); });
        QCOMPARE(shown.Groups, pictureMenu);
        QCOMPARE(shown.Active, QStringLiteral("Протокол…"));
        // The Menu key, as the window system delivers it: a context-menu
        // event from the keyboard to the window.
        QVERIFY(FocusOn(f.PaintBox1));
        shown = MenuOpenedBy(f, [&] {
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5), f.mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(f.windowHandle(), &menuKey);
        });
        QCOMPARE(shown.Groups, pictureMenu);
        QCOMPARE(shown.Active, QStringLiteral("Протокол…"));
        // After a step, undo can be chosen and comes first.
        QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
        QVERIFY(FocusOn(f.PaintBox1));
        shown = MenuOpenedBy(f, [&] { QTest::keyClick(f.PaintBox1, Qt::Key_F10, Qt::ShiftModifier); });
        QCOMPARE(shown.Active, QStringLiteral("Отменить"));
        // By the mouse, the menu is as it always was.
        shown = MenuOpenedBy(f, [&] { emit f.PaintBox1->customContextMenuRequested(QPoint(5, 5)); });
        QCOMPARE(shown.Groups, pictureMenu);
        QCOMPARE(shown.Active, QString());

        // A matrix field's menu: its own edit items, then the matrix's.
        QVERIFY(FocusOn(f.MatrixEdits[4]));
        shown = MenuOpenedBy(f, [&] { QTest::keyClick(f.MatrixEdits[4], Qt::Key_F10, Qt::ShiftModifier); });
        QCOMPARE(shown.Groups.back(), (QStringList{"Копировать матрицу", "Копировать матрицу для LaTeX"}));
        QVERIFY(!shown.Active.isEmpty());
        // A field of P has Qt's own, in Russian.
        QVERIFY(FocusOn(f.Edit1));
        shown = MenuOpenedBy(f, [&] { QTest::keyClick(f.Edit1, Qt::Key_F10, Qt::ShiftModifier); });
        QStringList items;
        for (const QStringList& group : shown.Groups)
            for (QString item : group)
                items << item.remove(u'&').section(u'\t', 0, 0);
        QVERIFY2(items.contains(QStringLiteral("Копировать")), qPrintable(items.join(u',')));
        QVERIFY(!shown.Active.isEmpty());
        QVERIFY(window_.reports.isEmpty());
    }

    void everyOpeningOfAMenuHasItsItemsForScreenReaders()
    {
        TForm1& f = window_.Start();
        // Qt warns so when a screen reader's item of a menu has lost its menu.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Accessible invalid")));
        // The items a screen reader finds in the menu as it is shown: each
        // valid, named as the menu shows it, a child of this menu.
        const auto itemsOf = [&f](QWidget* control, const std::function<void()>& open) {
            QStringList items;
            bool seen = false;
            WhenShown<QMenu>(&f, [&](QMenu& menu) {
                seen = true;
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&menu);
                for (int i = 0; iface != nullptr && i < iface->childCount(); ++i) {
                    QAccessibleInterface* item = iface->child(i);
                    if (item == nullptr || !item->isValid() || item->role() == QAccessible::Separator)
                        continue;
                    if (item->parent() == nullptr || item->parent()->object() != &menu)
                        continue;
                    items << item->text(QAccessible::Name);
                }
                menu.close();
            });
            if (!FocusOn(control))
                qFatal("the control did not get the focus");
            open();
            if (!QTest::qWaitFor([&seen] { return seen; }))
                qWarning("no menu opened");
            return items;
        };
        const QStringList picture = {"Отменить",
                                     "Повторить",
                                     "Протокол…",
                                     "Задание…",
                                     "Сохранить урок…",
                                     "Сохранить как задание…",
                                     "Матрица по точкам…",
                                     "Показывать движение",
                                     "Неподвижные точки и инвариантные прямые",
                                     "Единичный квадрат и базис",
                                     "Горизонт",
                                     "Подписи: P, ОP, номера вершин",
                                     "Сохранить рисунок…",
                                     "Копировать рисунок",
                                     "Сохранить анимацию…",
                                     "Язык",
                                     "Справка",
                                     "О программе"};
        const auto shiftF10 = [](QWidget* control) {
            return [control] { QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier); };
        };
        for (int opening = 1; opening <= 3; ++opening)
            QCOMPARE(itemsOf(f.PaintBox1, shiftF10(f.PaintBox1)), picture);
        // The matrix fields' menus share their last two items.
        for (QLineEdit* field : {f.MatrixEdits[0], f.MatrixEdits[4], f.MatrixEdits[0]}) {
            const QStringList items = itemsOf(field, shiftF10(field));
            QCOMPARE(items.mid(items.size() - 2),
                     (QStringList{"Копировать матрицу", "Копировать матрицу для LaTeX"}));
        }
        QVERIFY(window_.reports.isEmpty());
    }

    void thePictureMenuIsOneListInItsGroups()
    {
        TForm1& f = window_.Start();
        // The menu is the list, in its order and its groups.
        QList<QStringList> listed;
        for (const QList<QAction*>& group : f.PictureMenuGroups()) {
            QStringList captions;
            for (const QAction* action : group)
                if (action != nullptr)
                    captions << action->text();
            if (!captions.isEmpty())
                listed << captions;
        }
        const auto open = [&f] { emit f.PaintBox1->customContextMenuRequested(QPoint(5, 5)); };
        QCOMPARE(MenuOpenedBy(f, open).Groups, listed);
        QCOMPARE(listed, (QList<QStringList>{
                             {"Отменить", "Повторить"},
                             {"Протокол…", "Задание…", "Сохранить урок…", "Сохранить как задание…",
                              "Матрица по точкам…"},
                             {"Показывать движение"},
                             {"Неподвижные точки и инвариантные прямые", "Единичный квадрат и базис",
                              "Горизонт", "Подписи: P, ОP, номера вершин"},
                             {"Сохранить рисунок…", "Копировать рисунок", "Сохранить анимацию…"},
                             {"Язык", "Справка", "О программе"},
                         }));
        // "Справка" names every item of it, and the keys of the keyboard's own.
        const QString help = f.HelpText();
        QVERIFY(help.contains(QStringLiteral("«Показывать движение» — Ctrl+M, в меню рисунка")));
        QVERIFY(help.contains(QStringLiteral("«Горизонт» — Ctrl+Shift+G, в меню рисунка")));
        QVERIFY(help.contains(QStringLiteral("«Пояснение» — Shift+F1")));
        QVERIFY(help.contains(QStringLiteral("«Контекстное меню» — Shift+F10")));
        QVERIFY(help.contains(QStringLiteral("«Справка» — F1, в любом месте окна и в меню рисунка")));
    }

    void shiftF1ShowsTheTooltipInAWindowToRead()
    {
        TForm1& f = window_.Start();
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);  // a turn by 15°: a tooltip with words
        // Opened, it has the keyboard once the window system activates it.
        const auto explain = [&f](QWidget* control) {
            if (!FocusOn(control))
                qFatal("the control did not get the focus");
            QTest::keyClick(control, Qt::Key_F1, Qt::ShiftModifier);
            if (f.ExplanationWindow == nullptr ||
                !QTest::qWaitFor([&f] { return f.ExplanationWindow->isActiveWindow(); }))
                qFatal("the explanation did not open");
            return f.ExplanationWindow;
        };

        // A matrix field: its tooltip, word for word.
        TextWindow* window = explain(f.MatrixEdits[1]);
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Пояснение"));
        QCOMPARE(window->parentWidget(), &f);
        QVERIFY(!window->isModal());
        // Under the field, as its tooltip would be, and within the screen.
        QCOMPARE(window->frameGeometry().top(), f.MatrixEdits[1]->mapToGlobal(QPoint(0, 0)).y() + 21);
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        QCOMPARE(window->Text(), TooltipOf(f.MatrixEdits[1]));
        QVERIFY2(window->Text().contains(QStringLiteral("Поворот на 15° вокруг (0, 0)")),
                 qPrintable(window->Text()));
        QCOMPARE(QApplication::focusWidget(), window->View());
        QVERIFY(window->View()->isReadOnly());
        // A screen reader reads it whole as it opens.
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(window->View());
        QCOMPARE(view->text(QAccessible::Description), window->Text());
        QVERIFY(view->state().readOnly);

        // Escape closes it; the field has the keyboard again.
        QTest::keyClick(window->View(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(f.isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), f.MatrixEdits[1]);

        // The table's current cell: its tooltip, the exact value of vertex
        // 2's loaded X (the current row follows the vertex field).
        f.SE1->SetValue(2);
        QCOMPARE(f.SG->Row(), 2);
        QCOMPARE(f.SG->Col(), 1);
        const QModelIndex cell = f.SG->model()->index(f.SG->Row() - 1, f.SG->Col() - 1);
        const QString cellTip = f.SG->model()->data(cell, Qt::ToolTipRole).toString();
        QCOMPARE(cellTip, QString::fromStdString(ExactNumberText(SourceVertices[1].X)));
        window = explain(f.SG);
        QCOMPARE(window->Text().section(u'\n', 0, 1),
                 QStringLiteral("Вершина 2, Xст: 2.00\nточное значение ") + cellTip);
        QTest::keyClick(window->View(), Qt::Key_Escape);
        QTRY_VERIFY(f.isActiveWindow());

        // The picture: what it shows, as its tooltip and its description.
        window = explain(f.PaintBox1);
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
        QCOMPARE(window->Text(), TooltipOf(f.PaintBox1, QPoint(100, 100)));
        QCOMPARE(window->Text(), f.PictureDescription());
        QTest::keyClick(window->View(), Qt::Key_Escape);
        QTRY_VERIFY(f.isActiveWindow());

        // An arrow button, whose tooltip is its name: what its press will do,
        // then its name; a field of P, which has no tooltip: what P is for.
        window = explain(f.BitBtn4);
        QCOMPARE(window->Text(),
                 QStringLiteral("Перенос вдоль ОХ на 0.2 влево\nМножители: T(−0.2, 0)\nПеренос: шаг −0.2"));
        QTest::keyClick(window->View(), Qt::Key_Escape);
        QTRY_VERIFY(f.isActiveWindow());
        window = explain(f.Edit1);
        QVERIFY2(
            window->Text().startsWith(QStringLiteral("Точка P, X: 1.0. Точка P = (1, 2): центр поворота")),
            qPrintable(window->Text()));
        QTest::keyClick(window->View(), Qt::Key_Escape);
        QTRY_VERIFY(f.isActiveWindow());
        QVERIFY(window_.reports.isEmpty());
    }

    void thePanelAndThePictureDescribeWhatTheyShow()
    {
        TForm1& f = window_.Start();
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(f.PaintBox1);
        QVERIFY(picture != nullptr);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Рисунок фигуры"));
        QVERIFY(picture->state().focusable);
        const QStringList lines = picture->text(QAccessible::Description).split(u'\n');
        QCOMPARE(lines.value(0),
                 QStringLiteral("Загруженная фигура (чёрная): 5 вершин, 6 рёбер; преобразованная "
                                "(красная): 5 вершин, 6 рёбер."));
        QCOMPARE(lines.value(1), QStringLiteral("Текущее ребро 1 (фиолетовое): из вершины 1 в вершину 2."));
        QCOMPARE(lines.value(2), QStringLiteral("Текущая вершина 1 (зелёное кольцо): (0.00, 0.00)."));
        QCOMPARE(lines.value(3), QStringLiteral("Матрица:"));
        QCOMPARE(lines.value(4), QStringLiteral("Тождественное преобразование"));

        // It follows the fields and the matrix whenever it is read.
        QTest::keyClick(f.SE1, Qt::Key_Up);
        QTest::keyClick(f.SE2, Qt::Key_Up);
        QTest::mouseClick(f.BitBtn5, Qt::LeftButton);
        const QString moved = picture->text(QAccessible::Description);
        QVERIFY2(moved.contains(QStringLiteral("Текущее ребро 2 (фиолетовое)")), qPrintable(moved));
        QVERIFY2(moved.contains(QStringLiteral("Текущая вершина 2 (зелёное кольцо): (2.20, 0.00).")),
                 qPrintable(moved));
        QVERIFY2(moved.endsWith(QString::fromStdString(MatrixDescriptionText(CurrentMatrix))),
                 qPrintable(moved));
        QCOMPARE(moved, f.PictureDescription());

        // The matrix panel says the matrix in words.
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(f.Panel1);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Матрица и координаты"));
        QCOMPARE(panel->text(QAccessible::Description),
                 QString::fromStdString(MatrixDescriptionText(CurrentMatrix)));
        QTest::keyClick(f.BitBtn5, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(panel->text(QAccessible::Description),
                 QString::fromStdString(MatrixDescriptionText(IdentityMatrix)));
    }

    void everyStepIsSaidOnceWithoutMovingTheFocus_data()
    {
        QTest::addColumn<QString>("step");
        for (const char* step : {"press", "apply", "reset", "load", "undo", "redo"})
            QTest::newRow(step) << QString::fromLatin1(step);
    }

    void everyStepIsSaidOnceWithoutMovingTheFocus()
    {
        QFETCH(QString, step);
        TForm1& f = window_.Start();
        // The state each step starts from: one turn, undone for the redo.
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        if (step == QStringLiteral("redo"))
            f.UndoAction->trigger();
        QWidget* focused = f.BitBtn13;
        if (step == QStringLiteral("press"))
            focused = f.BitBtn12;
        if (step == QStringLiteral("apply")) {
            f.MatrixEdits[0]->setText(QStringLiteral("2"));
            focused = f.BitBtn3;
        }
        QVERIFY(FocusOn(focused));

        Announcer* announcer = f.MatrixAnnouncer;
        QVERIFY(announcer != nullptr);
        QSignalSpy spoken(announcer, &Announcer::Spoken);
        if (step == QStringLiteral("press"))
            QTest::keyClick(f.BitBtn12, Qt::Key_Space);
        else if (step == QStringLiteral("apply"))
            QTest::keyClick(f.BitBtn3, Qt::Key_Space);
        else if (step == QStringLiteral("reset"))
            f.BitBtn2->click();
        else if (step == QStringLiteral("load"))
            window_.Load(QStringLiteral(AFFINELAB_SAMPLE_DATA "/Triangle.txt"));
        else if (step == QStringLiteral("undo"))
            QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
        else
            QTest::keyClick(focused, Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();

        // One line: the step in the protocol's words, then the kind of the
        // whole matrix, said once to assistive technology and never shown.
        const QHash<QString, QString> said = {
            {"press", "Поворот вокруг (0,0) на +15°. Теперь: поворот на 30° вокруг (0, 0)"},
            {"apply",
             "Матрица введена вручную. Теперь: аффинное преобразование общего вида, определитель 2.0076"},
            {"reset", "Единичная матрица. Теперь: тождественное преобразование"},
            {"load", "Загружена фигура Triangle.txt. Теперь: тождественное преобразование"},
            {"undo", "Отменено: поворот вокруг (0,0) на +15°. Теперь: тождественное преобразование"},
            {"redo", "Повторено: поворот вокруг (0,0) на +15°. Теперь: поворот на 15° вокруг (0, 0)"},
        };
        const QString expected = said[step];
        QCOMPARE(spoken.size(), 1);
        QCOMPARE(spoken.front().front().toString(), expected);
        QCOMPARE(announcer->LastSaid(), expected);
        QVERIFY(!announcer->isVisible());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer);
        QCOMPARE(iface->role(), QAccessible::Notification);
        QCOMPARE(iface->text(QAccessible::Name), expected);
        QVERIFY(iface->state().invisible);
        QVERIFY(!iface->state().focusable);
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(window_.reports.isEmpty());
    }

    void whatChangesNoPixelIsSaidToo_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("said");
        // Whether the window's pixels stay, change (the picture's items) or, for
        // a field marked as not read, are not compared.
        QTest::addColumn<int>("pixels");
        QTest::newRow("undo at the start") << "undo"
                                           << "Нечего отменять" << int{Same};
        QTest::newRow("redo at the end") << "redo"
                                         << "Нечего повторять" << int{Same};
        QTest::newRow("a bad field") << "bad field"
                                     << "Не применено: строка 2, столбец 1 — не число" << int{Unchecked};
        QTest::newRow("a mirror in OP with P at the origin")
            << "mirror in OP"
            << "Отражение относительно ОP: P = (0, 0) не задаёт прямую, матрицы не умножались. Матрица не "
               "изменилась"
            << int{Same};
        QTest::newRow("a reset of the identity") << "reset"
                                                 << "Единичная матрица. Матрица не изменилась" << int{Same};
        QTest::newRow("copy the matrix") << "copy matrix"
                                         << "Матрица скопирована" << int{Same};
        QTest::newRow("copy it for LaTeX") << "copy latex"
                                           << "Матрица для LaTeX скопирована" << int{Same};
        QTest::newRow("copy the picture") << "copy picture"
                                          << "Рисунок скопирован" << int{Same};
        QTest::newRow("motion on") << "motion"
                                   << "Движение включено" << int{Same};
        QTest::newRow("motion off") << "motion twice"
                                    << "Движение выключено" << int{Same};
        QTest::newRow("fixed points on") << "invariants"
                                         << "Неподвижные точки показаны" << int{Changed};
        QTest::newRow("fixed points off") << "invariants twice"
                                          << "Неподвижные точки скрыты" << int{Same};
        QTest::newRow("unit square") << "unit square"
                                     << "Единичный квадрат показан" << int{Changed};
        QTest::newRow("horizon") << "horizon"
                                 << "Горизонт показан" << int{Same};
        QTest::newRow("labels") << "labels"
                                << "Подписи показаны" << int{Changed};
    }

    void whatChangesNoPixelIsSaidToo()
    {
        QFETCH(QString, action);
        QFETCH(QString, said);
        QFETCH(int, pixels);
        TForm1& f = window_.Start();
        QVERIFY(FocusOn(f.BitBtn1));
        if (action == QStringLiteral("mirror in OP")) {
            f.RadioGroup4->SetItemIndex(2);
            f.Edit1->setText(QStringLiteral("0"));
            f.Edit2->setText(QStringLiteral("0"));
        }
        QCoreApplication::processEvents();
        // (A grab is a paint the window system asks for, which rewrites the
        // fields: the bad texts are typed after it.)
        const QImage before = f.grab().toImage();
        if (action == QStringLiteral("bad field")) {
            // Two bad fields: the first in reading order is said.
            f.MatrixEdits[3]->setText(QStringLiteral("1,5"));
            f.MatrixEdits[7]->setText(QStringLiteral("x"));
        }
        QSignalSpy spoken(f.MatrixAnnouncer, &Announcer::Spoken);
        const QHash<QString, std::function<void()>> act = {
            {"undo", [&] { QTest::keyClick(f.BitBtn1, Qt::Key_Z, Qt::ControlModifier); }},
            {"redo", [&] { QTest::keyClick(f.BitBtn1, Qt::Key_Y, Qt::ControlModifier); }},
            {"bad field", [&] { f.BitBtn3->click(); }},
            {"mirror in OP", [&] { f.BitBtn10->click(); }},
            {"reset", [&] { f.BitBtn2->click(); }},
            {"copy matrix",
             [&] { QTest::keyClick(f.BitBtn1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); }},
            {"copy latex",
             [&] { QTest::keyClick(f.BitBtn1, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier); }},
            {"copy picture",
             [&] { QTest::keyClick(f.BitBtn1, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier); }},
            {"motion", [&] { QTest::keyClick(f.BitBtn1, Qt::Key_M, Qt::ControlModifier); }},
            {"motion twice",
             [&] {
                 QTest::keyClick(f.BitBtn1, Qt::Key_M, Qt::ControlModifier);
                 QTest::keyClick(f.BitBtn1, Qt::Key_M, Qt::ControlModifier);
             }},
            {"invariants",
             [&] { QTest::keyClick(f.BitBtn1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier); }},
            {"invariants twice",
             [&] {
                 QTest::keyClick(f.BitBtn1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
                 QTest::keyClick(f.BitBtn1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
             }},
            {"unit square",
             [&] { QTest::keyClick(f.BitBtn1, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier); }},
            {"horizon",
             [&] { QTest::keyClick(f.BitBtn1, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier); }},
            {"labels",
             [&] { QTest::keyClick(f.BitBtn1, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier); }},
        };
        QVERIFY(act.contains(action));
        act[action]();
        QCoreApplication::processEvents();
        QVERIFY(spoken.size() >= 1);
        QCOMPARE(f.MatrixAnnouncer->LastSaid(), said);
        QCOMPARE(spoken.back().front().toString(), said);
        // The announcer is never seen: where the window showed no change
        // before, it shows none now (the identity has no horizon to draw).
        if (pixels == Same)
            QCOMPARE(f.grab().toImage(), before);
        else if (pixels == Changed)
            QVERIFY(f.grab().toImage() != before);
        QCOMPARE(QApplication::focusWidget(), f.BitBtn1);
        // Nothing of it is a step.
        QVERIFY(!f.UndoAction->isEnabled());
        QVERIFY(window_.reports.isEmpty());
    }

    void aSpinStepIsNoAnnouncement()
    {
        TForm1& f = window_.Start();
        QTest::mouseClick(f.BitBtn12, Qt::LeftButton);
        const QString said = f.MatrixAnnouncer->LastSaid();
        QSignalSpy spoken(f.MatrixAnnouncer, &Announcer::Spoken);
        // The field speaks its own value; the matrix stays.
        QTest::keyClick(f.SE1, Qt::Key_Up);
        QCOMPARE(f.MatrixAnnouncer->LastSaid(), said);
        QCOMPARE(spoken.size(), 0);
        QVERIFY(window_.reports.isEmpty());
    }
};

QTEST_MAIN(TestForm1Reach)
#include "tst_form1_reach.moc"
