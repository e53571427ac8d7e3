// The core's words as data: the arguments filled into a word's places, the
// translation the window installs asked for each word with its context,
// source and count, and the Russian words as they are without one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "geometry/words.h"

namespace {

// Uninstalls whatever translation a test installed.
class WordsTest : public ::testing::Test {
protected:
    // The installed translator outlives the test's body, and one that captured the body's locals
    // by reference would then be called after they are gone. An empty one takes its place.
    void TearDown() override { SetWordTranslator({}); }
};

TEST_F(WordsTest, TheArgumentsFillTheirPlacesInOrder)
{
    struct Case {
        const char* name;
        const char* source;
        std::vector<std::string> args;
        std::string said;
    };
    // Filled text is not searched for places again: "%1 и %2" with "%2" and "x" must give "%2 и
    // x", where replacing one place after the other would give "x и x".
    const Case cases[] = {
        {"none", "Единичная матрица", {}, "Единичная матрица"},
        {"in order",
         "Текущее ребро %1: из вершины %2 в вершину %3.",
         {"3", "1", "2"},
         "Текущее ребро 3: из вершины 1 в вершину 2."},
        {"a place twice",
         "%1; преобразованная: %1.",
         {"4 вершины"},
         "4 вершины; преобразованная: 4 вершины."},
        {"out of order", "%2 и %1", {"a", "b"}, "b и a"},
        {"an argument's own place is left", "%1 и %2", {"%2", "x"}, "%2 и x"},
        {"a place without an argument stays", "%1 и %2", {"a"}, "a и %2"},
        {"a percent that is no place", "% Протокол шагов %1", {"x"}, "% Протокол шагов x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TWord word = Word("Words", c.source);
        // A braced list has its length fixed in the source, so the number of arguments picks the
        // call. The last branch passes exactly three; a row with more needs a branch of its own.
        switch (c.args.size()) {
        case 0:
            EXPECT_EQ(Say(word), c.said);
            break;
        case 1:
            EXPECT_EQ(Say(word, {c.args[0]}), c.said);
            break;
        case 2:
            EXPECT_EQ(Say(word, {c.args[0], c.args[1]}), c.said);
            break;
        default:
            EXPECT_EQ(Say(word, {c.args[0], c.args[1], c.args[2]}), c.said);
        }
    }
}

TEST_F(WordsTest, TheWindowsTranslationIsAskedForEachWordAndCount)
{
    std::vector<std::string> asked;
    SetWordTranslator(
        [&asked](const TWord& word, std::optional<std::int64_t> count) -> std::optional<std::string> {
            // Records context, source and count, with "-" for a word asked without a count, as in
            // "Words|%n вершин|21".
            asked.push_back(std::string(word.Context) + "|" + word.Source + "|" +
                            (count ? std::to_string(*count) : std::string("-")));
            if (std::string(word.Source) == "Перенос на %1")
                return "Translation by %1";
            if (std::string(word.Source) == "%n вершин")
                return std::to_string(*count) + (*count == 1 ? " vertex" : " vertices");
            // No value means the word has no translation, and the caller falls back to Russian.
            return std::nullopt;
        });
    EXPECT_EQ(Say(Word("Words", "Перенос на %1"), {"(1, 2)"}), "Translation by (1, 2)");
    // 21 takes the singular in Russian but the plural in English, so the form has to come from the
    // translator's count and not from the Russian text passed along.
    EXPECT_EQ(SayCount(CountWord("Words", "%n вершин"), 21, "21 вершина"), "21 vertices");
    EXPECT_EQ(SayCount(CountWord("Words", "%n вершин"), 1, "1 вершина"), "1 vertex");
    // A word the translation has not: the Russian source, its places filled.
    EXPECT_EQ(Say(Word("Words", "Шаг %1."), {"2"}), "Шаг 2.");
    EXPECT_EQ(SayCount(CountWord("Words", "%n рёбер"), 5, "5 рёбер"), "5 рёбер");
    // One entry for each call above, in call order: nothing is remembered between calls, and words
    // without a translation are asked for too.
    EXPECT_EQ(asked, (std::vector<std::string>{"Words|Перенос на %1|-", "Words|%n вершин|21",
                                               "Words|%n вершин|1", "Words|Шаг %1.|-", "Words|%n рёбер|5"}));

    SetWordTranslator({});
    EXPECT_EQ(Say(Word("Words", "Перенос на %1"), {"(1, 2)"}), "Перенос на (1, 2)");
    EXPECT_EQ(SayCount(CountWord("Words", "%n вершин"), 21, "21 вершина"), "21 вершина");
}

}  // namespace
