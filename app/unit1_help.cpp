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
#include "app/unit1.h"
#include "app/version.h"

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// An action's caption as a menu shows it, without its mnemonic.
QString CaptionOf(const QAction& action)
{
    QString caption = action.text();
    return caption.remove(u'&');
}

}  // namespace

void TForm1::CreateHelpActions()
{
    HelpAction = WindowAction(Texts::HelpCaption, {QKeySequence(Qt::Key_F1)}, &TForm1::HelpClick);
    AboutAction = WindowAction(Texts::AboutCaption, {}, &TForm1::AboutClick);
}

std::vector<THelpItem> TForm1::HelpItems() const
{
    // An item not made (null) is left out.
    return {
        {OpenAction, Texts::PlaceOpenButton},
        {UndoAction, Texts::PlacePictureMenu},
        {RedoAction, Texts::PlacePictureMenu},
        {ProtocolAction, Texts::PlacePictureMenu},
        {PointPairsAction, Texts::PlacePictureMenu},
        {SaveLessonAction, Texts::PlacePictureMenu},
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
        {HelpAction, Texts::PlaceWindowAndPictureMenu},
        {AboutAction, Texts::PlaceHelpWindowAndPictureMenu},
        {ExplainAction, Texts::PlaceFocusedControl},
        {ContextMenuAction, Texts::PlaceFocusedControl},
    };
}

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
        const QString shortcut = keys.join(QStringLiteral(", "));
        items << (shortcut.isEmpty()
                      ? Utf8(Texts::HelpItemWithoutShortcut).arg(CaptionOf(*item.Action), Utf8(item.Place))
                      : Utf8(Texts::HelpItemWithShortcut)
                            .arg(CaptionOf(*item.Action), shortcut, Utf8(item.Place)));
    }
    const QStringList sections = {
        Utf8(Texts::HelpIntro),
        Utf8(Texts::HelpCommands),
        Utf8(Texts::HelpMatrix),
        Utf8(PairsTexts::HelpPointPairs),
        Utf8(Texts::HelpFigureFile),
        QStringList{Utf8(Texts::HelpKeysTitle), Utf8(Texts::HelpKeys), items.join(u'\n'),
                    Utf8(Texts::HelpFieldMenu)}
            .join(u'\n'),
        Utf8(Texts::HelpFiles),
    };
    return sections.join(QStringLiteral("\n\n"));
}

QString TForm1::AboutText() const
{
    return Utf8(Texts::AboutText)
               .arg(QString::fromUtf8(AffinelabVersion.data(),
                                      static_cast<qsizetype>(AffinelabVersion.size()))) +
           Utf8(LicenceText);
}

void TForm1::HelpClick()
{
    if (HelpWindow == nullptr) {
        HelpWindow = new TextWindow(Utf8(Texts::HelpCaption), this);
        QPushButton* about = HelpWindow->AddButton(Utf8(Texts::AboutCaption));
        connect(about, &QPushButton::clicked, AboutAction, &QAction::trigger);
    }
    // Written at each opening, so that it names the shortcuts as they are.
    HelpWindow->SetText(HelpText());
    HelpWindow->ShowAndFocus();
}

void TForm1::AboutClick()
{
    if (AboutWindow == nullptr) {
        AboutWindow = new TextWindow(Utf8(Texts::AboutCaption), this);
        AboutWindow->SetText(AboutText());
    }
    AboutWindow->ShowAndFocus();
}
