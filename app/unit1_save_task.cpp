// "Сохранить как задание…": the session saved as a new task for a learner,
// its title, check and commands asked in one small dialog, then the file.
#include <QAction>

#include <stdexcept>

#include "app/form1_texts.h"
#include "app/save_dialog.h"
#include "app/save_task_dialog.h"
#include "app/save_task_texts.h"
#include "app/saved_file.h"
#include "app/translated_text.h"
#include "app/unit1.h"
#include "geometry/model.h"
#include "lesson/lesson_file.h"
#include "lesson/new_task_lesson.h"

void TForm1::CreateSaveTaskAction()
{
    SaveTaskAction = WindowAction(SaveTaskTexts::Caption, {}, &TForm1::SaveTaskClick);
}

// Two dialogs come in turn, then the write. A cancel in either, or an accepted dialog that yields
// no task, ends here with nothing written. The first dialog lives to the end because KeepSolution
// is read from it after the file name is chosen.
void TForm1::SaveTaskClick()
{
    TSaveTaskDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::optional<TTask> task = dialog.Task();
    if (!task)
        return;
    const QString fileName = AskSaveFileName(this, Tr(SaveTaskTexts::FileTitle),
                                             {{Tr(Texts::LessonFilter), QStringLiteral("affinelab")}});
    if (!fileName.isEmpty())
        SaveTaskTo(fileName, *task, dialog.KeepSolution());
}

void TForm1::SaveTaskTo(const QString& fileName, const TTask& task, bool keepSolution)
{
    // Tested before SaveFile is called, so a name that is not a lesson file's is refused before
    // the lesson is built or written.
    if (!IsLessonFile(fileName))
        throw std::runtime_error(
            Tr(SaveTaskTexts::SaveFailed).arg(fileName, Tr(Texts::LessonExtensionRefused)).toStdString());
    SaveFile(
        fileName,
        [&] {
            // Only TLessonError is reworded here, into the save-failed text with the file name;
            // another exception leaves the lambda as it is.
            try {
                return NewTaskLessonBytes(History, {VertexCount, SourceVertices, EdgeCount, Edges}, task,
                                          keepSolution);
            } catch (const TLessonError& error) {
                throw std::runtime_error(Tr(SaveTaskTexts::SaveFailed)
                                             .arg(fileName, QString::fromUtf8(error.what()))
                                             .toStdString());
            }
        },
        SaveTaskTexts::SaveFailed);
}
