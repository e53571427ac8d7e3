// What a desktop user expects on top of the designed window: the context menus
// of the picture and the matrix fields with their shortcuts, Ctrl+O, and
// figure files dropped onto the window.
#include <QAction>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include "app/controls/accessible_menu.h"
#include "app/controls/glyph_button.h"
#include "app/controls/spin_field.h"
#include "app/form1_texts.h"
#include "app/paint_box.h"
#include "app/picture_export.h"
#include "app/save_dialog.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/matrix_text.h"
#include "geometry/model.h"

namespace {

// The first local file among dropped or pasted URLs; empty when there is none.
QString LocalFileOf(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls())
        return {};
    // Links that are not local files are passed over: a web address followed by a file still gives
    // the file. Further files are ignored.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

}  // namespace

// Makes an action that belongs to the window, with its text kept in the chosen language. The
// caption pointer is kept for later changes of language, so it must stay valid as long as the
// window does. The handler runs inside Handle, as the buttons' handlers do, so that no error
// unwinds through Qt.
QAction* TForm1::WindowAction(const char* caption, const QList<QKeySequence>& keys, void (TForm1::*handler)())
{
    auto* item = new QAction(this);
    Retranslated(this, [item, caption] { item->setText(Tr(caption)); });
    item->setShortcuts(keys);
    item->setShortcutVisibleInContextMenu(true);
    connect(item, &QAction::triggered, this, [this, handler] { Handle([&] { (this->*handler)(); }); });
    // A shortcut works only while its action is on a widget. The picture's menu exists just while
    // it is open, so the window itself has to carry the action.
    addAction(item);
    return item;
}

// Needs the controls to exist already, as the picture's menu is attached to PaintBox1 here.
void TForm1::CreateDesktopActions()
{
    const auto action = [this](const char* caption, const QKeySequence& key, void (TForm1::*handler)()) {
        return WindowAction(caption, {key}, handler);
    };
    SavePictureAction =
        action(Texts::SavePictureCaption, QKeySequence(Qt::CTRL | Qt::Key_S), &TForm1::SavePictureClick);
    CopyPictureAction = action(Texts::CopyPictureCaption, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                               &TForm1::CopyPictureClick);
    CopyMatrixAction = action(Texts::CopyMatrixCaption, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                              &TForm1::CopyMatrixClick);
    CopyMatrixLatexAction =
        action(Texts::CopyMatrixLatexCaption, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
               &TForm1::CopyMatrixLatexClick);
    // "Открыть" by the keyboard, as in every desktop program.
    OpenAction = action(Texts::BitBtn1Caption, QKeySequence::Open, &TForm1::OpenClick);
    CreateHistoryActions();
    CreateLessonActions();
    CreateSaveTaskAction();
    CreateMotionActions();
    CreateAnimationActions();
    CreateOverlayActions();
    CreatePointPairsAction();
    CreateTaskActions();
    SayWhatActionsDo();

    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built afresh at each request and lives on the stack. It does not own the actions
    // added to it, so they outlast it and keep their shortcuts.
    connect(PaintBox1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        for (const QList<QAction*>& group : PictureMenuGroups()) {
            QList<QAction*> made;
            for (QAction* action : group)
                if (action != nullptr)
                    made << action;
            // A group without a single existing action is skipped before the separator is added,
            // so no two separators meet and none opens the menu.
            if (made.isEmpty())
                continue;
            if (!menu.isEmpty())
                menu.addSeparator();
            menu.addActions(made);
        }
        ExecMenuForScreenReaders(menu, PaintBox1->mapToGlobal(at));
    });
    // Without this Qt sends the window neither dragEnterEvent nor dropEvent.
    setAcceptDrops(true);
}

QList<QList<QAction*>> TForm1::PictureMenuGroups() const
{
    // The order here is the order in the menu, with a separator between the inner lists. The
    // pointers are read at each call, so an action created after CreateDesktopActions still
    // appears; a null one is dropped by the menu.
    return {
        {UndoAction, RedoAction},
        {ProtocolAction, TaskAction, SaveLessonAction, SaveTaskAction, PointPairsAction},
        {MotionAction},
        {InvariantsAction, UnitSquareAction, HorizonAction, LabelsAction},
        {SavePictureAction, CopyPictureAction, SaveAnimationAction},
        {LanguageAction, HelpAction, AboutAction},
    };
}

// Has to run once MatrixEdits is filled and the two copy actions exist: CreateControls does not
// make these fields, so the constructor calls this after CreateDesktopActions and FormCreate.
void TForm1::AddMatrixFieldMenus()
{
    // The field's own menu (undo, cut, copy, paste) stays; the matrix actions
    // come after it.
    for (QLineEdit* field : MatrixEdits) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this, [this, field](const QPoint& at) {
            // Qt hands the standard menu over to the caller, hence the delete after it closes. The
            // two matrix actions belong to the window and survive that.
            QMenu* menu = field->createStandardContextMenu();
            menu->addSeparator();
            menu->addAction(CopyMatrixAction);
            menu->addAction(CopyMatrixLatexAction);
            ExecMenuForScreenReaders(*menu, field->mapToGlobal(at));
            delete menu;
        });
    }
}

QImage TForm1::Picture()
{
    // The scene is described for the present size of PaintBox1, so the image follows the window's
    // size.
    return PictureImage(painter_, Describe(PaintBox1->size()));
}

void TForm1::SavePictureTo(const QString& fileName)
{
    // The description is passed as a function, so it is made when SavePicture calls for it and not
    // before.
    SavePicture(fileName, painter_, [this] { return Describe(PaintBox1->size()); });
}

void TForm1::SavePictureClick()
{
    const QString fileName = AskSaveFileName(
        this, Tr(Texts::SavePictureTitle),
        {{Tr(Texts::PngFilter), QStringLiteral("png")}, {Tr(Texts::SvgFilter), QStringLiteral("svg")}});
    // An empty name means that no file was chosen, and nothing is written.
    if (!fileName.isEmpty())
        SavePictureTo(fileName);
}

void TForm1::CopyPictureClick()
{
    QGuiApplication::clipboard()->setImage(Picture());
    // Said only after the clipboard has been set: if making the picture throws, the message is not
    // given and Handle receives the error.
    Say(Texts::PictureCopied);
}

void TForm1::CopyMatrixClick()
{
    // Tabs between the values let a spreadsheet paste them into separate cells.
    QGuiApplication::clipboard()->setText(QString::fromStdString(MatrixAsTabSeparatedText(CurrentMatrix)));
    Say(Texts::MatrixCopied);
}

void TForm1::CopyMatrixLatexClick()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(MatrixAsLatexText(CurrentMatrix)));
    Say(Texts::MatrixLatexCopied);
}

void TForm1::OpenClick()
{
    // Passes the button as sender, as a real click does. WindowAction has already entered Handle,
    // so no second one is needed.
    BitBtn1Click(BitBtn1);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag that is not accepted here never reaches dropEvent, so text or web links cannot be
    // dropped on the window.
    if (!LocalFileOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString fileName = LocalFileOf(event->mimeData());
    if (fileName.isEmpty())
        return;
    // Accepted before the file is read, so the drag ends normally even if opening fails. Events do
    // not come through WireEvents, so the opening is wrapped in Handle here.
    event->acceptProposedAction();
    // As if the file had been chosen in the open dialog.
    Handle([&] { OpenFile(fileName.toStdString()); });
}
