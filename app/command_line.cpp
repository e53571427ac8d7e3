#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

#include "app/language_codes.h"
#include "app/version.h"

namespace {

constexpr std::string_view ProgramName = "affinelab";

constexpr std::array<TOwnOption, 4> OwnOptions = {{
    {"h", "help", "", TCommandLine::TAction::ShowHelp, "print this help and exit"},
    {"", "version", "", TCommandLine::TAction::ShowVersion, "print the version and exit"},
    {"", MotionOption, "", TCommandLine::TAction::Run, "show each step as the figure moving (Ctrl+M)"},
    {"", LanguageOption, "LANG", TCommandLine::TAction::Run, "the window's language: ru (the default) or en",
     LanguageCodes},
}};

// The choices of an option, as a refusal lists them: "ru, en".
std::string ChoicesText(std::span<const std::string_view> choices)
{
    std::string text;
    for (std::string_view choice : choices)
        text += (text.empty() ? "" : ", ") + std::string(choice);
    return text;
}

// Qt's own options (QGuiApplication, QApplication and the X11 platform) that
// take a value in the next argument, and those that stand alone. Qt reads them
// with one dash or two; -style and -stylesheet also as -style=VALUE.
constexpr std::array<std::string_view, 16> ToolkitOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "name",
    "visual",          "geometry",           "title",         "icon"};
constexpr std::array<std::string_view, 4> ToolkitFlags = {"reverse", "widgetcount", "nograb", "dograb"};
constexpr std::array<std::string_view, 2> ToolkitOptionsWithJoinedValue = {"style", "stylesheet"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

QString Q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TCommandLine Refused(std::string error)
{
    TCommandLine line;
    line.Action = TCommandLine::TAction::Refuse;
    line.Error = std::move(error);
    return line;
}

// An argument as Qt's parser reads it on its own.
struct TWord {
    enum class TKind { File, EndOfOptions, Option, UnknownOption };
    TKind Kind = TKind::File;
    QString Name;  // of an option
};

// Qt's parser, knowing the program's options and Qt's, reading one argument
// at a time, so that the first argument that decides is known. What an
// argument is (a file, "--", an option and which, or an unknown one) is Qt's
// reading; the program adds the rules Qt leaves open: how its own options are
// spelled, which of Qt's take a joined value, and every name and value kept
// as the bytes given rather than as Qt's text of them.
class TWordReader {
public:
    explicit TWordReader(std::span<const TOwnOption> options)
    {
        // -platform and the like are Qt's own long options with one dash.
        parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        for (const TOwnOption& option : options) {
            QStringList names;
            if (!option.ShortName.empty())
                names << Q(option.ShortName);
            names << Q(option.LongName);
            parser_.addOption(QCommandLineOption(names, Q(option.Help), Q(option.ValueName)));
        }
        for (std::string_view name : ToolkitOptionsWithValue)
            parser_.addOption(QCommandLineOption(Q(name), QString(), QStringLiteral("value")));
        for (std::string_view name : ToolkitFlags)
            parser_.addOption(QCommandLineOption(Q(name)));
    }

    TWord Read(const std::string& argument, bool optionsEnded)
    {
        QStringList words{Q(ProgramName)};
        if (optionsEnded)
            words << QStringLiteral("--");
        words << QString::fromLocal8Bit(argument.data(), static_cast<qsizetype>(argument.size()));
        // The parse may fail (an option whose value is in the next argument);
        // what it found is read all the same.
        parser_.parse(words);
        if (!parser_.positionalArguments().isEmpty())
            return {TWord::TKind::File, {}};
        if (!parser_.unknownOptionNames().isEmpty())
            return {TWord::TKind::UnknownOption, {}};
        if (parser_.optionNames().isEmpty())
            return {TWord::TKind::EndOfOptions, {}};
        return {TWord::TKind::Option, parser_.optionNames().front()};
    }

private:
    QCommandLineParser parser_;
};

// An option as typed: its dashes, its name and what follows "=", if anything.
struct TSpelling {
    int Dashes = 1;
    std::string_view Name;
    std::optional<std::string_view> JoinedValue;
};

TSpelling SpellingOf(std::string_view argument)
{
    TSpelling spelling;
    spelling.Dashes = argument.starts_with("--") ? 2 : 1;
    argument.remove_prefix(static_cast<std::size_t>(spelling.Dashes));
    const std::size_t equals = argument.find('=');
    spelling.Name = argument.substr(0, equals);
    if (equals != std::string_view::npos)
        spelling.JoinedValue = argument.substr(equals + 1);
    return spelling;
}

const TOwnOption* OwnOptionNamed(std::span<const TOwnOption> options, std::string_view name)
{
    const auto found = std::find_if(options.begin(), options.end(), [name](const TOwnOption& option) {
        return option.LongName == name || (!option.ShortName.empty() && option.ShortName == name);
    });
    return found == options.end() ? nullptr : &*found;
}

// True when the program's option is typed as its rules say: "-h", "--help",
// and "=" only before the value of an option that takes one.
bool SpelledAsItsOwn(const TOwnOption& option, const TSpelling& spelling)
{
    const bool shortForm = spelling.Dashes == 1 && spelling.Name == option.ShortName;
    const bool longForm = spelling.Dashes == 2 && spelling.Name == option.LongName;
    if (spelling.JoinedValue)
        return longForm && !option.ValueName.empty();
    return shortForm || longForm;
}

// Qt's option with one dash or two; "=" only where Qt reads a joined value.
bool SpelledAsQtReadsIt(const TSpelling& spelling)
{
    return !spelling.JoinedValue || Contains(ToolkitOptionsWithJoinedValue, spelling.Name);
}

std::string OptionLine(std::string_view spelling, std::string_view help)
{
    constexpr std::size_t HelpColumn = 15;
    std::string line = "  " + std::string(spelling);
    line.append(spelling.size() < HelpColumn - 1 ? HelpColumn - spelling.size() : 2, ' ');
    return line + std::string(help) + "\n";
}

}  // namespace

std::span<const TOwnOption> ProgramOptions()
{
    return OwnOptions;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::span<const TOwnOption> options)
{
    TWordReader reader(options);
    TCommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const TWord word = reader.Read(argument, optionsEnded);
        if (word.Kind == TWord::TKind::File) {
            if (line.FigureFile)
                return Refused("only one figure file can be opened, but both '" + *line.FigureFile +
                               "' and '" + argument + "' were given");
            line.FigureFile = argument;
            continue;
        }
        if (word.Kind == TWord::TKind::EndOfOptions) {
            optionsEnded = true;
            continue;
        }
        const std::string unknown = "unknown option '" + argument + "'";
        if (word.Kind == TWord::TKind::UnknownOption)
            return Refused(unknown);

        const TSpelling spelling = SpellingOf(argument);
        const TOwnOption* own = OwnOptionNamed(options, word.Name.toStdString());
        if (own != nullptr ? !SpelledAsItsOwn(*own, spelling) : !SpelledAsQtReadsIt(spelling))
            return Refused(unknown);
        if (own != nullptr && own->Action != TCommandLine::TAction::Run) {
            line.Action = own->Action;
            return line;
        }

        // The value: joined, or the next argument whatever it is.
        const bool takesValue =
            own != nullptr ? !own->ValueName.empty() : Contains(ToolkitOptionsWithValue, spelling.Name);
        std::optional<std::string> value;
        if (spelling.JoinedValue) {
            value = std::string(*spelling.JoinedValue);
        } else if (takesValue) {
            if (i + 1 == arguments.size())
                return Refused("option '" + argument + "' needs a value");
            value = arguments[++i];
        }
        if (own != nullptr && value) {
            if (!own->Choices.empty() &&
                std::find(own->Choices.begin(), own->Choices.end(), *value) == own->Choices.end())
                return Refused("'" + *value + "' is not a choice of '--" + std::string(own->LongName) +
                               "'; the choices are: " + ChoicesText(own->Choices));
            line.Values[std::string(own->LongName)] = *value;
        } else if (own != nullptr) {
            line.Flags.emplace(own->LongName);
        } else {
            line.ToolkitArguments.push_back(argument);
            if (takesValue && !spelling.JoinedValue)
                line.ToolkitArguments.push_back(*value);
        }
    }
    return line;
}

std::string HelpText(std::span<const TOwnOption> options)
{
    std::string text = "Usage: affinelab [OPTION]... [FILE]\n"
                       "Affine transformations of a plane figure in homogeneous coordinates.\n"
                       "\n"
                       "Opens the window with the figure of FILE, or with House.txt of the current\n"
                       "folder when no FILE is given. A figure file is plain text: the vertex count,\n"
                       "X and Y of each vertex, the edge count, the two vertex numbers of each edge.\n"
                       "A FILE whose name ends in .affinelab is a lesson: a whole session saved before.\n"
                       "\n"
                       "Options:\n";
    for (const TOwnOption& option : options) {
        std::string spelling;
        if (!option.ShortName.empty())
            spelling = "-" + std::string(option.ShortName) + ", ";
        spelling += "--" + std::string(option.LongName);
        if (!option.ValueName.empty())
            spelling += " " + std::string(option.ValueName);
        text += OptionLine(spelling, option.Help);
    }
    text += OptionLine("--", "take the next argument as FILE even if it begins with '-'");
    return text + "\n"
                  "Qt's own options, such as -platform NAME, are passed on to Qt.\n"
                  "See affinelab(1) for the figure and lesson formats.\n";
}

std::string VersionText()
{
    return std::string(ProgramName) + " " + std::string(AffinelabVersion) + "\n";
}

std::string UsageErrorText(const std::string& error)
{
    const std::string program(ProgramName);
    return program + ": " + error + "\nTry '" + program + " --help' for more information.\n";
}
