// The creation of the window's controls: the designed layout, the tab order
// and the docking on resize.
#include "app/unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/application_setup.h"
#include "app/controls/error_report.h"
#include "app/controls/glyph_button.h"
#include "app/controls/open_dialog.h"
#include "app/controls/option_group.h"
#include "app/controls/spin_field.h"
#include "app/controls/string_grid.h"
#include "app/controls/text_window.h"
#include "app/form1_texts.h"
#include "app/paint_box.h"
#include "app/protocol_window.h"
#include "app/translated_text.h"
#include "geometry/model.h"

namespace {

// The current cell's highlight: white on it reads at 6.6:1.
const QColor SelectedCellColor(31, 95, 153);

constexpr int DesignedClientWidth = 861;
constexpr int DesignedClientHeight = 613;
constexpr int BottomPanelHeight = 125;
constexpr int RightPanelWidth = 182;
constexpr int RightPanelHeight = DesignedClientHeight - BottomPanelHeight;
constexpr QPoint DesignedPosition(192, 107);

// The smallest client area that shows every control whole: the bottom panel
// holds controls across the whole designed width, the right panel down its
// whole designed height. The picture has nothing of its own to give up: its
// width is what the bottom panel needs beside the right panel, its height the
// right panel's.
constexpr QSize MinimumClientSize(std::max(DesignedClientWidth, RightPanelWidth),
                                  RightPanelHeight + BottomPanelHeight);

QFont WindowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont SpinFont(int pixelSize)
{
    QFont font = WindowFont();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QFrame* MakePanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    Retranslated(panel, [panel, name] { panel->setAccessibleName(Tr(name)); });
    return panel;
}

// A screen's size in Qt's device-independent pixels is rounded to whole
// ones; at a fractional scale that may be half a pixel more than the screen
// has (1024 pixels at 1.5 give 683). The size here is whole screen pixels.
QSize WithinScreenPixels(const QSize& size, qreal ratio)
{
    if (ratio == std::floor(ratio))
        return size;
    const auto whole = [ratio](int length) {
        return static_cast<int>(std::floor(std::floor((length - 0.5) * ratio) / ratio));
    };
    return {whole(size.width()), whole(size.height())};
}

// The screen's available area in whole screen pixels.
QRect AvailableArea(const QScreen& screen)
{
    const QRect area = screen.availableGeometry();
    return {area.topLeft(), WithinScreenPixels(area.size(), screen.devicePixelRatio())};
}

// A scroll area exactly around a panel: no frame, no place in the keyboard
// order, a scroll bar only in the one direction the panel may lack room in.
QScrollArea* MakeScroller(QWidget* parent, QWidget* panel, Qt::Orientation direction)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(direction == Qt::Horizontal ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(direction == Qt::Vertical ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
    area->setWidget(panel);
    return area;
}

QLabel* MakeLabel(QWidget* parent, const char* caption, int left, int top)
{
    auto* label = new QLabel(parent);
    label->move(left, top);
    Retranslated(label, [label, caption] {
        label->setText(Tr(caption));
        label->adjustSize();  // sized to its text
    });
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, int left, int top, int width, int height, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(left, top, width, height);
    Retranslated(edit, [edit, name] { edit->setAccessibleName(Tr(name)); });
    return edit;
}

// The options' texts at the window's 11 pixels, set a little narrower so that
// the longest ("Относ-но вершины") stays whole beside its indicator in the
// designed 121-pixel group.
void NarrowOptionTexts(OptionGroup* group)
{
    QFont font = WindowFont();
    font.setStretch(90);
    for (int i = 0; i < group->Count(); ++i)
        group->Button(i)->setFont(font);
}

// A button with a caption.
GlyphButton* MakeButton(QWidget* parent, const char* caption)
{
    auto* button = new GlyphButton(parent);
    Retranslated(button, [button, caption] { button->setText(Tr(caption)); });
    return button;
}

// A caption-less arrow button, named and explained for the keyboard and screen readers.
GlyphButton* MakeArrow(QWidget* parent, GlyphButton::Glyph glyph, const QRect& geometry, const char* name)
{
    auto* button = new GlyphButton(QString(), parent);
    button->SetGlyph(glyph);
    button->setGeometry(geometry);
    Retranslated(button, [button, name] {
        button->setAccessibleName(Tr(name));
        button->setToolTip(Tr(name));
    });
    return button;
}

// A spin field in bold at the given pixel height, named after its label.
SpinField* MakeSpin(QWidget* parent, const QRect& geometry, int fontPixels, const char* label,
                    const char* upName, const char* downName)
{
    auto* field = new SpinField(parent);
    field->setGeometry(geometry);
    field->setFont(SpinFont(fontPixels));
    Retranslated(field, [field, label, upName, downName] {
        field->setAccessibleName(Tr(label));
        field->SetArrowAccessibleNames(Tr(upName), Tr(downName));
        field->SetLimitWords(Tr(Texts::FirstValue), Tr(Texts::LastValue));
    });
    return field;
}

QList<const char*> AxisItems()
{
    return {Texts::AlongX, Texts::AlongY, Texts::AlongOP, Texts::AlongEdge};
}

// A group of options with its caption and items in the language chosen.
OptionGroup* MakeOptionGroup(QWidget* parent, const char* caption, const QList<const char*>& items)
{
    auto* group = new OptionGroup(QString(), QStringList(items.size(), QString()), parent);
    Retranslated(group, [group, caption, items] {
        group->setTitle(Tr(caption));
        for (qsizetype i = 0; i < items.size(); ++i)
            group->Button(static_cast<int>(i))->setText(Tr(items[i]));
    });
    return group;
}

// The window that UpdateAll's display steps reach.
TForm1* ShowingTheModel = nullptr;

}  // namespace

TForm1* TForm1::ModelWindow()
{
    return ShowingTheModel;
}

TForm1::TForm1(QWidget* parent, std::string startFigure)
    : QWidget(parent),
      startFigure_(std::move(startFigure))
{
    // From here on UpdateAll's display steps reach this window, the start-up
    // load among them.
    ShowingTheModel = this;
    Retranslated(this, [this] { setWindowTitle(Tr(Texts::FormCaption)); });
    // Set on the window too, so that a desktop's palettes for single kinds
    // of control (buttons, fields) cannot reach the designed colours.
    setPalette(DesignedPalette());
    setFont(WindowFont());
    CreateControls();
    WireEvents();
    FitToScreen(QMargins());
    CreateDesktopActions();
    CreateHelpActions();
    CreateExplanations();
    // The state the window starts in, which stays the first state when the
    // start-up figure cannot be read.
    FollowHistory(Steps.StartHere(), std::nullopt);
    Handle([this] { FormCreate(); });
    AddMatrixFieldMenus();
    LeaveUndoKeysToFields();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The windows that belong to this one (the protocol, "Справка", "О
    // программе") close with it, as the program ends with it.
    if (ProtocolWindow != nullptr)
        ProtocolWindow->close();
    for (TextWindow* window : {HelpWindow, AboutWindow})
        if (window != nullptr)
            window->close();
    QWidget::closeEvent(event);
}

TForm1::~TForm1()
{
    // The model outlives the window: it must not call back into a destroyed one.
    if (ShowingTheModel == this)
        ShowingTheModel = nullptr;
    SetDisplaySteps(nullptr, nullptr);
    // Nor may the application: the focus moves while the controls are destroyed.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The protocol's list reads History, which goes before the children do.
    delete ProtocolWindow;
    // A motion's watch on the application's input calls into the window.
    if (inputWatch_ != nullptr)
        qApp->removeEventFilter(inputWatch_);
}

void TForm1::CreateControls()
{
    PaintBox1 = new TPaintBox(this);
    PaintBox1->setGeometry(0, 0, 679, 488);
    Retranslated(PaintBox1, [this] { PaintBox1->setAccessibleName(Tr(Texts::PaintBox1Name)); });

    Panel1 = MakePanel(this, Texts::Panel1Name);
    Panel1->resize(RightPanelWidth, RightPanelHeight);
    Panel1Scroll = MakeScroller(this, Panel1, Qt::Vertical);
    Panel1Scroll->setGeometry(679, 0, RightPanelWidth, RightPanelHeight);
    V = MakePanel(this, Texts::VName);
    V->resize(DesignedClientWidth, BottomPanelHeight);
    VScroll = MakeScroller(this, V, Qt::Horizontal);
    VScroll->setGeometry(0, RightPanelHeight, DesignedClientWidth, BottomPanelHeight);

    // Right panel.
    Label1 = MakeLabel(Panel1, Texts::Label1Caption, 8, 8);
    SG = new StringGrid(Panel1);
    SG->setGeometry(0, 32, 180, 289);
    Retranslated(SG, [this] { SG->setAccessibleName(Tr(Texts::Label1Caption)); });
    // The current cell's white text on a highlight dark enough to read it
    // (at least 4.5:1); Fusion's own gives 3.7:1.
    QPalette cells = SG->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        cells.setColor(group, QPalette::Highlight, SelectedCellColor);
    SG->setPalette(cells);
    BitBtn1 = MakeButton(Panel1, Texts::BitBtn1Caption);
    BitBtn1->setGeometry(8, 328, 81, 25);
    BitBtn1->SetCaptionColor(QColor(0, 0, 128));
    BitBtn2 = MakeButton(Panel1, Texts::BitBtn2Caption);
    BitBtn2->setGeometry(96, 328, 81, 25);
    BitBtn2->SetCaptionColor(QColor(0, 128, 0));
    BitBtn3 = MakeButton(Panel1, Texts::BitBtn3Caption);
    BitBtn3->setGeometry(22, 448, 145, 33);
    BitBtn3->SetCaptionColor(QColor(255, 0, 0));

    // Bottom panel.
    const auto arrowPair = [this](GlyphButton*& left, GlyphButton*& right, int leftX, int rightX, int top,
                                  const char* leftName, const char* rightName) {
        left = MakeArrow(V, GlyphButton::Glyph::LeftArrow, QRect(leftX, top, 49, 25), leftName);
        right = MakeArrow(V, GlyphButton::Glyph::RightArrow, QRect(rightX, top, 49, 25), rightName);
    };

    RadioGroup1 = MakeOptionGroup(V, Texts::RadioGroup1Caption, AxisItems());
    RadioGroup1->setGeometry(8, 8, 113, 81);
    arrowPair(BitBtn4, BitBtn5, 8, 72, 95, Texts::BitBtn4Name, Texts::BitBtn5Name);

    GroupBox1 = new QGroupBox(V);
    Retranslated(GroupBox1, [this] { GroupBox1->setTitle(Tr(Texts::GroupBox1Caption)); });
    GroupBox1->setGeometry(680, 8, 169, 49);
    Label2 = MakeLabel(GroupBox1, Texts::Label2Caption, 8, 19);
    Edit1 = MakeEdit(GroupBox1, 23, 17, 50, 21, Texts::Edit1Name);
    Label4 = MakeLabel(GroupBox1, Texts::Label4Caption, 80, 19);
    Edit2 = MakeEdit(GroupBox1, 95, 17, 50, 21, Texts::Edit2Name);
    // No buddies: a screen reader would name each field by its label, "X="
    // or "Y=", instead of by its accessible name.

    Label3 = MakeLabel(V, Texts::Label3Caption, 683, 61);
    SE1 = MakeSpin(V, QRect(681, 80, 48, 30), 16, Texts::Label3Caption, Texts::SE1UpName, Texts::SE1DownName);
    SE2 = MakeSpin(V, QRect(745, 80, 48, 30), 16, Texts::Label5Caption, Texts::SE2UpName, Texts::SE2DownName);
    Label5 = MakeLabel(V, Texts::Label5Caption, 745, 61);
    Label3->setBuddy(SE1);
    Label5->setBuddy(SE2);

    RadioGroup2 = MakeOptionGroup(V, Texts::RadioGroup2Caption, AxisItems());
    RadioGroup2->setGeometry(128, 8, 121, 81);
    arrowPair(BitBtn6, BitBtn7, 132, 196, 95, Texts::BitBtn6Name, Texts::BitBtn7Name);

    RadioGroup3 = MakeOptionGroup(V, Texts::RadioGroup3Caption, AxisItems());
    RadioGroup3->setGeometry(256, 8, 121, 81);
    arrowPair(BitBtn8, BitBtn9, 260, 324, 95, Texts::BitBtn8Name, Texts::BitBtn9Name);

    RadioGroup4 = MakeOptionGroup(V, Texts::RadioGroup4Caption,
                                  {Texts::MirrorX, Texts::MirrorVertex, Texts::MirrorOP, Texts::MirrorEdge});
    RadioGroup4->setGeometry(385, 9, 121, 81);
    arrowPair(BitBtn10, BitBtn11, 389, 453, 95, Texts::BitBtn10Name, Texts::BitBtn11Name);
    Retranslated(V, [this] {
        BitBtn10->setAccessibleDescription(Tr(Texts::BitBtn10Description));
        BitBtn11->setAccessibleDescription(Tr(Texts::BitBtn11Description));
    });

    SE3 = MakeSpin(V, QRect(809, 80, 48, 26), 13, Texts::Label6Caption, Texts::SE3UpName, Texts::SE3DownName);
    Label6 = MakeLabel(V, Texts::Label6Caption, 809, 61);
    Label6->setBuddy(SE3);

    RadioGroup5 = MakeOptionGroup(V, Texts::RadioGroup5Caption,
                                  {Texts::AroundOrigin, Texts::AroundP, Texts::AroundVertex});
    RadioGroup5->setGeometry(521, 9, 121, 81);
    arrowPair(BitBtn12, BitBtn13, 525, 589, 92, Texts::BitBtn12Name, Texts::BitBtn13Name);

    // Designed values the start-up later replaces.
    SE1->SetMinValue(0);
    SE1->SetMaxValue(0);
    SE1->SetValue(0);
    SE2->SetMinValue(0);
    SE2->SetMaxValue(0);
    SE2->SetValue(0);
    SE3->SetMinValue(-95);
    SE3->SetMaxValue(120);
    SE3->SetIncrement(5);
    SE3->SetValue(15);

    for (OptionGroup* group : {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4, RadioGroup5})
        NarrowOptionTexts(group);

    OpenDialog1 = new OpenDialog(QString(), this);
    Retranslated(this, [this] { OpenDialog1->SetFilter(Tr(Texts::OpenDialogFilter)); });
}

void TForm1::WireEvents()
{
    // Every handler is entered through Handle, so no error unwinds through Qt.
    const auto click = [this](GlyphButton* button, void (TForm1::*handler)(QObject*)) {
        connect(button, &GlyphButton::clicked, this,
                [this, button, handler] { Handle([&] { (this->*handler)(button); }); });
    };
    click(BitBtn1, &TForm1::BitBtn1Click);
    click(BitBtn2, &TForm1::BitBtn2Click);
    click(BitBtn3, &TForm1::BitBtn3Click);
    click(BitBtn4, &TForm1::BitBtn4Click);
    click(BitBtn5, &TForm1::BitBtn4Click);
    click(BitBtn6, &TForm1::BitBtn6Click);
    click(BitBtn7, &TForm1::BitBtn6Click);
    click(BitBtn8, &TForm1::BitBtn8Click);
    click(BitBtn9, &TForm1::BitBtn8Click);
    click(BitBtn10, &TForm1::BitBtn10Click);
    click(BitBtn11, &TForm1::BitBtn10Click);
    click(BitBtn12, &TForm1::BitBtn12Click);
    click(BitBtn13, &TForm1::BitBtn12Click);
    for (SpinField* field : {SE1, SE2, SE3})
        connect(field, &SpinField::Changed, this, [this, field] { Handle([&] { SE1Change(field); }); });

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { ShowFocusedControl(now); });

    PaintBox1->SetPaintHandler(
        [this](QPainter& painter, bool fullRefresh) { PaintBox1Paint(painter, fullRefresh); });
}

void TForm1::SetTabOrder()
{
    // The designed keyboard order: the right panel first, the matrix fields
    // after its buttons, then the bottom panel from left to right, then the
    // picture. Tab enters an option group at its selected item.
    QList<QWidget*> order = {SG, BitBtn1, BitBtn2, BitBtn3};
    for (QLineEdit* field : MatrixEdits)
        order << field;
    const auto group = [&order](OptionGroup* options) {
        for (int i = 0; i < options->Count(); ++i)
            order << options->Button(i);
    };
    group(RadioGroup1);
    order << BitBtn4 << BitBtn5 << Edit1 << Edit2 << SE1 << SE2;
    group(RadioGroup2);
    order << BitBtn6 << BitBtn7;
    group(RadioGroup3);
    order << BitBtn8 << BitBtn9;
    group(RadioGroup4);
    order << BitBtn10 << BitBtn11 << SE3;
    group(RadioGroup5);
    order << BitBtn12 << BitBtn13;
    // The picture last, for its context menu and what it shows in words.
    order << PaintBox1;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The window opens with the focus on the first of them, as designed: the
    // picture, created first, would otherwise come first after the window.
    SG->setFocus(Qt::OtherFocusReason);
}

void TForm1::FitToScreen(const QMargins& frame)
{
    // The client area and the window's frame within the available area.
    const QRect available = AvailableArea(*screen());
    const QSize room = available.size().shrunkBy(frame);
    setMinimumSize(MinimumClientSize.boundedTo(room));
    // Narrower than designed, the bottom panel scrolls, its scroll bar under
    // it; the window is that much higher where the screen has room.
    const int width = std::min(DesignedClientWidth, room.width());
    const int bar = width < DesignedClientWidth ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const int height = std::min(DesignedClientHeight + bar, room.height());
    resize(width, height);
    // The position is the frame's.
    const QSize outer = QSize(width, height).grownBy(frame);
    move(std::max(available.left(), std::min(DesignedPosition.x(), available.right() + 1 - outer.width())),
         std::max(available.top(), std::min(DesignedPosition.y(), available.bottom() + 1 - outer.height())));
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The frame's size is known once the window exists on the screen.
    if (!frameFitted_ && windowHandle() != nullptr) {
        frameFitted_ = true;
        const QMargins frame = windowHandle()->frameMargins();
        if (!frame.isNull() && !AvailableArea(*screen()).contains(geometry().marginsAdded(frame)))
            FitToScreen(frame);
    }
}

void TForm1::ShowFocusedControl(QWidget* control)
{
    // The whole control, not only a field's text cursor, which is all that
    // QScrollArea::ensureWidgetVisible shows of a field.
    for (QScrollArea* area : {Panel1Scroll, VScroll}) {
        if (control == nullptr || !area->widget()->isAncestorOf(control))
            continue;
        const QPoint centre = control->mapTo(area->widget(), control->rect().center());
        area->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1, control->height() / 2 + 1);
    }
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // The bottom panel keeps its height and follows the width, the right panel
    // keeps its width and follows the height, the drawing area takes the rest.
    // A panel never shrinks below its designed size: where the window is
    // smaller, it scrolls, and its scroll bar takes room beside it.
    const int width = event->size().width();
    const int height = event->size().height();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int bottomHeight = BottomPanelHeight + (width < DesignedClientWidth ? bar : 0);
    const int top = std::max(0, height - bottomHeight);
    const int rightWidth = RightPanelWidth + (top < RightPanelHeight ? bar : 0);
    const int left = std::max(0, width - rightWidth);
    V->resize(std::max(width, DesignedClientWidth), BottomPanelHeight);
    VScroll->setGeometry(0, top, width, bottomHeight);
    Panel1->resize(RightPanelWidth, std::max(top, RightPanelHeight));
    Panel1Scroll->setGeometry(left, 0, rightWidth, top);
    PaintBox1->setGeometry(0, 0, left, top);
    QWidget::resizeEvent(event);
}
