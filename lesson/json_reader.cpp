/*
 * Turns the parsed JSON of a lesson into its structs, and refuses a value that does not fit with a
 * TLessonError naming its path. The readers of a figure, a state and a step check an object's
 * members and hand each value, with a path linked to their own, to the readers of points,
 * matrices, numbers and strings. Those paths live on the stack for the length of a call. Number
 * also consults negativeZeros_, whose entries must be spelt as TJsonPath::Text spells a path.
 */
#include "lesson/json_reader.h"

#include <QString>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry/words.h"
#include "lesson/json_numbers.h"
#include "lesson/lesson_members.h"

// Leaves by the exception, never by returning: the checks below go straight on to use the value
// after an if with no else.
void TJsonReader::Refuse(const std::string& path, const std::string& what)
{
    throw TLessonError(Say(Word("Words", "«%1»: %2"), {path, what}));
}

void TJsonReader::Refuse(const TJsonPath& path, const std::string& what)
{
    Refuse(path.Text(), what);
}

QJsonValue TJsonReader::Required(const QJsonObject& object, const TJsonPath& path, const char* name)
{
    // Only absence is refused here; a member written as null is found, and is refused by the type
    // check of whichever reader gets it.
    const auto it = object.constFind(QLatin1String(name));
    if (it == object.constEnd())
        Refuse(TJsonPath(path, name), Say(Word("Words", "такого члена нет, а он нужен")));
    return it.value();
}

// Refuses a member outside names, so that a misspelt one is reported instead of ignored. A name
// that the object lacks passes here; Required is what insists on it.
void TJsonReader::Known(const QJsonObject& object, const TJsonPath& path,
                        std::initializer_list<const char*> names)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* name : names)
            known = known || it.key() == QLatin1String(name);
        if (!known)
            Refuse(MemberPath(path.Text(), it.key().toStdString().c_str()),
                   Say(Word("Words", "неизвестный член")));
    }
}

QJsonObject TJsonReader::Object(const QJsonValue& value, const TJsonPath& path)
{
    if (!value.isObject())
        Refuse(path, Say(Word("Words", "ожидался объект {…}")));
    return value.toObject();
}

QJsonArray TJsonReader::Array(const QJsonValue& value, const TJsonPath& path)
{
    if (!value.isArray())
        Refuse(path, Say(Word("Words", "ожидался массив […]")));
    return value.toArray();
}

QJsonArray TJsonReader::Array(const QJsonValue& value, const TJsonPath& path, qsizetype size)
{
    // The type is checked before the length, so that a value of another type is not reported as an
    // array of the wrong size. Callers may then index up to size without a check.
    QJsonArray array = Array(value, path);
    if (array.size() != size)
        Refuse(path, Say(Word("Words", "ожидался массив из %1 чисел"), {std::to_string(size)}));
    return array;
}

std::string TJsonReader::Text(const QJsonValue& value, const TJsonPath& path)
{
    if (!value.isString())
        Refuse(path, Say(Word("Words", "ожидалась строка")));
    return value.toString().toStdString();
}

double TJsonReader::Number(const QJsonValue& value, const TJsonPath& path) const
{
    // Nothing is converted: "5" in quotes is a string and is refused.
    if (!value.isDouble())
        Refuse(path, Say(Word("Words", "ожидалось число")));
    const double number = value.toDouble();
    if (!std::isfinite(number))
        Refuse(path, Say(Word("Words", "число не конечно")));
    // The comparison holds for a zero of either sign. The set is tested for emptiness first, since
    // path.Text() builds strings and most numbers need none.
    if (number == 0.0 && !negativeZeros_.empty() && negativeZeros_.contains(path.Text()))
        return -0.0;
    return number;
}

std::int64_t TJsonReader::Integer(const QJsonValue& value, const TJsonPath& path, std::int64_t low,
                                  std::int64_t high) const
{
    // The range is checked before the cast, because casting a double that the integer type cannot
    // hold is undefined. 2.0 passes as 2, 2.5 is refused, and a negative zero becomes plain 0.
    const double number = Number(value, path);
    if (number != std::floor(number) || number < static_cast<double>(low) ||
        number > static_cast<double>(high))
        Refuse(path, Say(Word("Words", "ожидалось целое число от %1 до %2"),
                         {std::to_string(low), std::to_string(high)}));
    return static_cast<std::int64_t>(number);
}

TPoint TJsonReader::Point(const QJsonValue& value, const TJsonPath& path) const
{
    const QJsonArray pair = Array(value, path, 2);
    // The index is typed because a bare 0 would fit the constructor taking a const char* equally
    // well, and the call would be ambiguous.
    return {Number(pair[0], TJsonPath(path, std::size_t{0})),
            Number(pair[1], TJsonPath(path, std::size_t{1}))};
}

TMatrix TJsonReader::Matrix(const QJsonValue& value, const TJsonPath& path) const
{
    const QJsonArray rows = Array(value, path, 3);
    TMatrix m;
    for (int r = 0; r < 3; ++r) {
        // Named, since an element's path keeps a pointer to it and a temporary parent is a deleted
        // overload. For r = 1 and c = 2 the path ends in [1][2].
        const TJsonPath rowPath(path, static_cast<std::size_t>(r));
        const QJsonArray row = Array(rows[r], rowPath, 3);
        for (int c = 0; c < 3; ++c)
            m(r, c) = Number(row[c], TJsonPath(rowPath, static_cast<std::size_t>(c)));
    }
    return m;
}

TLessonFigure TJsonReader::Figure(const QJsonValue& value, const TJsonPath& path) const
{
    const QJsonObject object = Object(value, path);
    // Comes before the members are read, so an unknown member is reported ahead of a missing one.
    Known(object, path, {"file", "vertices", "edges"});
    TLessonFigure figure;
    figure.File = Text(Required(object, path, "file"), TJsonPath(path, "file"));
    const TJsonPath verticesPath(path, "vertices");
    const QJsonArray vertices = Array(Required(object, path, "vertices"), verticesPath);
    figure.Vertices.reserve(static_cast<std::size_t>(vertices.size()));
    for (qsizetype i = 0; i < vertices.size(); ++i)
        figure.Vertices.push_back(Point(vertices[i], TJsonPath(verticesPath, static_cast<std::size_t>(i))));
    const TJsonPath edgesPath(path, "edges");
    const QJsonArray edges = Array(Required(object, path, "edges"), edgesPath);
    figure.Edges.reserve(static_cast<std::size_t>(edges.size()));
    for (qsizetype e = 0; e < edges.size(); ++e) {
        const TJsonPath edgePath(edgesPath, static_cast<std::size_t>(e));
        const QJsonArray ends = Array(edges[e], edgePath, 2);
        // The largest value std::int32_t holds, so the casts below lose nothing. Ends count from
        // 1, and an end of 0 is refused.
        constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
        figure.Edges.push_back(
            {static_cast<std::int32_t>(Integer(ends[0], TJsonPath(edgePath, std::size_t{0}), 1, most)),
             static_cast<std::int32_t>(Integer(ends[1], TJsonPath(edgePath, std::size_t{1}), 1, most))});
    }
    return figure;
}

TLessonState TJsonReader::State(const QJsonValue& value, const TJsonPath& path) const
{
    const QJsonObject object = Object(value, path);
    Known(object, path, {"step", "matrix"});
    TLessonState state;
    state.Step = Step(Required(object, path, "step"), TJsonPath(path, "step"));
    state.Matrix = Matrix(Required(object, path, "matrix"), TJsonPath(path, "matrix"));
    return state;
}

TLessonStep TJsonReader::Step(const QJsonValue& value, const TJsonPath& path) const
{
    const QJsonObject object = Object(value, path);
    // Read before the members are checked, because which of them are allowed depends on the kind:
    // a "matrix" is accepted in a typed step and refused in a load.
    const std::string kind = Text(Required(object, path, "kind"), TJsonPath(path, "kind"));
    TLessonStep step;
    if (kind == "load") {
        Known(object, path, {"kind"});
        step.Kind = TLessonStep::TKind::Load;
    } else if (kind == "reset") {
        Known(object, path, {"kind"});
        step.Kind = TLessonStep::TKind::Reset;
    } else if (kind == "typed") {
        Known(object, path, {"kind", "matrix"});
        step.Kind = TLessonStep::TKind::TypedMatrix;
        step.Typed = Matrix(Required(object, path, "matrix"), TJsonPath(path, "matrix"));
    } else if (kind == "command") {
        step.Kind = TLessonStep::TKind::Command;
        // Checks the object's members itself, as they vary with the command and the mode.
        Command(object, path, step);
    } else {
        Refuse(TJsonPath(path, "kind"),
               Say(Word("Words", "«%1» — не шаг; шаги: %2"), {kind, "load, command, typed, reset"}));
    }
    return step;
}

// Fills step in a fixed order: the command, then the mode, then the inputs that these two call
// for. ReadsP, ReadsVertex and ReadsEdge are asked about press, so both must be in place before
// them.
void TJsonReader::Command(const QJsonObject& object, const TJsonPath& path, TLessonStep& step) const
{
    TPress& press = step.Press;
    const TJsonPath commandPath(path, "command");
    const std::string command = Text(Required(object, path, "command"), commandPath);
    bool known = false;
    for (const auto& [kind, name] : LessonCommandNames)
        if (command == name) {
            press.Command = kind;
            known = true;
        }
    if (!known)
        Refuse(commandPath, Say(Word("Words", "«%1» — не команда; команды: %2"),
                                {command, "translation, scaling, shear, reflection, rotation"}));
    // The upper bound comes from the command just read: with a ModeCount of 3, the modes 0 to 2
    // are accepted.
    press.Mode = static_cast<int>(
        Integer(Required(object, path, "mode"), TJsonPath(path, "mode"), 0, ModeCount(press.Command) - 1));

    // Grows with each member read below, so that at the end it lists exactly what this command and
    // mode take.
    std::vector<const char*> members{"kind", "command", "mode"};
    // Null for a command without an amount; an amount given anyway is then caught by the last
    // loop.
    if (const char* amount = AmountMember(press.Command)) {
        members.push_back(amount);
        press.Amount = Number(Required(object, path, amount), TJsonPath(path, amount));
    }
    if (ReadsP(press)) {
        members.push_back("P");
        press.ReadP = true;
        press.P = Point(Required(object, path, "P"), TJsonPath(path, "P"));
    }
    // A press that reads a vertex takes "vertex" and "point"; one that reads an edge takes "edge",
    // "point" and "direction"; null means it takes none of them.
    const char* numberMember = ReadsVertex(press) ? "vertex" : ReadsEdge(press) ? "edge" : nullptr;
    if (numberMember != nullptr) {
        members.push_back(numberMember);
        members.push_back("point");
        press.Number = static_cast<std::int32_t>(Integer(Required(object, path, numberMember),
                                                         TJsonPath(path, numberMember), 1,
                                                         std::numeric_limits<std::int32_t>::max()));
        step.FramePoint = Point(Required(object, path, "point"), TJsonPath(path, "point"));
    }
    if (ReadsEdge(press)) {
        members.push_back("direction");
        step.FrameDirection = Point(Required(object, path, "direction"), TJsonPath(path, "direction"));
    }
    // The same check as Known, whose initializer_list cannot be filled at run time. It has to come
    // last, when members is complete, so here a missing member is reported before an unknown one.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool expected = false;
        for (const char* name : members)
            expected = expected || it.key() == QLatin1String(name);
        if (!expected)
            Refuse(MemberPath(path.Text(), it.key().toStdString().c_str()),
                   Say(Word("Words", "неизвестный член у этой команды и режима")));
    }
}
