#include "lesson/json_numbers.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "history/lesson.h"

std::string JsonNumberText(double value)
{
    if (value == 0.0 && std::signbit(value))
        return "-0.0";
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return {text, result.ptr};
}

std::string MemberPath(const std::string& path, const char* name)
{
    return path.empty() ? std::string(name) : path + "." + name;
}

std::string ElementPath(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

namespace {

// One object or array being walked: where it is, and, for an object, the
// member being read and the members met so far; for an array, the element.
struct TLevel {
    bool Array = false;
    std::string Path;
    std::string Member;
    std::set<std::string> Members;
    std::size_t Element = 0;
};

bool IsNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// A number token that is a negative zero: a minus and a mantissa of zeros.
bool IsNegativeZero(std::string_view token)
{
    if (token.empty() || token.front() != '-')
        return false;
    for (const char c : token.substr(1)) {
        if (c == 'e' || c == 'E')
            break;
        if (c != '0' && c != '.')
            return false;
    }
    return true;
}

// The text of a string token from its opening quote; the escapes as written,
// which is enough to tell members apart ("\u0061" and "a" are one member to
// Qt, and two here: a member misspelt so is refused as unknown all the same).
std::string StringToken(const QByteArray& text, qsizetype& i)
{
    const qsizetype start = ++i;
    while (i < text.size() && text[i] != '"')
        i += text[i] == '\\' ? 2 : 1;
    return std::string(text.constData() + start, static_cast<std::size_t>(i - start));
}

}  // namespace

std::set<std::string> NegativeZeroPaths(const QByteArray& text)
{
    std::set<std::string> zeros;
    std::vector<TLevel> levels;
    bool expectMember = false;
    auto valuePath = [&]() -> std::string {
        if (levels.empty())
            return {};
        const TLevel& level = levels.back();
        return level.Array ? ElementPath(level.Path, level.Element)
                           : MemberPath(level.Path, level.Member.c_str());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '{':
        case '[': {
            TLevel level;
            level.Array = c == '[';
            level.Path = valuePath();
            levels.push_back(std::move(level));
            expectMember = c == '{';
            break;
        }
        case '}':
        case ']':
            levels.pop_back();
            expectMember = false;
            break;
        case ',':
            if (levels.back().Array)
                ++levels.back().Element;
            else
                expectMember = true;
            break;
        case '"': {
            std::string token = StringToken(text, i);
            if (expectMember) {
                TLevel& level = levels.back();
                if (!level.Members.insert(token).second)
                    throw TLessonError("член «" + MemberPath(level.Path, token.c_str()) + "» повторён");
                level.Member = std::move(token);
                expectMember = false;
            }
            break;
        }
        default:
            if (c == '-' || (c >= '0' && c <= '9')) {
                const qsizetype start = i;
                while (i + 1 < text.size() && IsNumberChar(text[i + 1]))
                    ++i;
                if (IsNegativeZero({text.constData() + start, static_cast<std::size_t>(i + 1 - start)}))
                    zeros.insert(valuePath());
            }
            break;
        }
    }
    return zeros;
}
