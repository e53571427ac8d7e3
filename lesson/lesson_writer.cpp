// LessonJson: the lesson's text, laid out and its numbers written here, for
// Qt's writer would write a negative zero as 0 and sort the members.
#include "lesson/lesson_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

#include <string>

#include "lesson/json_numbers.h"
#include "lesson/json_texts.h"
#include "lesson/lesson_members.h"

// The compact array for the text a is ["a"], five bytes, of which the middle three are kept, so
// the result has its quotes and can be put into the document as it is. An indented array would
// have line breaks next to the brackets, and the cut would leave them in.
std::string StringText(const std::string& text)
{
    // Qt's own escapes; the brackets of the array around it are cut off.
    const QByteArray json =
        QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact);
    return json.mid(1, json.size() - 2).toStdString();
}

namespace {

std::string PairText(double a, double b)
{
    return "[" + JsonNumberText(a) + ", " + JsonNumberText(b) + "]";
}

}  // namespace

std::string MatrixText(const TMatrix& m)
{
    // Rows and columns are counted from 0 and written row by row, so m(0, 2) is the third number
    // of the first row.
    std::string text = "[";
    for (int r = 0; r < 3; ++r) {
        text += r == 0 ? "[" : ", [";
        for (int c = 0; c < 3; ++c)
            text += (c == 0 ? "" : ", ") + JsonNumberText(m(r, c));
        text += "]";
    }
    return text + "]";
}

namespace {

std::string StepText(const TLessonStep& step)
{
    // The first three kinds return their whole text here; only a command goes on to the members
    // that depend on its press.
    switch (step.Kind) {
    case TLessonStep::TKind::Load:
        return R"({"kind": "load"})";
    case TLessonStep::TKind::Reset:
        return R"({"kind": "reset"})";
    case TLessonStep::TKind::TypedMatrix:
        return R"({"kind": "typed", "matrix": )" + MatrixText(step.Typed) + "}";
    case TLessonStep::TKind::Command:
        break;
    }
    const TPress& press = step.Press;
    std::string text = R"({"kind": "command", "command": ")" + std::string(LessonCommandName(press.Command)) +
                       R"(", "mode": )" + std::to_string(press.Mode);
    // Null for a reflection, which then gets no amount; a rotation's amount is written as "angle".
    if (const char* amount = AmountMember(press.Command))
        text += ", \"" + std::string(amount) + "\": " + JsonNumberText(press.Amount);
    if (ReadsP(press))
        text += ", \"P\": " + PairText(press.P.X, press.P.Y);
    // A vertex and an edge share press.Number, so the member's name is what tells a reader which
    // of the two the number means.
    if (ReadsVertex(press))
        text += ", \"vertex\": " + std::to_string(press.Number);
    if (ReadsEdge(press))
        text += ", \"edge\": " + std::to_string(press.Number);
    // The point is written for a vertex and for an edge, the direction for an edge alone. Both are
    // taken from the step as stored, not worked out from the figure.
    if (ReadsVertex(press) || ReadsEdge(press))
        text += ", \"point\": " + PairText(step.FramePoint.X, step.FramePoint.Y);
    if (ReadsEdge(press))
        text += ", \"direction\": " + PairText(step.FrameDirection.X, step.FrameDirection.Y);
    return text + "}";
}

}  // namespace

std::string StateText(const TLessonState& state)
{
    return R"({"step": )" + StepText(state.Step) + R"(, "matrix": )" + MatrixText(state.Matrix) + "}";
}

namespace {

// Items, one a line, indented by two levels.
template <typename Items, typename ItemText>
std::string ListText(const Items& items, const char* indent, ItemText itemText)
{
    // An empty list stays on one line, with no line break between its brackets.
    if (items.empty())
        return "[]";
    std::string text = "[\n";
    // The separator goes before an item and is empty for the first, so no comma follows the last
    // one, which JSON would not allow.
    const char* separator = "";
    for (const auto& item : items) {
        text += separator;
        text += indent;
        text += itemText(item);
        separator = ",\n";
    }
    // The closing bracket stands one level left of the items: an indent of six spaces gives four,
    // in line with "vertices". The indent must have at least two characters, or the unsigned
    // subtraction would wrap.
    return text + "\n" + std::string(indent, std::char_traits<char>::length(indent) - 2) + "]";
}

}  // namespace

QByteArray LessonJson(const TLesson& lesson)
{
    std::string text = "{\n";
    text += "  \"format\": \"" + std::string(LessonFormatName) + "\",\n";
    text += "  \"version\": " + std::to_string(LessonFormatVersion) + ",\n";
    text += "  \"figure\": {\n";
    text += "    \"file\": " + StringText(lesson.Figure.File) + ",\n";
    text += "    \"vertices\": " +
            ListText(lesson.Figure.Vertices, "      ", [](const TPoint& p) { return PairText(p.X, p.Y); }) +
            ",\n";
    text += "    \"edges\": " +
            ListText(
                lesson.Figure.Edges, "      ",
                [](const TEdge& e) { return "[" + std::to_string(e.A) + ", " + std::to_string(e.B) + "]"; }) +
            "\n";
    text += "  },\n";
    text += "  \"states\": " + ListText(lesson.States, "    ", StateText) + ",\n";
    text += "  \"current\": " + std::to_string(lesson.Current) + ",\n";
    text += "  \"dropped\": " + std::to_string(lesson.Dropped);
    // The task's text goes in unchanged, so it must already be a JSON value. Its comma is written
    // with it because "dropped" is the last member when there is no task.
    if (lesson.Task)
        text += ",\n  \"task\": " + *lesson.Task;
    text += "\n}\n";
    return QByteArray::fromStdString(text);
}
