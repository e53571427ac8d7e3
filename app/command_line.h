#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The program's command line: `affinelab [--motion] [--lang LANG] [FILE]`, --help and --version, and
// Qt's own options, which are handed on to the application object. Qt's
// command-line parser reads it, and no application object is needed for that,
// so --help, --version and a refused command line need no window system.

// What the command line asks for.
struct TCommandLine {
    enum class TAction {
        Run,          // open the window
        ShowHelp,     // print HelpText() and stop
        ShowVersion,  // print VersionText() and stop
        Refuse,       // print UsageErrorText(Error) and stop with UsageExitCode
    };
    TAction Action = TAction::Run;
    // The figure file to read at start-up; none: TForm1's default.
    std::optional<std::string> FigureFile;
    // Qt's options with their values, in the order given, for QApplication.
    std::vector<std::string> ToolkitArguments;
    // The values of the program's own options that take one, by long name;
    // the last one given counts.
    std::map<std::string, std::string, std::less<>> Values;
    // The program's own options that take no value and were given, by long
    // name (--motion).
    std::set<std::string, std::less<>> Flags;
    // Why the command line was refused.
    std::string Error;
};

// One of the program's own options: a row is all an option needs, for the
// reading and for the help. A one-letter name is typed with one dash ("-h"),
// a long one with two ("--help"); a value follows in the next argument or
// after "=" ("--name=VALUE").
struct TOwnOption {
    std::string_view ShortName;  // one letter; empty for none
    std::string_view LongName;
    std::string_view ValueName;  // as the help names the value; empty: the option takes none
    // ShowHelp or ShowVersion: the option stops the reading with that action;
    // Run: the option's value goes to TCommandLine::Values, or, for an option
    // that takes none, its name to TCommandLine::Flags.
    TCommandLine::TAction Action;
    std::string_view Help;  // the help's line for it
    // The values the option takes, when it takes one of a few; any other is
    // refused. Empty: any value.
    std::span<const std::string_view> Choices = {};
};

// The program's own options, in the help's order.
std::span<const TOwnOption> ProgramOptions();

// The long name of the option that starts the window with "Показывать
// движение" turned on.
inline constexpr std::string_view MotionOption = "motion";

// The long name of the option that chooses the window's language, one of
// LanguageCodes (app/language_codes.h); Russian without it.
inline constexpr std::string_view LanguageOption = "lang";

// The exit code of a refused command line.
inline constexpr int UsageExitCode = 2;

// Reads the arguments that follow the program's name. They are read in order,
// and the first --help, --version or fault decides: `--help --bogus` shows the
// help, `--bogus --help` is refused. After "--" every argument is a file name.
// Every name and value is kept byte for byte as given.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                              std::span<const TOwnOption> options = ProgramOptions());

// The texts printed for the three actions that stop before the window opens.
std::string HelpText(std::span<const TOwnOption> options = ProgramOptions());
std::string VersionText();
std::string UsageErrorText(const std::string& error);
