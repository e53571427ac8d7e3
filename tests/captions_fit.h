#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtTest>

#include "app/controls/glyph_button.h"
#include "app/controls/option_group.h"
#include "app/unit1.h"

// Whether a group box's title is drawn whole inside the box.
inline bool GroupCaptionFits(QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    return box->rect().contains(label) && label.width() >= box->fontMetrics().horizontalAdvance(box->title());
}

// The captions of the panel's buttons, the command groups' titles and their
// options, and the panel's group title, each within its control, in the
// language the window shows. A caller checks QTest::currentTestFailed().
inline void VerifyCaptionsFit(const TForm1& f)
{
    for (GlyphButton* button : {f.BitBtn1, f.BitBtn2, f.BitBtn3})
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                 qPrintable(button->text()));
    for (OptionGroup* group : {f.RadioGroup1, f.RadioGroup2, f.RadioGroup3, f.RadioGroup4, f.RadioGroup5}) {
        QVERIFY2(GroupCaptionFits(group), qPrintable(group->title()));
        for (int i = 0; i < group->Count(); ++i) {
            QRadioButton* button = group->Button(i);
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
            QVERIFY2(group->contentsRect().contains(button->geometry()), qPrintable(button->text()));
        }
    }
    QVERIFY2(GroupCaptionFits(f.GroupBox1), qPrintable(f.GroupBox1->title()));
}
