/*
 * Lets the user type or pick point pairs and turns the cells' texts into numbers only when
 * ReadPairs is called. The choice of map sets the number of rows through SetPairCount, which also
 * puts a cell in each place, so the other methods can use the cells of the current pairs without a
 * null check. The vertices and apply buttons only send signals for the owner to answer, while
 * copying the system is done here. ReadPairs marks refused cells and the itemChanged handler
 * clears a mark once the text differs. The message is kept as a function, so that Retranslate can
 * make its words again.
 */
#include "app/point_pairs_window.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "app/controls/announcer.h"
#include "app/point_pairs_texts.h"
#include "app/translated_text.h"
#include "geometry/format_number.h"
#include "geometry/number_text.h"

namespace {

// A marked cell keeps the text it was refused with, so that the mark goes
// when the text changes and not when the mark itself is set.
constexpr int MarkRole = Qt::UserRole + 1;
// The order of the columns is a rule shared by the code below: 0 and 1 are the source point, 2 and
// 3 the target. FillSource and FillTarget pass the first column of their half.
constexpr int Columns = 4;

// Takes a column from 0 to 3, unchecked. The translation is looked up at each call, so the caption
// follows the language chosen now.
QString ColumnCaption(int column)
{
    static const char* const captions[Columns] = {PairsTexts::ColumnX, PairsTexts::ColumnY,
                                                  PairsTexts::ColumnTargetX, PairsTexts::ColumnTargetY};
    return Tr(captions[column]);
}

// A cell names itself for screen readers: its pair, its column and its text.
class TPairCell : public QTableWidgetItem {
public:
    QVariant data(int role) const override
    {
        // Made when asked for, so it is never stale after an edit or a change of language. The
        // caption and the text go in by one arg call: a typed "%2" is then shown as typed and not
        // taken for a place to fill.
        if (role == Qt::AccessibleTextRole)
            return Tr(PairsTexts::CellName).arg(row() + 1).arg(ColumnCaption(column()), text());
        return QTableWidgetItem::data(role);
    }
    // The table clones its prototype when it has to make an item itself; without this override
    // such a cell would be a plain item with no name of its own.
    QTableWidgetItem* clone() const override { return new TPairCell(*this); }
};

// The red frame of a refused cell, two pixels wide, as the matrix fields have it.
class TMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The editor is named as its cell, for screen readers.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The text is left out, as the editor shows it itself. The empty %3 would leave a space at
        // the end, which trimmed removes: "Пара 1, x:".
        if (editor != nullptr)
            editor->setAccessibleName(Tr(PairsTexts::CellName)
                                          .arg(index.row() + 1)
                                          .arg(ColumnCaption(index.column()), QString())
                                          .trimmed());
        return editor;
    }

    // The usual cell is drawn first and the frame over it, so that neither the background nor the
    // selection hides the mark.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(MarkRole).isValid())
            return;
        // The painter is shared with the cells drawn after this one, so its pen and brush have to
        // be put back.
        painter->save();
        painter->setPen(QPen(QColor(255, 0, 0), 2));
        painter->setBrush(Qt::NoBrush);
        // A pen two pixels wide reaches one pixel to each side of its line, so the line is moved
        // in by one. In a cell 100 wide it runs from 1 to 99 and the paint covers 0 to 2 and 98 to
        // 100, inside the cell.
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

// Coordinates filled in by code become text here. The table keeps no number beside the text, so
// ReadPairs later parses this same text.
QString CellText(double v)
{
    return QString::fromStdString(ExactNumberText(v));
}

}  // namespace

TPointPairsWindow::TPointPairsWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    // Only the main window keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    table_ = new QTableWidget(3, Columns, this);
    // The table takes ownership of the prototype.
    table_->setItemPrototype(new TPairCell);
    table_->setItemDelegate(new TMarkDelegate(table_));
    // Other usual triggers are left out, so that typing on a selected cell does not start an edit
    // and replace its text.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tab leaves the table for the next control in the tab order set below; the arrow keys still
    // move between cells.
    table_->setTabKeyNavigation(false);
    // This signal comes for a change of any role, the mark's own included, hence the comparison of
    // texts. A cell refused as "abc" keeps its mark when the mark or its description is set, and
    // loses it when the text becomes "2".
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        const QVariant refused = item->data(MarkRole);
        if (refused.isValid() && refused.toString() != item->text())
            Mark(*item, false);
    });

    affine_ = new QRadioButton(this);
    projective_ = new QRadioButton(this);
    affine_->setChecked(true);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(affine_);
    kinds->addButton(projective_);
    // The two buttons exclude each other, so listening to one covers both directions. The button
    // is already in its new state when the signal comes, so PairCount agrees with the count passed
    // here.
    connect(projective_, &QRadioButton::toggled, this, [this](bool on) { SetPairCount(on ? 4 : 3); });

    vertices_ = new QPushButton(this);
    apply_ = new QPushButton(this);
    copySystem_ = new QPushButton(this);
    for (QPushButton* button : {vertices_, apply_, copySystem_})
        button->setAutoDefault(false);
    connect(vertices_, &QPushButton::clicked, this, &TPointPairsWindow::VerticesWanted);
    connect(apply_, &QPushButton::clicked, this, &TPointPairsWindow::ApplyWanted);
    // When a cell is refused, ReadPairs has already marked it and said so, and the clipboard keeps
    // what it had.
    connect(copySystem_, &QPushButton::clicked, this, [this] {
        if (const auto pairs = ReadPairs()) {
            QGuiApplication::clipboard()->setText(QString::fromStdString(PairsSystemLatexText(*pairs)));
            announcer_->Say(Tr(PairsTexts::SystemCopied));
        }
    });

    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // In the tab order; reached by Tab only while it says something (Say).
    message_->setFocusPolicy(Qt::TabFocus);
    announcer_ = new Announcer(this);

    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(affine_);
    kindRow->addWidget(projective_);
    kindRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(vertices_);
    buttons->addStretch();
    buttons->addWidget(apply_);
    buttons->addWidget(copySystem_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kindRow);
    layout->addWidget(table_);
    layout->addWidget(message_);
    layout->addLayout(buttons);

    setTabOrder(affine_, projective_);
    setTabOrder(projective_, table_);
    setTabOrder(table_, message_);
    setTabOrder(message_, vertices_);
    setTabOrder(vertices_, apply_);
    setTabOrder(apply_, copySystem_);

    // Has to come after the buttons, the message line and the announcer are made, as it uses them
    // all. It also gives the first three rows their cells, which the constructor of the table
    // leaves empty.
    SetPairCount(3);
    // Every text again at a change of the language, the line under the table
    // and the marked cells' included.
    Retranslated(this, [this] { Retranslate(); });
    // F2 edits the current cell: the first, until another is chosen.
    table_->setCurrentCell(0, 0);
    // Room for four pairs and no more, so that the window covers little of the picture.
    table_->setFixedHeight(4 * table_->verticalHeader()->defaultSectionSize() +
                           table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth());
    // At least 380 pixels wide, even when the texts of the language would fit in less.
    resize(std::max(layout->sizeHint().width(), 380), layout->sizeHint().height());
}

int TPointPairsWindow::PairCount() const
{
    return projective_->isChecked() ? 4 : 3;
}

// Going from four pairs to three deletes the fourth row with its texts, and going back brings an
// empty one; the first three rows keep theirs. The message is cleared, as it may speak of a pair
// that is gone.
void TPointPairsWindow::SetPairCount(int count)
{
    table_->setRowCount(count);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < Columns; ++c)
            if (table_->item(r, c) == nullptr)
                table_->setItem(r, c, new TPairCell);
    NameVerticesButton();
    // The count itself is unchanged, but the number needed is not: a triangle enables the button
    // for three pairs and disables it for four.
    SetVertexCount(vertexCount_);
    Say(QString());
}

// Called for a change of the pair count and for a change of language, since the button's texts
// depend on both.
void TPointPairsWindow::NameVerticesButton()
{
    const int count = PairCount();
    vertices_->setText(Tr(count == 4 ? PairsTexts::Vertices4 : PairsTexts::Vertices3));
    vertices_->setAccessibleName(vertices_->text());
    vertices_->setToolTip(Tr(PairsTexts::VerticesHelp).arg(count));
}

void TPointPairsWindow::Retranslate()
{
    setWindowTitle(Tr(PairsTexts::Title));
    table_->setHorizontalHeaderLabels(
        {ColumnCaption(0), ColumnCaption(1), ColumnCaption(2), ColumnCaption(3)});
    table_->setAccessibleName(Tr(PairsTexts::TableName));
    table_->setToolTip(Tr(PairsTexts::TableHelp));
    affine_->setText(Tr(PairsTexts::Affine));
    projective_->setText(Tr(PairsTexts::Projective));
    affine_->setToolTip(Tr(PairsTexts::AffineHelp));
    projective_->setToolTip(Tr(PairsTexts::ProjectiveHelp));
    affine_->setAccessibleName(affine_->text());
    projective_->setAccessibleName(projective_->text());
    NameVerticesButton();
    apply_->setText(Tr(PairsTexts::Apply));
    copySystem_->setText(Tr(PairsTexts::CopySystem));
    apply_->setToolTip(Tr(PairsTexts::ApplyHelp));
    copySystem_->setToolTip(Tr(PairsTexts::CopySystemHelp));
    apply_->setAccessibleName(apply_->text());
    copySystem_->setAccessibleName(copySystem_->text());
    message_->setAccessibleName(Tr(PairsTexts::MessageName));
    message_->setToolTip(Tr(PairsTexts::MessageHelp));
    // What the line says, made again; not announced, as nothing new happened.
    if (messageWords_)
        message_->setText(messageWords_());
    // The description is stored in the cell as ready text, unlike the cell's name, so it has to be
    // set again. The cell's own text stays the same, so the itemChanged handler leaves the mark.
    for (int r = 0; r < table_->rowCount(); ++r)
        for (int c = 0; c < Columns; ++c)
            if (QTableWidgetItem* item = Cell(r, c); item != nullptr && item->data(MarkRole).isValid())
                item->setData(Qt::AccessibleDescriptionRole, Tr(PairsTexts::NotANumber));
}

// The count is kept for SetPairCount, which compares it again with the new number of pairs. Before
// the first call it is 0, so the button starts disabled.
void TPointPairsWindow::SetVertexCount(int count)
{
    vertexCount_ = count;
    vertices_->setEnabled(count >= PairCount());
}

// Null only outside the current rows, since SetPairCount fills the rows it makes.
QTableWidgetItem* TPointPairsWindow::Cell(int pair, int column) const
{
    return table_->item(pair, column);
}

// Takes the first column of a half, 0 or 2. A half counts as empty when either of its cells is
// blank, spaces included, and then both are written: a pair with x typed and y missing gets a new
// x too. When no half is empty, nothing changes and the result is false.
bool TPointPairsWindow::FillFirstEmpty(int firstColumn, const TPoint& p)
{
    for (int r = 0; r < PairCount(); ++r) {
        if (!Cell(r, firstColumn)->text().trimmed().isEmpty() &&
            !Cell(r, firstColumn + 1)->text().trimmed().isEmpty())
            continue;
        Cell(r, firstColumn)->setText(CellText(p.X));
        Cell(r, firstColumn + 1)->setText(CellText(p.Y));
        // The filled pair becomes the current one, which shows where the point went and lets F2
        // correct it.
        table_->setCurrentCell(r, firstColumn);
        return true;
    }
    return false;
}

bool TPointPairsWindow::FillSource(const TPoint& p)
{
    return FillFirstEmpty(0, p);
}

// For example, X = 1.2367 gives 123.67, rounded to 124, and so 1.24. The rounding happens before
// the text is made, so the solution uses the rounded point.
bool TPointPairsWindow::FillTarget(const TPoint& p)
{
    // Two decimals, as a point is read off the picture.
    return FillFirstEmpty(2, {std::round(p.X * 100) / 100, std::round(p.Y * 100) / 100});
}

// Overwrites the points already there and leaves the targets alone. With fewer points than pairs
// the remaining rows keep their texts; points beyond the pair count are ignored.
void TPointPairsWindow::FillSources(const std::vector<TPoint>& points)
{
    for (int r = 0; r < PairCount() && r < static_cast<int>(points.size()); ++r) {
        Cell(r, 0)->setText(CellText(points[static_cast<std::size_t>(r)].X));
        Cell(r, 1)->setText(CellText(points[static_cast<std::size_t>(r)].Y));
    }
}

// The order of the calls matters, as each setData runs the itemChanged handler. On marking, the
// description goes in while there is no mark to compare; on clearing, the mark goes first, so that
// the handler finds none and does not call Mark again.
void TPointPairsWindow::Mark(QTableWidgetItem& item, bool marked)
{
    if (marked) {
        item.setData(Qt::AccessibleDescriptionRole, Tr(PairsTexts::NotANumber));
        item.setData(MarkRole, item.text());
    } else {
        item.setData(MarkRole, QVariant());
        item.setData(Qt::AccessibleDescriptionRole, QVariant());
    }
}

bool TPointPairsWindow::IsCellMarked(int pair, int column) const
{
    const QTableWidgetItem* item = Cell(pair, column);
    return item != nullptr && item->data(MarkRole).isValid();
}

std::optional<std::vector<TPointPair>> TPointPairsWindow::ReadPairs()
{
    // Sized once before the loop, so the pointers taken into it below stay valid.
    std::vector<TPointPair> pairs(static_cast<std::size_t>(PairCount()));
    std::optional<std::pair<int, int>> first;
    for (int r = 0; r < PairCount(); ++r) {
        // The addresses stand in the order of the columns, so column c is parsed straight into its
        // own field.
        double* cells[Columns] = {
            &pairs[static_cast<std::size_t>(r)].Source.X, &pairs[static_cast<std::size_t>(r)].Source.Y,
            &pairs[static_cast<std::size_t>(r)].Target.X, &pairs[static_cast<std::size_t>(r)].Target.Y};
        for (int c = 0; c < Columns; ++c) {
            QTableWidgetItem& item = *Cell(r, c);
            if (TryTextToFloat(item.text().toStdString(), *cells[c]))
                continue;
            // The loop goes on after a refusal, so one call marks the bad cells of the whole
            // table, and the message names the first by row, then by column.
            Mark(item, true);
            if (!first)
                first = std::pair{r, c};
        }
    }
    if (first) {
        // The cell is captured by value because the words outlive this call: Retranslate runs them
        // again. For row 1 and column 2, counted from 0, they give "Пара 2, x′: не число".
        Say([cell = *first] {
            return Tr(PairsTexts::CellNotANumber).arg(cell.first + 1).arg(ColumnCaption(cell.second));
        });
        return std::nullopt;
    }
    // Nothing is said on success; the line under the table keeps its words until the next Say.
    return pairs;
}

// A fixed text is wrapped in a function that returns it unchanged, so after a change of language
// it stays as it was given. An empty text becomes no function at all, which clears the line.
void TPointPairsWindow::Say(const QString& text)
{
    Say(text.isEmpty() ? std::function<QString()>() : [text] { return text; });
}

void TPointPairsWindow::Say(std::function<QString()> words)
{
    messageWords_ = std::move(words);
    const QString text = messageWords_ ? messageWords_() : QString();
    message_->setText(text);
    // An empty line takes no focus, so that Tab does not stop on a label with nothing to read.
    message_->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (!text.isEmpty())
        announcer_->Say(text);
}

// The place is chosen only once and only when there is an owner; later calls leave the window
// where the user has moved it.
void TPointPairsWindow::ShowAvoiding(const std::vector<QRect>& covered)
{
    if (!placed_ && parentWidget() != nullptr) {
        placed_ = true;
        const QRect owner = parentWidget()->frameGeometry();
        const QRect inner = parentWidget()->geometry();
        // This window's frame is taken to be as wide as its owner's.
        const QMargins frame(inner.left() - owner.left(), inner.top() - owner.top(),
                             owner.right() - inner.right(), owner.bottom() - inner.bottom());
        // The places are tested with the frame added, since move sets the corner of the frame and
        // not of the contents.
        const QSize outer = size().grownBy(frame);
        // Beside the main window where the screen has room, else over the
        // picture's top left corner, which no panel covers.
        const QPoint client = parentWidget()->mapToGlobal(QPoint(0, 0));
        // In order of preference. QRect::right is the last pixel inside: an owner at 100 and 800
        // wide ends at 899, so the first place starts at 907. For a window 400 wide the second
        // place starts at 100 - 8 - 400 = -308, off a screen that begins at 0.
        const std::vector<QPoint> places = {
            {owner.right() + 8, owner.top()},
            {owner.left() - 8 - outer.width(), owner.top()},
            {client.x() + 8, client.y() + 8},
        };
        // Without a screen the area is the last place itself, so that place is the one sure to
        // fit.
        const QRect screen = parentWidget()->screen() != nullptr
                                 ? parentWidget()->screen()->availableGeometry()
                                 : QRect(places.back(), outer);
        // The last place is also the fallback, taken even if it is covered or reaches off the
        // screen.
        QPoint at = places.back();
        for (const QPoint& place : places) {
            const QRect rect(place, outer);
            // Strict: touching a covered rectangle by one shared pixel is enough to reject the
            // place.
            const bool free = std::none_of(covered.begin(), covered.end(),
                                           [&rect](const QRect& c) { return c.intersects(rect); });
            if (free && screen.contains(rect)) {
                at = place;
                break;
            }
        }
        move(at);
    }
    // Showing does not by itself bring forward a window that is already open, so it is also raised
    // and given the keyboard.
    show();
    raise();
    activateWindow();
}

void TPointPairsWindow::keyPressEvent(QKeyEvent* event)
{
    // An open editor takes its own Escape (the edit is cancelled); what comes
    // here closes the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through closeEvent, so Escape hands the keyboard back just as the window's close
        // button does.
        close();
        return;
    }
    // Other keys, and Escape with a modifier, get the usual handling, which lets the event go on.
    QWidget::keyPressEvent(event);
}

void TPointPairsWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The owner is activated explicitly, so the choice of the next active window is not left to
    // the window system.
    if (QWidget* owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}
