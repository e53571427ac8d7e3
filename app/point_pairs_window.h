#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "geometry/point.h"
#include "transforms/point_pairs.h"

class Announcer;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

// The window "Матрица по точкам": a table of point pairs, one a row, in the
// columns "x", "y" (the point) and "x′", "y′" (where it should go), three
// rows for the affine map or four for the projective one. It keeps only the
// typed texts; the main window, which owns it, fills points picked from the
// picture, solves and applies.
//
// A cell is edited by a double click or F2, and Enter commits it. A text that
// is not a number (empty included) is refused with the cell framed red, until
// the cell changes; what is wrong with the pairs is said in the line under the
// table and announced, never in a message box. Escape closes the window and
// gives the keyboard back to the main window.
class TPointPairsWindow : public QWidget {
    Q_OBJECT
public:
    explicit TPointPairsWindow(QWidget* owner);

    QTableWidget* Table() const { return table_; }
    QRadioButton* AffineButton() const { return affine_; }
    QRadioButton* ProjectiveButton() const { return projective_; }
    QPushButton* VerticesButton() const { return vertices_; }
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* CopySystemButton() const { return copySystem_; }
    QLabel* MessageLine() const { return message_; }
    Announcer* MessageAnnouncer() const { return announcer_; }

    // 3 or 4, as the choice says.
    int PairCount() const;

    // The loaded figure's vertex count: "Вершины 1–n" needs n of them.
    void SetVertexCount(int count);

    // A point picked on the picture: a vertex's exact coordinates go into the
    // first pair without its point, any other point into the first pair
    // without its target; false when every one has it already.
    bool FillSource(const TPoint& p);
    bool FillTarget(const TPoint& p);
    // The points of all pairs, from the figure.
    void FillSources(const std::vector<TPoint>& points);

    // The pairs the cells say; none when a cell is no number: every such
    // cell is marked and the first is said.
    std::optional<std::vector<TPointPair>> ReadPairs();
    // Whether the cell of a pair (from 0) and a column (0 to 3) is marked.
    bool IsCellMarked(int pair, int column) const;

    // The line under the table, announced; empty clears it.
    void Say(const QString& text);
    // The same with words made again at each change of the language (a
    // solution's message, solved again); none clears it.
    void Say(std::function<QString()> words);

    // Shows the window, the first time where it covers none of the given
    // rectangles of the screen (the matrix panel, the command buttons), and
    // brings it to the front.
    void ShowAvoiding(const std::vector<QRect>& covered);

signals:
    void ApplyWanted();
    void VerticesWanted();
    void CopySystemWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetPairCount(int count);
    void NameVerticesButton();
    // Every text of the window in the language chosen now.
    void Retranslate();
    QTableWidgetItem* Cell(int pair, int column) const;
    bool FillFirstEmpty(int firstColumn, const TPoint& p);
    void Mark(QTableWidgetItem& item, bool marked);

    QTableWidget* table_ = nullptr;
    QRadioButton* affine_ = nullptr;
    QRadioButton* projective_ = nullptr;
    QPushButton* vertices_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* copySystem_ = nullptr;
    QLabel* message_ = nullptr;
    Announcer* announcer_ = nullptr;
    std::function<QString()> messageWords_;
    int vertexCount_ = 0;
    bool placed_ = false;
};
