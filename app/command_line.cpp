#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "app/version.h"

namespace {

constexpr std::string_view ProgramName = "affinelab";

// Qt's own options (QGuiApplication, QApplication and the X11 platform) that
// take a value in the next argument, and those that stand alone. Qt reads them
// with one dash or two; -style and -stylesheet also as -style=VALUE.
constexpr std::array<std::string_view, 16> ToolkitOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "style",           "stylesheet",         "display",       "name",
    "visual",          "geometry",           "title",         "icon"};
constexpr std::array<std::string_view, 4> ToolkitFlags = {"reverse", "widgetcount", "nograb", "dograb"};
constexpr std::array<std::string_view, 2> ToolkitOptionsWithJoinedValue = {"style=", "stylesheet="};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The option's name without its one or two leading dashes.
std::string_view OptionName(std::string_view argument)
{
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument;
}

bool HasJoinedToolkitValue(std::string_view name)
{
    return std::any_of(ToolkitOptionsWithJoinedValue.begin(), ToolkitOptionsWithJoinedValue.end(),
                       [name](std::string_view prefix) { return name.starts_with(prefix); });
}

TCommandLine Refused(std::string error)
{
    TCommandLine line;
    line.Action = TCommandLine::TAction::Refuse;
    line.Error = std::move(error);
    return line;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    TCommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            if (line.FigureFile)
                return Refused("only one figure file can be opened, but both '" + *line.FigureFile +
                               "' and '" + argument + "' were given");
            line.FigureFile = argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            line.Action = TCommandLine::TAction::ShowHelp;
            return line;
        }
        if (argument == "--version") {
            line.Action = TCommandLine::TAction::ShowVersion;
            return line;
        }
        const std::string_view name = OptionName(argument);
        if (Contains(ToolkitFlags, name) || HasJoinedToolkitValue(name)) {
            line.ToolkitArguments.push_back(argument);
        } else if (Contains(ToolkitOptionsWithValue, name)) {
            if (i + 1 == arguments.size())
                return Refused("option '" + argument + "' needs a value");
            line.ToolkitArguments.push_back(argument);
            line.ToolkitArguments.push_back(arguments[++i]);
        } else {
            return Refused("unknown option '" + argument + "'");
        }
    }
    return line;
}

std::string HelpText()
{
    return "Usage: affinelab [OPTION]... [FILE]\n"
           "Affine transformations of a plane figure in homogeneous coordinates.\n"
           "\n"
           "Opens the window with the figure of FILE, or with House.txt of the current\n"
           "folder when no FILE is given. A figure file is plain text: the vertex count,\n"
           "X and Y of each vertex, the edge count, the two vertex numbers of each edge.\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and exit\n"
           "  --version      print the version and exit\n"
           "  --             take the next argument as FILE even if it begins with '-'\n"
           "\n"
           "Qt's own options, such as -platform NAME, are passed on to Qt.\n"
           "See affinelab(1) for the figure format.\n";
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
