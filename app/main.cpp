#include <QApplication>

#include <cstdio>
#include <string>
#include <vector>

#include "app/accessibility.h"
#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/core_hooks.h"
#include "app/language.h"
#include "app/unit1.h"

int main(int argc, char* argv[])
{
    // The command line is read before QApplication exists, so that --help,
    // --version and a refused command line need no display.
    TCommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.Action) {
    case TCommandLine::TAction::ShowHelp:
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    case TCommandLine::TAction::ShowVersion:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case TCommandLine::TAction::Refuse:
        std::fputs(UsageErrorText(line.Error).c_str(), stderr);
        return UsageExitCode;
    case TCommandLine::TAction::Run:
        break;
    }

    // Qt sees only its own options, never the figure file's name, which it
    // might take for one of them.
    std::vector<char*> toolkitArgv{argv[0]};
    for (std::string& argument : line.ToolkitArguments)
        toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitArgv.size()) - 1;

    QApplication application(toolkitArgc, toolkitArgv.data());
    InstallAccessibility();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.affinelab.Affinelab"));
    SetUpApplication(application);
    if (const auto language = line.Values.find(LanguageOption); language != line.Values.end())
        SetLanguage(application, LanguageOfCode(language->second));
    // Qt's thread pool for the core, and UpdateAll's display steps.
    InstallCoreHooks();
    TForm1 Form1(nullptr, line.FigureFile.value_or(TForm1::DefaultFigureFile));
    Form1.MotionAction->setChecked(line.Flags.contains(MotionOption));
    Form1.show();
    return application.exec();
}
