// ParseLesson: Qt's JSON reader, then every member checked for its type
// before it is used, the sign of each zero taken from the text.
#include "lesson/lesson_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/json_numbers.h"
#include "lesson/json_path.h"
#include "lesson/lesson_members.h"

namespace {

// Reads the members of a lesson's document, each checked for its type before
// it is used; a refusal names the member by its path.
class TLessonReader {
public:
    explicit TLessonReader(std::set<std::string> negativeZeros) : negativeZeros_(std::move(negativeZeros)) {}

    TLesson Lesson(const QJsonObject& top)
    {
        const QJsonValue format = top.value("format");
        if (!format.isString() || format.toString() != QLatin1String(LessonFormatName))
            throw TLessonError(std::string("это не урок: нет члена «format» со значением «") +
                               LessonFormatName + "»");
        const TJsonPath root;
        const std::int64_t version = Integer(Required(top, root, "version"), TJsonPath(root, "version"), 1,
                                             std::numeric_limits<std::int32_t>::max());
        if (version > LessonFormatVersion)
            throw TLessonError("урок записан в версии " + std::to_string(version) +
                               " формата, а эта программа читает только версию " +
                               std::to_string(LessonFormatVersion));
        Known(top, root, {"format", "version", "figure", "states", "current", "dropped", "task"});

        TLesson lesson;
        lesson.Figure = Figure(Required(top, root, "figure"), TJsonPath(root, "figure"));
        const TJsonPath statesPath(root, "states");
        const QJsonArray states = Array(Required(top, root, "states"), statesPath);
        lesson.States.reserve(static_cast<std::size_t>(states.size()));
        for (qsizetype i = 0; i < states.size(); ++i)
            lesson.States.push_back(State(states[i], TJsonPath(statesPath, static_cast<std::size_t>(i))));
        lesson.Current = static_cast<std::size_t>(
            Integer(Required(top, root, "current"), TJsonPath(root, "current"), 0, MaxSafe));
        lesson.Dropped = static_cast<std::uint64_t>(
            Integer(Required(top, root, "dropped"), TJsonPath(root, "dropped"), 0, MaxSafe));
        if (top.contains("task")) {
            const QJsonDocument task(QJsonArray{top.value("task")});
            const QByteArray json = task.toJson(QJsonDocument::Compact);
            lesson.Task = json.mid(1, json.size() - 2).toStdString();
        }
        return lesson;
    }

private:
    // The largest whole number every double below it holds exactly.
    static constexpr std::int64_t MaxSafe = std::int64_t{1} << 53;

    [[noreturn]] static void Refuse(const std::string& path, const std::string& what)
    {
        throw TLessonError("«" + path + "»: " + what);
    }

    [[noreturn]] static void Refuse(const TJsonPath& path, const std::string& what)
    {
        Refuse(path.Text(), what);
    }

    static QJsonValue Required(const QJsonObject& object, const TJsonPath& path, const char* name)
    {
        const auto it = object.constFind(QLatin1String(name));
        if (it == object.constEnd())
            Refuse(TJsonPath(path, name), "такого члена нет, а он нужен");
        return it.value();
    }

    static void Known(const QJsonObject& object, const TJsonPath& path,
                      std::initializer_list<const char*> names)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (const char* name : names)
                known = known || it.key() == QLatin1String(name);
            if (!known)
                Refuse(MemberPath(path.Text(), it.key().toStdString().c_str()), "неизвестный член");
        }
    }

    static QJsonObject Object(const QJsonValue& value, const TJsonPath& path)
    {
        if (!value.isObject())
            Refuse(path, "ожидался объект {…}");
        return value.toObject();
    }

    static QJsonArray Array(const QJsonValue& value, const TJsonPath& path)
    {
        if (!value.isArray())
            Refuse(path, "ожидался массив […]");
        return value.toArray();
    }

    static QJsonArray Array(const QJsonValue& value, const TJsonPath& path, qsizetype size)
    {
        QJsonArray array = Array(value, path);
        if (array.size() != size)
            Refuse(path, "ожидался массив из " + std::to_string(size) + " чисел");
        return array;
    }

    static std::string Text(const QJsonValue& value, const TJsonPath& path)
    {
        if (!value.isString())
            Refuse(path, "ожидалась строка");
        return value.toString().toStdString();
    }

    double Number(const QJsonValue& value, const TJsonPath& path) const
    {
        if (!value.isDouble())
            Refuse(path, "ожидалось число");
        const double number = value.toDouble();
        if (!std::isfinite(number))
            Refuse(path, "число не конечно");
        if (number == 0.0 && !negativeZeros_.empty() && negativeZeros_.contains(path.Text()))
            return -0.0;
        return number;
    }

    std::int64_t Integer(const QJsonValue& value, const TJsonPath& path, std::int64_t low,
                         std::int64_t high) const
    {
        const double number = Number(value, path);
        if (number != std::floor(number) || number < static_cast<double>(low) ||
            number > static_cast<double>(high))
            Refuse(path, "ожидалось целое число от " + std::to_string(low) + " до " + std::to_string(high));
        return static_cast<std::int64_t>(number);
    }

    TPoint Point(const QJsonValue& value, const TJsonPath& path) const
    {
        const QJsonArray pair = Array(value, path, 2);
        return {Number(pair[0], TJsonPath(path, std::size_t{0})),
                Number(pair[1], TJsonPath(path, std::size_t{1}))};
    }

    TMatrix Matrix(const QJsonValue& value, const TJsonPath& path) const
    {
        const QJsonArray rows = Array(value, path, 3);
        TMatrix m;
        for (int r = 0; r < 3; ++r) {
            const TJsonPath rowPath(path, static_cast<std::size_t>(r));
            const QJsonArray row = Array(rows[r], rowPath, 3);
            for (int c = 0; c < 3; ++c)
                m(r, c) = Number(row[c], TJsonPath(rowPath, static_cast<std::size_t>(c)));
        }
        return m;
    }

    TLessonFigure Figure(const QJsonValue& value, const TJsonPath& path) const
    {
        const QJsonObject object = Object(value, path);
        Known(object, path, {"file", "vertices", "edges"});
        TLessonFigure figure;
        figure.File = Text(Required(object, path, "file"), TJsonPath(path, "file"));
        const TJsonPath verticesPath(path, "vertices");
        const QJsonArray vertices = Array(Required(object, path, "vertices"), verticesPath);
        figure.Vertices.reserve(static_cast<std::size_t>(vertices.size()));
        for (qsizetype i = 0; i < vertices.size(); ++i)
            figure.Vertices.push_back(
                Point(vertices[i], TJsonPath(verticesPath, static_cast<std::size_t>(i))));
        const TJsonPath edgesPath(path, "edges");
        const QJsonArray edges = Array(Required(object, path, "edges"), edgesPath);
        figure.Edges.reserve(static_cast<std::size_t>(edges.size()));
        for (qsizetype e = 0; e < edges.size(); ++e) {
            const TJsonPath edgePath(edgesPath, static_cast<std::size_t>(e));
            const QJsonArray ends = Array(edges[e], edgePath, 2);
            constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
            figure.Edges.push_back(
                {static_cast<std::int32_t>(Integer(ends[0], TJsonPath(edgePath, std::size_t{0}), 1, most)),
                 static_cast<std::int32_t>(Integer(ends[1], TJsonPath(edgePath, std::size_t{1}), 1, most))});
        }
        return figure;
    }

    TLessonState State(const QJsonValue& value, const TJsonPath& path) const
    {
        const QJsonObject object = Object(value, path);
        Known(object, path, {"step", "matrix"});
        TLessonState state;
        state.Step = Step(Required(object, path, "step"), TJsonPath(path, "step"));
        state.Matrix = Matrix(Required(object, path, "matrix"), TJsonPath(path, "matrix"));
        return state;
    }

    TLessonStep Step(const QJsonValue& value, const TJsonPath& path) const
    {
        const QJsonObject object = Object(value, path);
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
            Command(object, path, step);
        } else {
            Refuse(TJsonPath(path, "kind"), "«" + kind + "» — не шаг; шаги: load, command, typed, reset");
        }
        return step;
    }

    void Command(const QJsonObject& object, const TJsonPath& path, TLessonStep& step) const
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
            Refuse(commandPath,
                   "«" + command +
                       "» — не команда; команды: translation, scaling, shear, reflection, rotation");
        press.Mode = static_cast<int>(Integer(Required(object, path, "mode"), TJsonPath(path, "mode"), 0,
                                              ModeCount(press.Command) - 1));

        std::vector<const char*> members{"kind", "command", "mode"};
        if (const char* amount = AmountMember(press.Command)) {
            members.push_back(amount);
            press.Amount = Number(Required(object, path, amount), TJsonPath(path, amount));
        }
        if (ReadsP(press)) {
            members.push_back("P");
            press.ReadP = true;
            press.P = Point(Required(object, path, "P"), TJsonPath(path, "P"));
        }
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
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool expected = false;
            for (const char* name : members)
                expected = expected || it.key() == QLatin1String(name);
            if (!expected)
                Refuse(MemberPath(path.Text(), it.key().toStdString().c_str()),
                       "неизвестный член у этой команды и режима");
        }
    }

    std::set<std::string> negativeZeros_;
};

// Qt refuses a number beyond the doubles as an illegal one; the number is
// named, and said not to be finite when it is too large for a double.
std::string SyntaxError(const QByteArray& text, const QJsonParseError& error)
{
    qsizetype start = std::min<qsizetype>(error.offset, text.size());
    while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) ||
                         std::string_view("+-.eE").find(text[start - 1]) != std::string_view::npos))
        --start;
    qsizetype end = start;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) ||
                                 std::string_view("+-.eE").find(text[end]) != std::string_view::npos))
        ++end;
    const std::string token(text.constData() + start, static_cast<std::size_t>(end - start));
    if (error.error == QJsonParseError::IllegalNumber && !token.empty()) {
        double value = 0;
        const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
        if (result.ec == std::errc::result_out_of_range) {
            const std::size_t exponent = token.find_first_of("eE");
            if (exponent != std::string::npos && exponent + 1 < token.size() && token[exponent + 1] == '-')
                return "число " + token + " меньше наименьшего числа double, но не 0";
            return "число " + token + " не конечно: оно больше наибольшего числа double";
        }
    }
    return "это не JSON: " + error.errorString().toStdString() + " (байт " + std::to_string(error.offset) +
           ")";
}

}  // namespace

TLesson ParseLesson(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw TLessonError(SyntaxError(text, error));
    if (!document.isObject())
        throw TLessonError("урок — это один объект JSON {…}");
    TLessonReader reader(NegativeZeroPaths(text));
    return reader.Lesson(document.object());
}
