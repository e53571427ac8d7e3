// The command line as a user types it: a figure file, --help and --version,
// Qt's options handed on, and the faults refused with a reason.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/version.h"

namespace {

using TAction = TCommandLine::TAction;
using Args = std::vector<std::string>;

struct Accepted {
    const char* name;
    Args arguments;
    TAction action;
    std::optional<std::string> figureFile;
    Args toolkitArguments;
};

class CommandLineAccepted : public ::testing::TestWithParam<Accepted> {};

TEST_P(CommandLineAccepted, GivesTheActionTheFileAndQtsOptions)
{
    const Accepted& c = GetParam();
    const TCommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Action, c.action);
    EXPECT_EQ(line.FigureFile, c.figureFile);
    EXPECT_EQ(line.ToolkitArguments, c.toolkitArguments);
    EXPECT_EQ(line.Error, "");
}

const Accepted AcceptedCases[] = {
    {"Nothing", {}, TAction::Run, std::nullopt, {}},
    {"File", {"Square.txt"}, TAction::Run, "Square.txt", {}},
    {"FullPath", {"/usr/share/affinelab/LetterF.txt"}, TAction::Run, "/usr/share/affinelab/LetterF.txt", {}},
    {"FileNameWithSpaces", {"my figure.txt"}, TAction::Run, "my figure.txt", {}},
    {"LoneDashIsAFileName", {"-"}, TAction::Run, "-", {}},
    {"EmptyFileNameIsPassedOn", {""}, TAction::Run, "", {}},
    {"DoubleDashEndsOptions", {"--", "--help"}, TAction::Run, "--help", {}},
    {"DoubleDashTwiceTheSecondIsAFile", {"--", "--"}, TAction::Run, "--", {}},
    {"Help", {"--help"}, TAction::ShowHelp, std::nullopt, {}},
    {"ShortHelp", {"-h"}, TAction::ShowHelp, std::nullopt, {}},
    {"Version", {"--version"}, TAction::ShowVersion, std::nullopt, {}},
    {"FirstStopWins", {"--version", "--help"}, TAction::ShowVersion, std::nullopt, {}},
    {"HelpBeforeAFaultWins", {"--help", "--bogus"}, TAction::ShowHelp, std::nullopt, {}},
    {"HelpAfterAFile", {"House.txt", "--help"}, TAction::ShowHelp, "House.txt", {}},
    {"QtOptionWithValue", {"-platform", "offscreen"}, TAction::Run, std::nullopt, {"-platform", "offscreen"}},
    {"QtOptionWithTwoDashes",
     {"--platform", "offscreen", "Square.txt"},
     TAction::Run,
     "Square.txt",
     {"--platform", "offscreen"}},
    {"QtOptionValueThatLooksLikeAnOption",
     {"-qwindowtitle", "--help"},
     TAction::Run,
     std::nullopt,
     {"-qwindowtitle", "--help"}},
    {"QtSessionThenFile",
     {"Square.txt", "-session", "10abc_1700000000"},
     TAction::Run,
     "Square.txt",
     {"-session", "10abc_1700000000"}},
    {"QtFlagsAndJoinedValue",
     {"-reverse", "-style=fusion", "--widgetcount"},
     TAction::Run,
     std::nullopt,
     {"-reverse", "-style=fusion", "--widgetcount"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineAccepted, ::testing::ValuesIn(AcceptedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct Refused {
    const char* name;
    Args arguments;
    std::string error;
};

class CommandLineRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(CommandLineRefused, SaysWhy)
{
    const Refused& c = GetParam();
    const TCommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Action, TAction::Refuse);
    EXPECT_EQ(line.Error, c.error);
}

const Refused RefusedCases[] = {
    {"UnknownLongOption", {"--bogus"}, "unknown option '--bogus'"},
    {"UnknownShortOption", {"-x"}, "unknown option '-x'"},
    {"OptionsAreNotAbbreviated", {"--vers"}, "unknown option '--vers'"},
    {"OptionsTakeNoValue", {"--version=1"}, "unknown option '--version=1'"},
    {"ThreeDashes", {"---help"}, "unknown option '---help'"},
    {"UnknownAfterAFile", {"House.txt", "--bogus", "--help"}, "unknown option '--bogus'"},
    {"QtOptionWithoutItsValue", {"Square.txt", "-platform"}, "option '-platform' needs a value"},
    {"TwoFiles",
     {"Square.txt", "Triangle.txt"},
     "only one figure file can be opened, but both 'Square.txt' and 'Triangle.txt' were given"},
    {"SecondFileAfterDoubleDash",
     {"Square.txt", "--", "-x"},
     "only one figure file can be opened, but both 'Square.txt' and '-x' were given"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRefused, ::testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineTexts, NameTheProgramItsVersionAndTheWayToHelp)
{
    EXPECT_EQ(VersionText(), "affinelab " + std::string(AffinelabVersion) + "\n");
    EXPECT_EQ(UsageErrorText("unknown option '-x'"),
              "affinelab: unknown option '-x'\nTry 'affinelab --help' for more information.\n");
    const std::string help = HelpText();
    EXPECT_TRUE(help.starts_with("Usage: affinelab [OPTION]... [FILE]\n")) << help;
    for (const char* option : {"-h, --help", "--version", "House.txt"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
