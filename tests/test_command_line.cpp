// The command line as a user types it: a figure file, --help and --version,
// Qt's options handed on, and the faults refused with a reason.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/language_codes.h"
#include "app/version.h"

namespace {

using TAction = TCommandLine::TAction;
using Args = std::vector<std::string>;

// One accepted command line and what the parser must give for it. The fields are in the order in
// which the table's braces fill them. In figureFile, std::nullopt means that no file was named,
// while an empty string is a file name that was given and happens to be empty; the two must not be
// merged.
struct Accepted {
    const char* name;
    Args arguments;
    TAction action;
    std::optional<std::string> figureFile;
    Args toolkitArguments;
};

// A case prints as its name and its arguments, so that a failure says which.
void PrintArguments(const char* name, const Args& arguments, std::ostream* os)
{
    *os << name << ":";
    // The quotes make an empty argument show as '' and keep a name with spaces in one piece.
    for (const std::string& argument : arguments)
        *os << " '" << argument << "'";
}

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as Accepted; elsewhere a failure would show the parameter in GoogleTest's default form.
void PrintTo(const Accepted& c, std::ostream* os)
{
    PrintArguments(c.name, c.arguments, os);
}

class CommandLineAccepted : public ::testing::TestWithParam<Accepted> {};

// Parses with the program's own option table and compares the whole outcome. The empty Error
// matters for the help and version cases too: a fault that follows the argument which stops the
// parse must leave no message behind.
TEST_P(CommandLineAccepted, GivesTheActionTheFileAndQtsOptions)
{
    const Accepted& c = GetParam();
    const TCommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Action, c.action);
    EXPECT_EQ(line.FigureFile, c.figureFile);
    // Order, spelling and the number of dashes must all survive: "--platform" is handed on as
    // "--platform", not rewritten to one dash.
    EXPECT_EQ(line.ToolkitArguments, c.toolkitArguments);
    EXPECT_EQ(line.Error, "");
}

// Most rows settle which argument owns the next one. In {"-qwindowtitle", "--", "--help"} the
// title takes "--" as its value, so options have not ended and "--help" still asks for the help;
// in {"--", "--help"} they have ended, and "--help" is a file name. In the rows with raw bytes, a
// \x escape swallows every hex digit after it: the space after \xfe is what keeps the "f" of
// "figure" out of the escape.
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
    {"QtJoinedValuesWithTwoDashesOrEmpty",
     {"--style=fusion", "-stylesheet=my.qss", "-style="},
     TAction::Run,
     std::nullopt,
     {"--style=fusion", "-stylesheet=my.qss", "-style="}},
    {"QtStyleWithItsValueApart", {"-style", "fusion"}, TAction::Run, std::nullopt, {"-style", "fusion"}},
    {"QtValueThatIsADoubleDashEndsNothing",
     {"-qwindowtitle", "--", "--help"},
     TAction::ShowHelp,
     std::nullopt,
     {"-qwindowtitle", "--"}},
    {"FileNameBytesAsGiven", {"\xff\xfe figure.txt"}, TAction::Run, "\xff\xfe figure.txt", {}},
    {"QtValueBytesAsGiven",
     {"-qwindowtitle", "\xc0\xaf"},
     TAction::Run,
     std::nullopt,
     {"-qwindowtitle", "\xc0\xaf"}},
    {"LoneDashAfterDoubleDash", {"--", "-"}, TAction::Run, "-", {}},
};

// The name field becomes the last part of the test's name, and GoogleTest takes just letters,
// digits and underscores there, each name once in the suite. That is why the rows are named in one
// word and not with a phrase.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineAccepted, ::testing::ValuesIn(AcceptedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One refused command line with its full message. Whatever else the parser gathered before the
// fault is not compared, so a caller has no promise about FigureFile or ToolkitArguments after a
// refusal.
struct Refused {
    const char* name;
    Args arguments;
    std::string error;
};

void PrintTo(const Refused& c, std::ostream* os)
{
    PrintArguments(c.name, c.arguments, os);
}

class CommandLineRefused : public ::testing::TestWithParam<Refused> {};

// The message is compared whole, without the program's name in front: that prefix is added by
// UsageErrorText, tested at the end.
TEST_P(CommandLineRefused, SaysWhy)
{
    const Refused& c = GetParam();
    const TCommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.Action, TAction::Refuse);
    EXPECT_EQ(line.Error, c.error);
}

// The first fault met, reading left to right, decides. {"House.txt", "--bogus", "--help"} is
// refused because the unknown option comes before the help, while the accepted table has the same
// two options the other way round and shows the help. A second file is a fault at the place where
// it stands, even behind "--". Joined values depend on the option: "-style=fusion" is accepted
// above, "-platform=offscreen" is refused here.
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
    {"SecondFileBeforeHelp",
     {"Square.txt", "Triangle.txt", "--help"},
     "only one figure file can be opened, but both 'Square.txt' and 'Triangle.txt' were given"},
    {"HelpIsNotSpelledWithOneDash", {"-help"}, "unknown option '-help'"},
    {"HIsNotSpelledWithTwoDashes", {"--h"}, "unknown option '--h'"},
    {"VersionIsNotSpelledWithOneDash", {"-version"}, "unknown option '-version'"},
    {"HelpTakesNoValue", {"--help=yes"}, "unknown option '--help=yes'"},
    {"ShortHelpTakesNoValue", {"-h=1"}, "unknown option '-h=1'"},
    {"ShortHelpIsNotAPrefix", {"-hx"}, "unknown option '-hx'"},
    {"QtValueIsNotJoined", {"-platform=offscreen"}, "unknown option '-platform=offscreen'"},
    {"QtFlagTakesNoValue", {"-reverse=1"}, "unknown option '-reverse=1'"},
    {"QtOptionsKeepTheirCase", {"-Platform", "offscreen"}, "unknown option '-Platform'"},
    {"NoNameBeforeTheEqualsSign", {"--=x"}, "unknown option '--=x'"},
    {"QtOptionWithTwoDashesWithoutItsValue", {"--display"}, "option '--display' needs a value"},
    {"FaultNamedAsGiven", {"-x\xff"}, "unknown option '-x\xff'"},
};

// The prefix "Cases" can serve twice because the fixture's name is part of the full test name, as
// in Cases/CommandLineRefused.SaysWhy/TwoFiles. The names again have to be single words, unique in
// this table.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineRefused, ::testing::ValuesIn(RefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Hands ParseCommandLine and HelpText a table with one more row and expects both to know the new
// option from that row alone, with no other change to the parser.
TEST(CommandLineOwnOptions, AnOptionWithAValueIsOneRowOfTheTable)
{
    // The program's options and one more that takes a value, as a later
    // option is added.
    std::vector<TOwnOption> options(ProgramOptions().begin(), ProgramOptions().end());
    // Appended last, because the help is expected to list the row after --lang. The empty first
    // text leaves the option without a short spelling, and FILE is the name its value gets in the
    // help.
    options.push_back({"", "steps", "FILE", TAction::Run, "play the steps of FILE"});
    // steps holds std::nullopt where the option must be absent from Values, as opposed to present
    // with some text.
    struct Case {
        const char* name;
        Args arguments;
        TAction action;
        std::optional<std::string> figureFile;
        std::optional<std::string> steps;
        std::string error;
    };
    // The argument after "--steps" is its value whatever it looks like, so {"--steps", "--help"}
    // runs the program with the value "--help" and shows no help. With "--help" in front the parse
    // stops there, and the later "--steps a" leaves no value.
    const Case cases[] = {
        {"value apart", {"--steps", "steps.txt", "Square.txt"}, TAction::Run, "Square.txt", "steps.txt", ""},
        {"value joined", {"--steps=steps.txt"}, TAction::Run, std::nullopt, "steps.txt", ""},
        {"the next argument whatever it is", {"--steps", "--help"}, TAction::Run, std::nullopt, "--help", ""},
        {"the last one counts", {"--steps", "a", "--steps", "b"}, TAction::Run, std::nullopt, "b", ""},
        {"help still stops", {"--help", "--steps", "a"}, TAction::ShowHelp, std::nullopt, std::nullopt, ""},
        {"without its value",
         {"--steps"},
         TAction::Refuse,
         std::nullopt,
         std::nullopt,
         "option '--steps' needs a value"},
        {"spelled with one dash",
         {"-steps", "a"},
         TAction::Refuse,
         std::nullopt,
         std::nullopt,
         "unknown option '-steps'"},
    };
    for (const Case& c : cases) {
        // All cases share one test, so this name in a failure's trace is what tells them apart.
        SCOPED_TRACE(c.name);
        const TCommandLine line = ParseCommandLine(c.arguments, options);
        EXPECT_EQ(line.Action, c.action);
        EXPECT_EQ(line.FigureFile, c.figureFile);
        const auto steps = line.Values.find("steps");
        // Turns a missing key into std::nullopt, so that one comparison covers both whether the
        // option was recorded and which text it got.
        EXPECT_EQ(steps == line.Values.end() ? std::nullopt : std::optional<std::string>(steps->second),
                  c.steps);
        // An option with a value belongs in Values alone; recorded as a flag too, it would be
        // reported twice.
        EXPECT_TRUE(line.Flags.empty());
        EXPECT_EQ(line.Error, c.error);
    }
    // The program itself knows no such option.
    EXPECT_EQ(ParseCommandLine({"--steps", "a"}).Error, "unknown option '--steps'");
    // The help lists it with the others, before "--".
    const std::string help = HelpText(options);
    // Three neighbouring lines are searched for as one string, which checks their order, that
    // nothing stands between them, and the column at which the descriptions begin.
    EXPECT_NE(help.find("  --lang LANG    the window's language: ru (the default) or en\n"
                        "  --steps FILE   play the steps of FILE\n"
                        "  --             take the next argument"),
              std::string::npos)
        << help;
}

// --motion turns "Показывать движение" on from the start: a flag, anywhere
// before "--", with no value.
TEST(CommandLineOwnOptions, MotionIsAFlagOfItsOwn)
{
    // motion says whether the flag must be among Flags once the parse has ended, which is not the
    // same as whether "--motion" was typed: after "--", or behind "--help", it was typed and is
    // not set.
    struct Case {
        const char* name;
        Args arguments;
        TAction action;
        std::optional<std::string> figureFile;
        bool motion;
        std::string error;
    };
    // Giving the flag twice is no fault and counts as once. A joined value is refused as an
    // unknown option, so the message names the whole argument '--motion=yes' and not the option
    // alone.
    const Case cases[] = {
        {"alone", {"--motion"}, TAction::Run, std::nullopt, true, ""},
        {"before a file", {"--motion", "Square.txt"}, TAction::Run, "Square.txt", true, ""},
        {"after a file", {"Square.txt", "--motion"}, TAction::Run, "Square.txt", true, ""},
        {"twice", {"--motion", "--motion"}, TAction::Run, std::nullopt, true, ""},
        {"among Qt's options", {"-platform", "offscreen", "--motion"}, TAction::Run, std::nullopt, true, ""},
        {"not given", {"Square.txt"}, TAction::Run, "Square.txt", false, ""},
        {"after -- it is a file", {"--", "--motion"}, TAction::Run, "--motion", false, ""},
        {"help still stops", {"--help", "--motion"}, TAction::ShowHelp, std::nullopt, false, ""},
        {"with a value",
         {"--motion=yes"},
         TAction::Refuse,
         std::nullopt,
         false,
         "unknown option '--motion=yes'"},
        {"with one dash", {"-motion"}, TAction::Refuse, std::nullopt, false, "unknown option '-motion'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TCommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.Action, c.action);
        EXPECT_EQ(line.FigureFile, c.figureFile);
        EXPECT_EQ(line.Flags.contains(MotionOption), c.motion);
        // A flag leaves nothing in Values, the counterpart of the empty Flags in the test of
        // --steps.
        EXPECT_TRUE(line.Values.empty());
        EXPECT_EQ(line.Error, c.error);
    }
}

// --lang takes its value from a fixed list. The value is checked when it is read, so a bad one is
// refused even with "--help" after it, and a refused code does not appear in Values.
TEST(CommandLineLanguage, OneOfTheLanguagesOrRefused)
{
    struct Case {
        const char* name;
        Args arguments;
        TAction action;
        std::optional<std::string> language;
        std::string error;
    };
    // Two cases expect this same text, one with "--help" following and one without: the help must
    // not alter the refusal.
    const std::string refused = "'de' is not a choice of '--lang'; the choices are: ru, en";
    // "--lang=" and "--lang" are different faults. The first gives an empty value, which is not on
    // the list; the second gives none at all. Codes are matched with their case, so "EN" is
    // refused although "en" is a choice.
    const Case cases[] = {
        {"none: the default", {"Square.txt"}, TAction::Run, std::nullopt, ""},
        {"English", {"--lang", "en", "Square.txt"}, TAction::Run, "en", ""},
        {"Russian, joined", {"--lang=ru"}, TAction::Run, "ru", ""},
        {"the last one counts", {"--lang", "en", "--lang", "ru"}, TAction::Run, "ru", ""},
        {"another language", {"--lang", "de"}, TAction::Refuse, std::nullopt, refused},
        {"a code is written as listed",
         {"--lang=EN"},
         TAction::Refuse,
         std::nullopt,
         "'EN' is not a choice of '--lang'; the choices are: ru, en"},
        {"an empty value",
         {"--lang="},
         TAction::Refuse,
         std::nullopt,
         "'' is not a choice of '--lang'; the choices are: ru, en"},
        {"without its value", {"--lang"}, TAction::Refuse, std::nullopt, "option '--lang' needs a value"},
        {"a refused language before the help",
         {"--lang", "de", "--help"},
         TAction::Refuse,
         std::nullopt,
         refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TCommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.Action, c.action);
        const auto found = line.Values.find(LanguageOption);
        // An absent option stays absent: the default language is not filled in here, so a caller
        // has to supply it.
        EXPECT_EQ(found == line.Values.end() ? std::nullopt : std::optional<std::string>(found->second),
                  c.language);
        EXPECT_EQ(line.Error, c.error);
    }
    // Every code the option takes names a language of its own.
    for (std::string_view code : LanguageCodes)
        EXPECT_EQ(LanguageNames[static_cast<std::size_t>(LanguageOfCode(code))].Code, code);
}

// The adjacent literals join into one string compared as a whole. A new option, a changed
// description or a shifted column therefore has to be entered here as well.
TEST(CommandLineTexts, TheHelpWordForWord)
{
    EXPECT_EQ(HelpText(), "Usage: affinelab [OPTION]... [FILE]\n"
                          "Affine transformations of a plane figure in homogeneous coordinates.\n"
                          "\n"
                          "Opens the window with the figure of FILE, or with House.txt of the current\n"
                          "folder when no FILE is given. A figure file is plain text: the vertex count,\n"
                          "X and Y of each vertex, the edge count, the two vertex numbers of each edge.\n"
                          "A FILE whose name ends in .affinelab is a lesson: a whole session saved before.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     print this help and exit\n"
                          "  --version      print the version and exit\n"
                          "  --motion       show each step as the figure moving (Ctrl+M)\n"
                          "  --lang LANG    the window's language: ru (the default) or en\n"
                          "  --             take the next argument as FILE even if it begins with '-'\n"
                          "\n"
                          "Qt's own options, such as -platform NAME, are passed on to Qt.\n"
                          "See affinelab(1) for the figure and lesson formats.\n");
}

TEST(CommandLineTexts, NameTheProgramItsVersionAndTheWayToHelp)
{
    // Built from the constant, so a new version number needs no change in this test.
    EXPECT_EQ(VersionText(), "affinelab " + std::string(AffinelabVersion) + "\n");
    // An error is two lines, the reason and the way to the help, each ended with a newline, so a
    // caller can print the text as it stands.
    EXPECT_EQ(UsageErrorText("unknown option '-x'"),
              "affinelab: unknown option '-x'\nTry 'affinelab --help' for more information.\n");
    const std::string help = HelpText();
    EXPECT_TRUE(help.starts_with("Usage: affinelab [OPTION]... [FILE]\n")) << help;
    for (const char* option : {"-h, --help", "--version", "House.txt"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
