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

#include "geometry/words.h"
#include "lesson/json_numbers.h"
#include "lesson/json_path.h"
#include "lesson/json_reader.h"
#include "lesson/lesson_members.h"

namespace {

// The lesson's members, read by the reader of its values.
class TLessonReader : public TJsonReader {
public:
    // The facts are taken by value and moved from twice, but different members go to the base and
    // to this class, so neither move empties the other's.
    TLessonReader(const QByteArray& text, TJsonTextFacts facts)
        : TJsonReader(std::move(facts.NegativeZeros)),
          text_(text),
          topMembers_(std::move(facts.TopMembers))
    {
    }

    TLesson Lesson(const QJsonObject& top)
    {
        const QJsonValue format = top.value("format");
        // The format is checked before the other members, so that some other JSON file is told
        // that it is not a lesson, not that a member is missing. A missing "format" fails
        // isString() as well.
        if (!format.isString() || format.toString() != QLatin1String(LessonFormatName))
            throw TLessonError(
                Say(Word("Words", "это не урок: нет члена «format» со значением «%1»"), {LessonFormatName}));
        const TJsonPath root;
        // The upper bound lets newer versions through to the check below, which has a message of
        // its own: version 2 is refused there, version 0 here.
        const std::int64_t version = Integer(Required(top, root, "version"), TJsonPath(root, "version"), 1,
                                             std::numeric_limits<std::int32_t>::max());
        if (version > LessonFormatVersion)
            throw TLessonError(Say(
                Word("Words", "урок записан в версии %1 формата, а эта программа читает только версию %2"),
                {std::to_string(version), std::to_string(LessonFormatVersion)}));
        // Unknown members are looked for only after the version, so that a newer file with new
        // members is refused for its version and not for one of them.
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
        // Asked by contains(), so a "task" of null counts as present and is kept for the task's
        // reader to judge.
        if (top.contains("task"))
            lesson.Task = TaskText(top.value("task"));
        return lesson;
    }

private:
    // The task's member as the file writes it, its zeros' signs and its
    // members' order kept for the task's reader; Qt's compact text of it
    // should the file spell its name with escapes.
    std::string TaskText(const QJsonValue& task) const
    {
        // A span is the start of the value and the position just after it, so its length is second
        // - first.
        for (const auto& [name, span] : topMembers_)
            if (name == "task")
                return text_.mid(span.first, span.second - span.first).toStdString();
        // QJsonDocument is built from an array or an object, so the value is put into an array and
        // the first and last bytes, its brackets, are cut off. The compact form matters: an
        // indented one would leave line breaks around the value.
        const QByteArray json = QJsonDocument(QJsonArray{task}).toJson(QJsonDocument::Compact);
        return json.mid(1, json.size() - 2).toStdString();
    }

    // A reference, not a copy: the bytes must outlive the reader.
    const QByteArray& text_;
    std::vector<std::pair<std::string, std::pair<qsizetype, qsizetype>>> topMembers_;
};

// Qt refuses a number beyond the doubles as an illegal one; the number is
// named, and said not to be finite when it is too large for a double.
std::string SyntaxError(const QByteArray& text, const QJsonParseError& error)
{
    // The offset may lie past the end of the text, so it is clamped before it is used as an index.
    // From there the scan goes left to the number's first character and then right to its end, so
    // the whole number is found whether the offset falls inside it or just after it.
    qsizetype start = std::min<qsizetype>(error.offset, text.size());
    // The cast is needed because isdigit() is undefined for negative values, which UTF-8 bytes
    // have where char is signed.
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
        // from_chars reports the same error for a number too large and for one too small and
        // leaves value untouched, so the exponent's sign tells them apart: 1e-999 is said to be
        // below the smallest double, while 1e999, or a long run of digits with no exponent, is
        // said to be above the largest.
        if (result.ec == std::errc::result_out_of_range) {
            const std::size_t exponent = token.find_first_of("eE");
            if (exponent != std::string::npos && exponent + 1 < token.size() && token[exponent + 1] == '-')
                return Say(Word("Words", "число %1 меньше наименьшего числа double, но не 0"), {token});
            return Say(Word("Words", "число %1 не конечно: оно больше наибольшего числа double"), {token});
        }
    }
    return Say(Word("Words", "это не JSON: %1 (байт %2)"),
               {error.errorString().toStdString(), std::to_string(error.offset)});
}

}  // namespace

TLesson ParseLesson(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        throw TLessonError(SyntaxError(text, error));
    // Qt also accepts an array at the top, which is no lesson.
    if (!document.isObject())
        throw TLessonError(Say(Word("Words", "урок — это один объект JSON {…}")));
    // The facts are gathered from the same bytes that Qt has just accepted, so the text is known
    // to be JSON by now.
    TLessonReader reader(text, JsonTextFacts(text, false));
    return reader.Lesson(document.object());
}
