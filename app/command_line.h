#pragma once

#include <optional>
#include <string>
#include <vector>

// The program's command line: `affinelab [FILE]`, --help and --version, and
// Qt's own options, which are handed on to the application object. Plain C++
// and free of side effects, so it is read before any window system is needed.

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
    // Why the command line was refused.
    std::string Error;
};

// The exit code of a refused command line.
inline constexpr int UsageExitCode = 2;

// Reads the arguments that follow the program's name. They are read in order,
// and the first --help, --version or fault decides: `--help --bogus` shows the
// help, `--bogus --help` is refused. After "--" every argument is a file name.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The texts printed for the three actions that stop before the window opens.
std::string HelpText();
std::string VersionText();
std::string UsageErrorText(const std::string& error);
