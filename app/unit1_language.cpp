// The window's language: the picture menu's "Язык" with each language named
// in itself, and the words the window makes from the model, made again in
// the language chosen.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>

#include "app/controls/announcer.h"
#include "app/controls/field_mark.h"
#include "app/controls/string_grid.h"
#include "app/form1_texts.h"
#include "app/language.h"
#include "app/paint_box.h"
#include "app/translated_text.h"
#include "app/unit1.h"

void TForm1::CreateLanguageActions()
{
    LanguageMenu = new QMenu(this);
    auto* languages = new QActionGroup(LanguageMenu);
    for (const TLanguageName& name : LanguageNames) {
        QAction* item = LanguageMenu->addAction(
            QString::fromUtf8(name.OwnName.data(), static_cast<qsizetype>(name.OwnName.size())));
        item->setCheckable(true);
        item->setData(static_cast<int>(name.Language));
        languages->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, language = name.Language] { Handle([language] { SetLanguage(*qApp, language); }); });
    }
    LanguageAction = LanguageMenu->menuAction();
    Retranslated(this, [this, languages] {
        LanguageMenu->setTitle(Tr(Texts::LanguageCaption));
        for (QAction* item : languages->actions())
            item->setChecked(static_cast<TLanguage>(item->data().toInt()) == CurrentLanguage(*qApp));
    });
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // What the window has made from the model in words is made again;
        // the controls' own texts follow, each set by its own setter.
        describedMatrix_.reset();
        DescribeMatrixPanel();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                QLineEdit& field = *MatrixEdits[3 * r + c];
                if (IsFieldMarked(field))
                    RewordFieldMark(field, Tr(Texts::NotANumber), ExactValueDescription(r, c));
                else
                    field.setAccessibleDescription(ExactValueDescription(r, c));
            }
        SG->Refresh();
        DrawFigure();
    }
    QWidget::changeEvent(event);
}
