#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The languages the window speaks. Russian is the language of the design:
// its texts are the source texts, and the window starts in it whatever the
// system's locale.
enum class TLanguage { Russian, English };

// A language as the command line and the picture's menu name it: its code,
// and its name in itself, so that a user who reads only that language finds it.
struct TLanguageName {
    TLanguage Language;
    std::string_view Code;
    std::string_view OwnName;
};

inline constexpr std::array<TLanguageName, 2> LanguageNames = {{
    {TLanguage::Russian, "ru", "Русский"},
    {TLanguage::English, "en", "English"},
}};

// The language of a code among LanguageNames'; Russian for any other.
constexpr TLanguage LanguageOfCode(std::string_view code)
{
    for (const TLanguageName& name : LanguageNames)
        if (name.Code == code)
            return name.Language;
    return TLanguage::Russian;
}

// The codes alone, in the same order.
inline constexpr auto LanguageCodes = [] {
    std::array<std::string_view, LanguageNames.size()> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = LanguageNames[i].Code;
    return codes;
}();
