#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/figure_painter.h"
#include "geometry/matrix.h"
#include "transforms/commands.h"
#include "transforms/frames.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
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

    // Handlers.
    void FormCreate();
    void PaintBox1Paint();
    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void BitBtn4Click(QObject* Sender);
    void BitBtn6Click(QObject* Sender);
    void BitBtn8Click(QObject* Sender);
    void BitBtn10Click(QObject* Sender);
    void BitBtn12Click(QObject* Sender);
    void SE1Change(QObject* Sender);

    // The two display steps of UpdateAll.
    void DrawFigure();
    void ShowMatrixAndTable();

    // Point P from the texts of Edit1 and then Edit2.
    TPoint PointP() const;

    // The command inputs, read from the controls only when a mode needs them.
    TCommandInputs CommandInputs() const;

    // Loads a figure and fits the vertex and edge fields to it.
    void LoadFigureAndFitFields(const std::string& fileName);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void WireEvents();
    void SetTabOrder();
    void PaintPicture();
    void ReportPaintError(const QString& message);
    QString CoordinateCell(int column, int row) const;

    std::string startFigure_;
    TFigurePainter painter_;

    // The last error raised while painting, with the model it was raised for:
    // the same failure is reported once, not at every repaint.
    struct PaintFailure {
        QString message;
        TMatrix matrix;
        std::uint64_t figure = 0;
    };
    std::optional<PaintFailure> lastPaintFailure_;
    std::uint64_t figureLoads_ = 0;
};
