#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "app/failure_memory.h"
#include "app/figure_painter.h"
#include "geometry/matrix.h"
#include "transforms/commands.h"
#include "transforms/frames.h"
#include "transforms/matrix_tooltip.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QImage;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class GlyphButton;
class OptionGroup;
class OpenDialog;
class SpinField;
class StringGrid;
class TPaintBox;

// The main window: the controls, their wiring, start-up, and the handlers that
// read the controls, call the core and refresh.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // startFigure is the figure file read at start-up, relative to the
    // current folder unless it is a full path.
    explicit TForm1(QWidget* parent = nullptr, std::string startFigure = DefaultFigureFile);

    static constexpr char DefaultFigureFile[] = "House.txt";
    ~TForm1() override;

    // The window that shows the model: the one created last, while it
    // exists. UpdateAll's display steps reach it (app/core_hooks.h).
    static TForm1* ModelWindow();

    // Controls, named as the window's design names them.
    QFrame* Panel1 = nullptr;
    QFrame* V = nullptr;
    TPaintBox* PaintBox1 = nullptr;

    QLabel* Label1 = nullptr;
    StringGrid* SG = nullptr;
    GlyphButton* BitBtn1 = nullptr;
    GlyphButton* BitBtn2 = nullptr;
    GlyphButton* BitBtn3 = nullptr;
    std::array<QLineEdit*, 9> MatrixEdits{};

    OptionGroup* RadioGroup1 = nullptr;
    GlyphButton* BitBtn4 = nullptr;
    GlyphButton* BitBtn5 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label3 = nullptr;
    SpinField* SE1 = nullptr;
    SpinField* SE2 = nullptr;
    QLabel* Label5 = nullptr;
    OptionGroup* RadioGroup2 = nullptr;
    GlyphButton* BitBtn6 = nullptr;
    GlyphButton* BitBtn7 = nullptr;
    OptionGroup* RadioGroup3 = nullptr;
    GlyphButton* BitBtn8 = nullptr;
    GlyphButton* BitBtn9 = nullptr;
    OptionGroup* RadioGroup4 = nullptr;
    GlyphButton* BitBtn10 = nullptr;
    GlyphButton* BitBtn11 = nullptr;
    SpinField* SE3 = nullptr;
    QLabel* Label6 = nullptr;
    OptionGroup* RadioGroup5 = nullptr;
    GlyphButton* BitBtn12 = nullptr;
    GlyphButton* BitBtn13 = nullptr;
    OpenDialog* OpenDialog1 = nullptr;

    // Actions beyond the design: the context menus' items, with shortcuts, and
    // Ctrl+O for "Открыть".
    QAction* SavePictureAction = nullptr;
    QAction* CopyPictureAction = nullptr;
    QAction* CopyMatrixAction = nullptr;
    QAction* CopyMatrixLatexAction = nullptr;
    QAction* OpenAction = nullptr;

    // Handlers.
    void FormCreate();
    // The paint event of PaintBox1, with its decision: a full refresh runs
    // UpdateAll first; then the picture is painted.
    void PaintBox1Paint(QPainter& painter, bool fullRefresh);
    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void BitBtn4Click(QObject* Sender);
    void BitBtn6Click(QObject* Sender);
    void BitBtn8Click(QObject* Sender);
    void BitBtn10Click(QObject* Sender);
    void BitBtn12Click(QObject* Sender);
    void SE1Change(QObject* Sender);

    // The two display steps of UpdateAll. DrawFigure asks the drawing surface
    // for the picture, which its next paint event paints.
    void DrawFigure();
    void ShowMatrixAndTable();

    // What last changed CurrentMatrix, for the matrix fields' tooltips.
    TLastAction LastAction;

    // Point P from the texts of Edit1 and then Edit2.
    TPoint PointP() const;

    // The command inputs, read from the controls only when a mode needs them.
    TCommandInputs CommandInputs() const;

    // Loads a figure and fits the vertex and edge fields to it.
    void LoadFigureAndFitFields(const std::string& fileName);

    // The actions' handlers. SavePictureClick asks for the file in a save
    // dialog, then calls SavePictureTo.
    void SavePictureClick();
    void CopyPictureClick();
    void CopyMatrixClick();
    void CopyMatrixLatexClick();
    void OpenClick();

    // The picture exactly as the surface shows it, and saved as PNG or SVG.
    QImage Picture();
    void SavePictureTo(const QString& fileName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The matrix fields' tooltips, built only when one is asked for.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void WireEvents();
    void SetTabOrder();
    void CreateDesktopActions();
    void AddMatrixFieldMenus();
    QString CoordinateCell(int column, int row) const;
    QString CoordinateHint(int column, int row) const;
    void ShowMatrixCell(int r, int c);
    // Composes a command's plan and, unless it ends silently, refreshes.
    void RunPlan(const TCommandPlan& plan);
    // The value a coordinate cell shows; false for a cell that shows none.
    bool CoordinateOf(int column, int row, double& value) const;

    // Runs a handler; whatever it throws is shown by the default error report
    // and remembered, so that a paint meeting it again does not repeat it.
    void Handle(const std::function<void()>& handler) noexcept;
    TModelState ModelState() const;

    std::string startFigure_;
    TFigurePainter painter_;
    TFailureMemory failures_;
    std::uint64_t figureLoads_ = 0;  // tells one loaded figure from the next
};
