#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The core's words as data: each a context and its Russian source text, the
// design's language, as the window's translation files know it. Word(…) and
// CountWord(…) mark them for lupdate (as QT_TRANSLATE_NOOP and
// QT_TRANSLATE_N_NOOP would), so the core keeps no language but Russian and
// knows nothing of how the window translates.
struct TWord {
    const char* Context;
    const char* Source;  // %1, %2 … for what the core fills in; %n for a count
};

constexpr TWord Word(const char* context, const char* source)
{
    return {context, source};
}

// A word that says a count with %n (see SayCount).
constexpr TWord CountWord(const char* context, const char* source)
{
    return {context, source};
}

// The window's translation of a word into the language chosen, %n already
// replaced when count is given; none for Russian, the core's own words.
using TWordTranslator =
    std::function<std::optional<std::string>(const TWord& word, std::optional<std::int64_t> count)>;
// Installs the window's translation; an empty one leaves every word Russian.
void SetWordTranslator(TWordTranslator translator);

// The word in the language chosen, its %1, %2 … replaced by args in order.
std::string Say(const TWord& word, std::initializer_list<std::string_view> args = {});

// A count said: the translation's form of word (its source the Russian
// form of many, with %n) for the count, or, in Russian, the core's own text
// of it (CountText), with the form of the noun the count asks for.
std::string SayCount(const TWord& word, std::int64_t count, std::string russian);
