// ReadLessonTask: the task's member read by the lesson's own checks, its
// texts' languages in the order the file gives them.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry/words.h"
#include "lesson/json_numbers.h"
#include "lesson/json_reader.h"
#include "lesson/lesson_task.h"
#include "tasks/task.h"

namespace {

// The names joined by ", " for the refusal of an unknown command, so that the message follows
// AllTaskCommands.
std::string CommandList()
{
    std::string list;
    for (const TTaskCommand command : AllTaskCommands)
        list += (list.empty() ? "" : ", ") + std::string(TaskCommandName(command));
    return list;
}

// A member's name as the text writes it, its escapes read as Qt reads them.
std::string DecodedName(const std::string& written)
{
    const QByteArray text = "[\"" + QByteArray::fromStdString(written) + "\"]";
    return QJsonDocument::fromJson(text).array().at(0).toString().toStdString();
}

// Reads a task with the checks inherited from TJsonReader and adds those that only a task needs:
// texts by language, the kind of check, the tolerance and the commands. Each refusal made here
// carries the path of the value at fault.
class TTaskReader : public TJsonReader {
public:
    explicit TTaskReader(TJsonTextFacts facts)
        : TJsonReader(std::move(facts.NegativeZeros)),
          memberOrders_(std::move(facts.MemberOrders))
    {
    }

    // Only "title" and "target" are required. Any other member that is absent leaves the value
    // that a new TLessonTask starts with. Unknown members are refused before any value is read.
    TLessonTask Task(const QJsonValue& value, const TJsonPath& path) const
    {
        const QJsonObject object = Object(value, path);
        Known(object, path,
              {"title", "statement", "target", "check", "tolerance", "commands", "steps", "solution"});
        TLessonTask read;
        TTask& task = read.Task;
        task.Title = TaskText(Required(object, path, "title"), TJsonPath(path, "title"));
        if (object.contains("statement"))
            task.Statement = TaskText(object.value("statement"), TJsonPath(path, "statement"));
        task.Target = Matrix(Required(object, path, "target"), TJsonPath(path, "target"));
        if (object.contains("check"))
            task.Check = Check(object.value("check"), TJsonPath(path, "check"));
        if (object.contains("tolerance"))
            task.Tolerance = Tolerance(object.value("tolerance"), TJsonPath(path, "tolerance"));
        if (object.contains("commands"))
            task.Commands = Commands(object.value("commands"), TJsonPath(path, "commands"));
        // At least 1 when given: 0 is refused, and a task with no "steps" leaves the field as it
        // was.
        if (object.contains("steps"))
            task.Steps = static_cast<std::uint64_t>(
                Integer(object.value("steps"), TJsonPath(path, "steps"), 1, MaxSafe));
        // An empty array is accepted and gives the same result as no "solution" at all.
        if (object.contains("solution")) {
            const TJsonPath solutionPath(path, "solution");
            const QJsonArray states = Array(object.value("solution"), solutionPath);
            read.Solution.reserve(static_cast<std::size_t>(states.size()));
            for (qsizetype i = 0; i < states.size(); ++i)
                read.Solution.push_back(
                    State(states[i], TJsonPath(solutionPath, static_cast<std::size_t>(i))));
        }
        return read;
    }

private:
    // One string, a text of no language, or an object of languages, each a
    // string, in the file's order.
    TTaskText TaskText(const QJsonValue& value, const TJsonPath& path) const
    {
        TTaskText text;
        if (value.isString()) {
            // A plain string is kept under an empty language code, which the task's writer takes
            // as the sign to write one string again and not an object.
            text.ByLanguage.emplace_back(std::string(), value.toString().toStdString());
            return text;
        }
        if (!value.isObject())
            Refuse(path,
                   Say(Word("Words", "ожидалась строка или объект языков {\"ru\": \"…\", \"en\": \"…\"}")));
        const QJsonObject languages = value.toObject();
        if (languages.isEmpty())
            Refuse(path, Say(Word("Words", "ожидался хотя бы один язык")));
        for (auto it = languages.begin(); it != languages.end(); ++it) {
            const std::string code = it.key().toStdString();
            text.ByLanguage.emplace_back(code, Text(it.value(), TJsonPath(path, code.c_str())));
        }
        // Qt gives the members sorted; the file's order is the teacher's.
        const auto found = memberOrders_.find(path.Text());
        // The orders are kept by the path of their object, such as "task.title", so the path used
        // here must be spelled as the one the facts were gathered under.
        if (found != memberOrders_.end()) {
            std::vector<std::string> order;
            // The names are decoded because Qt's keys already are; a code written with escapes
            // would otherwise not be found.
            for (const std::string& written : found->second)
                order.push_back(DecodedName(written));
            // A code that is not in the order gets order.size() as its place and so goes last.
            const auto place = [&](const std::string& code) {
                return std::find(order.begin(), order.end(), code) - order.begin();
            };
            // For a file that gives "ru" and then "en", Qt yields en, ru; their places are 1 and
            // 0, and the sort turns them into ru, en.
            std::stable_sort(text.ByLanguage.begin(), text.ByLanguage.end(),
                             [&](const auto& a, const auto& b) { return place(a.first) < place(b.first); });
        }
        return text;
    }

    // The words are matched exactly, so "Matrix" with a capital is refused. Refuse never returns,
    // so the last path needs no return.
    static TTargetCheckKind Check(const QJsonValue& value, const TJsonPath& path)
    {
        const std::string check = Text(value, path);
        if (check == "figure")
            return TTargetCheckKind::Figure;
        if (check == "matrix")
            return TTargetCheckKind::Matrix;
        Refuse(path, Say(Word("Words", "«%1» — не способ проверки; способы: figure, matrix"), {check}));
    }

    double Tolerance(const QJsonValue& value, const TJsonPath& path) const
    {
        const double tolerance = Number(value, path);
        // The limit in the message is printed from LargestTolerance, while the decision is
        // ToleranceAllowed's; the two must agree for the message to be true.
        if (!ToleranceAllowed(tolerance))
            Refuse(path, Say(Word("Words", "ожидалось число больше 0 и не больше %1"),
                             {JsonNumberText(LargestTolerance)}));
        return tolerance;
    }

    static std::vector<TTaskCommand> Commands(const QJsonValue& value, const TJsonPath& path)
    {
        const QJsonArray names = Array(value, path);
        // An empty list is refused, which differs from leaving "commands" out: that keeps the
        // task's initial commands.
        if (names.isEmpty())
            Refuse(path, Say(Word("Words", "ожидалась хотя бы одна команда")));
        std::vector<TTaskCommand> commands;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const TJsonPath namePath(path, static_cast<std::size_t>(i));
            const std::string name = Text(names[i], namePath);
            // An unknown name is refused under its own path, such as "task.commands[1]", along
            // with the list of known names.
            const std::optional<TTaskCommand> command = TaskCommandNamed(name);
            if (!command)
                Refuse(namePath, Say(Word("Words", "«%1» — не команда; команды: %2"), {name, CommandList()}));
            // A repeated command is not an error: it keeps its first place, so a list of A, B, A
            // gives A, B.
            if (std::find(commands.begin(), commands.end(), *command) == commands.end())
                commands.push_back(*command);
        }
        return commands;
    }

    // Member names as the text writes them, escapes included, in the text's order, by the path of
    // the object that holds them.
    std::map<std::string, std::vector<std::string>> memberOrders_;
};

}  // namespace

TLessonTask ReadLessonTask(const std::string& json)
{
    // Inside an object of its own, so that its values' paths are the
    // lesson's: "task.target[1][2]".
    const QByteArray opening = "{\"task\": ";
    // If the member's text were parsed alone, its paths would lack "task" and a bare string would
    // not make a document in every Qt version; the object around it settles both.
    const QByteArray text = opening + QByteArray::fromStdString(json) + "}";
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    const TJsonPath root;
    const TJsonPath path(root, "task");
    // Qt counts the offset in the wrapped text, so the nine bytes of the opening are taken off: 14
    // is reported as byte 5, and an offset inside the opening as 0.
    if (error.error != QJsonParseError::NoError)
        TJsonReader::Refuse(path,
                            Say(Word("Words", "это не JSON: %1 (байт %2)"),
                                {error.errorString().toStdString(),
                                 std::to_string(std::max<qsizetype>(error.offset - opening.size(), 0))}));
    // The facts come from the wrapped text and not from json, so that their paths begin with
    // "task" like those the reader builds.
    const TTaskReader reader(JsonTextFacts(text, true));
    return reader.Task(document.object().value("task"), path);
}
