// Help inside the window: "Справка" (F1) with the commands, the order of
// multiplication, the figure file, every shortcut and menu item and where
// files go; "О программе" with the version and the licence.
#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QStringList>

#include "app/controls/text_window.h"
#include "app/help_texts.h"
#include "app/licence_text.h"
#include "app/point_pairs_texts.h"
#include "app/save_task_texts.h"
#include "app/task_texts.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "app/version.h"

namespace {

// An action's caption as a menu shows it, without its mnemonic.
QString CaptionOf(const QAction& action)
{
    // The caption is edited in a copy, so the action itself keeps its mnemonic.
    QString caption = action.text();
    return caption.remove(u'&');
}

}  // namespace

// AboutAction has to exist before HelpClick first runs, because the help window's button is
// connected to it there. It gets no keys, so the help lists it in the form without a shortcut.
void TForm1::CreateHelpActions()
{
    CreateLanguageActions();
    HelpAction = WindowAction(Texts::HelpCaption, {QKeySequence(Qt::Key_F1)}, &TForm1::HelpClick);
    AboutAction = WindowAction(Texts::AboutCaption, {}, &TForm1::AboutClick);
}

// Built afresh from the action pointers at each call, in the order in which the help lists them.
// The places are untranslated sources; HelpText translates them.
std::vector<THelpItem> TForm1::HelpItems() const
{
    // An item not made (null) is left out.
    return {
        {OpenAction, Texts::PlaceOpenButton},
        {UndoAction, Texts::PlacePictureMenu},
        {RedoAction, Texts::PlacePictureMenu},
        {ProtocolAction, Texts::PlacePictureMenu},
        {TaskAction, Texts::PlacePictureMenu},
        {SaveLessonAction, Texts::PlacePictureMenu},
        {SaveTaskAction, Texts::PlacePictureMenu},
        {PointPairsAction, Texts::PlacePictureMenu},
        {MotionAction, Texts::PlacePictureMenu},
        {PlayProtocolAction, Texts::PlaceProtocolWindow},
        {StopProtocolAction, Texts::PlaceProtocolWindow},
        {CopyProtocolLatexAction, Texts::PlaceProtocolWindow},
        {SaveProtocolAction, Texts::PlaceProtocolWindow},
        {InvariantsAction, Texts::PlacePictureMenu},
        {UnitSquareAction, Texts::PlacePictureMenu},
        {HorizonAction, Texts::PlacePictureMenu},
        {LabelsAction, Texts::PlacePictureMenu},
        {SavePictureAction, Texts::PlacePictureMenu},
        {CopyPictureAction, Texts::PlacePictureMenu},
        {SaveAnimationAction, Texts::PlacePictureMenu},
        {CopyMatrixAction, Texts::PlaceMatrixFieldMenu},
        {CopyMatrixLatexAction, Texts::PlaceMatrixFieldMenu},
        {LanguageAction, Texts::PlacePictureMenu},
        {HelpAction, Texts::PlaceWindowAndPictureMenu},
        {AboutAction, Texts::PlaceHelpWindowAndPictureMenu},
        {ExplainAction, Texts::PlaceFocusedControl},
        {ContextMenuAction, Texts::PlaceFocusedControl},
    };
}

// Captions and shortcuts are read from the actions themselves, so the list follows a changed key
// or language once the text is made again.
QString TForm1::HelpText() const
{
    QStringList items;
    for (const THelpItem& item : HelpItems()) {
        if (item.Action == nullptr)
            continue;
        // Every key of an action, as "Повторить" has two.
        QStringList keys;
        for (const QKeySequence& key : item.Action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        // Redo's two keys give "Ctrl+Shift+Z, Ctrl+Y" where keys are written that way; an action
        // without keys gives an empty string, which chooses the wording without a shortcut.
        const QString shortcut = keys.join(QStringLiteral(", "));
        // The values go into one arg call, which fills all places in a single pass, so a percent
        // sign within a caption is not taken for a place.
        items
            << (shortcut.isEmpty()
                    ? Tr(Texts::HelpItemWithoutShortcut).arg(CaptionOf(*item.Action), Tr(item.Place))
                    : Tr(Texts::HelpItemWithShortcut).arg(CaptionOf(*item.Action), shortcut, Tr(item.Place)));
    }
    // A blank line parts the sections. The keys' title, introduction, items and closing note are
    // joined by single line breaks first, so that they stay together as one section.
    const QStringList sections = {
        Tr(Texts::HelpIntro),
        Tr(Texts::HelpCommands),
        Tr(Texts::HelpMatrix),
        Tr(PairsTexts::HelpPointPairs),
        Tr(TaskTexts::HelpTasks),
        Tr(SaveTaskTexts::HelpSaveTask),
        Tr(Texts::HelpFigureFile),
        QStringList{Tr(Texts::HelpKeysTitle), Tr(Texts::HelpKeys), items.join(u'\n'),
                    Tr(Texts::HelpFieldMenu)}
            .join(u'\n'),
        Tr(Texts::HelpFiles),
    };
    return sections.join(QStringLiteral("\n\n"));
}

QString TForm1::AboutText() const
{
    // The version is filled in before the licence is appended, so arg never searches the licence
    // for places. The version's length is passed along, so its data needs no terminating zero.
    return Tr(Texts::AboutText)
               .arg(QString::fromUtf8(AffinelabVersion.data(),
                                      static_cast<qsizetype>(AffinelabVersion.size()))) +
           QString::fromUtf8(LicenceText);
}

// The window is made at the first opening, as a child of the form, and kept for later ones.
void TForm1::HelpClick()
{
    if (HelpWindow == nullptr) {
        HelpWindow = new TextWindow(QString(), this);
        QPushButton* about = HelpWindow->AddButton(QString());
        // The button triggers the action instead of calling AboutClick, so it takes the same way
        // as the menu item.
        connect(about, &QPushButton::clicked, AboutAction, &QAction::trigger);
        // After the actions, which name themselves first in a new language.
        Retranslated(HelpWindow, [this, about] {
            // The first opening gets its title, button caption and text from here alone.
            HelpWindow->SetTitle(Tr(Texts::HelpCaption));
            about->setText(Tr(Texts::AboutCaption));
            HelpWindow->SetText(HelpText());
        });
    } else {
        // Written at each opening, so that it names the shortcuts as they are.
        HelpWindow->SetText(HelpText());
    }
    HelpWindow->ShowAndFocus();
}

void TForm1::AboutClick()
{
    if (AboutWindow == nullptr) {
        AboutWindow = new TextWindow(QString(), this);
        // The text depends only on the version, the licence and the language, so unlike the help
        // it is not written again at each opening.
        Retranslated(AboutWindow, [this] {
            AboutWindow->SetTitle(Tr(Texts::AboutCaption));
            AboutWindow->SetText(AboutText());
        });
    }
    AboutWindow->ShowAndFocus();
}
