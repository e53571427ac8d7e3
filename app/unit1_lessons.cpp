// A session as a lesson file: "Сохранить урок…", and a lesson opened by
// "Открыть", by a drop or from the command line, its figure and whole history
// at once.
#include <QAction>
#include <QKeySequence>

#include <stdexcept>
#include <utility>

#include "app/controls/spin_field.h"
#include "app/form1_texts.h"
#include "app/save_dialog.h"
#include "app/saved_file.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/figure_loader.h"
#include "geometry/model.h"
#include "lesson/lesson_file.h"

void TForm1::CreateLessonActions()
{
    SaveLessonAction = WindowAction(
        Texts::SaveLessonCaption, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, &TForm1::SaveLessonClick);
}

void TForm1::OpenFile(const std::string& fileName)
{
    if (IsLessonFile(QString::fromStdString(fileName)))
        OpenLessonFile(fileName);
    else
        LoadFigureAndFitFields(fileName);
}

void TForm1::OpenLessonFile(const std::string& fileName)
{
    // Read, checked and replayed whole before anything of the window changes.
    TOpenedLesson lesson = OpenLesson(QString::fromStdString(fileName));
    TFigure shown{VertexCount, SourceVertices, EdgeCount, Edges};
    ReplaceFigure(std::move(lesson.Figure));
    TStepResult opened;
    try {
        opened = Steps.Restore(std::move(lesson.History));
    } catch (...) {
        // The history stays as it was; so does the figure it belongs to.
        ReplaceFigure(std::move(shown));
        throw;
    }
    ++figureLoads_;
    FollowHistory(opened.Change, opened.Road);
    FitNumberFields();
    // The state shown is said as a state reached in the protocol is.
    if (isVisible())
        AnnounceStateReached(History.Cursor());
}

void TForm1::SaveLessonClick()
{
    const QString fileName = AskSaveFileName(this, Tr(Texts::SaveLessonTitle),
                                             {{Tr(Texts::LessonFilter), QStringLiteral("affinelab")}});
    if (!fileName.isEmpty())
        SaveLessonTo(fileName);
}

void TForm1::SaveLessonTo(const QString& fileName)
{
    if (!IsLessonFile(fileName))
        throw std::runtime_error(
            Tr(Texts::SaveLessonFailed).arg(fileName, Tr(Texts::LessonExtensionRefused)).toStdString());
    SaveFile(
        fileName,
        [&] {
            try {
                return SessionLessonBytes(History, {VertexCount, SourceVertices, EdgeCount, Edges},
                                          OpenTask());
            } catch (const TLessonError& error) {
                throw std::runtime_error(
                    Tr(Texts::SaveLessonFailed).arg(fileName, QString::fromUtf8(error.what())).toStdString());
            }
        },
        Texts::SaveLessonFailed);
}
