/*
 * Picks the text shown for the core's words: one translator shared by the whole program is asked
 * first, and the Russian text serves when none is installed or it returns nothing. Say then fills
 * its arguments into whichever text was picked, while SayCount returns its text as it is.
 */
#include "geometry/words.h"

#include <utility>

namespace {

TWordTranslator& Translator()
{
    static TWordTranslator translator;
    return translator;
}

// %1 … %9 replaced by the arguments in one pass, so that an argument's own
// "%" is left as it is.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(text[i + 1] - '1');
            // A number beyond the arguments stays in the text: with the single argument "a", "%1
            // %2" becomes "a %2".
            if (number < args.size()) {
                filled += *(args.begin() + number);
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

}  // namespace

void SetWordTranslator(TWordTranslator translator)
{
    Translator() = std::move(translator);
}

std::string Say(const TWord& word, std::initializer_list<std::string_view> args)
{
    std::optional<std::string> translated;
    if (Translator())
        translated = Translator()(word, std::nullopt);
    // translated lives until Filled returns, so the view into it stays valid.
    return Filled(translated ? std::string_view(*translated) : std::string_view(word.Source), args);
}

std::string SayCount(const TWord& word, std::int64_t count, std::string russian)
{
    if (Translator())
        if (std::optional<std::string> translated = Translator()(word, count))
            return *translated;
    return russian;
}
