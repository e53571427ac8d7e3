/*
 * Records what a step did and puts it into words on request. Each factory starts from an empty
 * action and sets the kind and the data that kind needs, so a reset or a replaced matrix travels
 * as factors in an otherwise default plan. The wording is then chosen by kind.
 */
#include "history/last_action.h"

#include <filesystem>
#include <utility>

#include "geometry/words.h"
#include "transforms/command_description.h"

TLastAction TLastAction::Command(const TCommandPlan& plan)
{
    TLastAction action;
    action.kind_ = TKind::Command;
    action.command_ = plan;
    return action;
}

TLastAction TLastAction::FigureLoaded(std::string fileName)
{
    TLastAction action;
    action.kind_ = TKind::FigureLoaded;
    action.fileName_ = std::move(fileName);
    return action;
}

TLastAction TLastAction::IdentityReset()
{
    TLastAction action;
    action.kind_ = TKind::IdentityReset;
    action.command_.Factors = IdentityReplacement();
    return action;
}

TLastAction TLastAction::MatrixTyped(const TMatrix& typed)
{
    TLastAction action;
    action.kind_ = TKind::MatrixTyped;
    action.command_.Factors = TypedMatrixReplacement(typed);
    return action;
}

TLastAction TLastAction::MatrixFromPoints(const TMatrix& solved, std::string pairs)
{
    TLastAction action;
    action.kind_ = TKind::MatrixFromPoints;
    // Stored in the same form as a typed matrix, so LessonOf can read both in one way.
    action.command_.Factors = TypedMatrixReplacement(solved);
    action.fileName_ = std::move(pairs);
    return action;
}

std::string TLastAction::Text() const
{
    switch (kind_) {
    case TKind::None:
        return {};
    case TKind::Command:
        return Say(Word("Words", "Последняя команда: %1"), {CommandText(command_)});
    case TKind::FigureLoaded:
        // The folder is cut off here and not when the action is made, so FileName() still returns
        // the name as passed: "figures/House.txt" is shown as "House.txt".
        return Say(Word("Words", "Загружена фигура %1"),
                   {std::filesystem::path(fileName_).filename().string()});
    case TKind::IdentityReset:
        return Say(Word("Words", "Единичная матрица"));
    case TKind::MatrixTyped:
        return Say(Word("Words", "Матрица введена вручную"));
    case TKind::MatrixFromPoints:
        return Say(Word("Words", "Матрица по точкам: %1"), {fileName_});
    }
    return {};
}

std::string TLastAction::Words() const
{
    // Only a command's line carries factors, so the other kinds reuse theirs.
    return kind_ == TKind::Command ? PressText(command_) : Text();
}
