#include "lesson/json_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "geometry/words.h"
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

// One object or array being walked: for an object, the member being read and
// the members met so far; for an array, the element. The names are the
// text's own, so that a walk builds no strings until it has a path to tell.
struct TLevel {
    bool Array = false;
    std::string_view Member;
    std::vector<std::string_view> Members;
    std::unordered_set<std::string_view> ManyMembers;
    std::size_t Element = 0;

    // Whether name is new to the object; a few members are looked up in a
    // row, a large object's in a hash set, so that neither costs much.
    bool Meet(std::string_view name)
    {
        constexpr std::size_t few = 16;
        if (!ManyMembers.empty())
            return ManyMembers.insert(name).second;
        if (std::find(Members.begin(), Members.end(), name) != Members.end())
            return false;
        Members.push_back(name);
        if (Members.size() > few) {
            ManyMembers.insert(Members.begin(), Members.end());
            Members.clear();
        }
        return true;
    }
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
std::string_view StringToken(const QByteArray& text, qsizetype& i)
{
    const qsizetype start = ++i;
    while (i < text.size() && text[i] != '"')
        i += text[i] == '\\' ? 2 : 1;
    return {text.constData() + start, static_cast<std::size_t>(std::min(i, text.size()) - start)};
}

// The path of the object or array at levels[depth - 1]: the members and
// elements of the levels around it.
std::string LevelPath(const std::vector<TLevel>& levels, std::size_t depth)
{
    std::string path;
    for (std::size_t k = 0; k + 1 < depth; ++k)
        path = levels[k].Array ? ElementPath(path, levels[k].Element)
                               : MemberPath(path, std::string(levels[k].Member).c_str());
    return path;
}

}  // namespace

std::set<std::string> NegativeZeroPaths(const QByteArray& text)
{
    return JsonTextFacts(text, false).NegativeZeros;
}

namespace {

bool IsJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The value's text, from the byte after the colon to the comma or brace
// that ends it, without the spaces around.
std::pair<qsizetype, qsizetype> Trimmed(const QByteArray& text, qsizetype first, qsizetype end)
{
    while (first < end && IsJsonSpace(text[first]))
        ++first;
    while (end > first && IsJsonSpace(text[end - 1]))
        --end;
    return {first, end};
}

}  // namespace

TJsonTextFacts JsonTextFacts(const QByteArray& text, bool memberOrders)
{
    TJsonTextFacts facts;
    std::set<std::string>& zeros = facts.NegativeZeros;
    qsizetype topValue = 0;  // the byte after the colon of the top object's member
    // The levels are kept when walked out of, so that their members' lists
    // keep their room for the next object.
    std::vector<TLevel> levels;
    std::size_t depth = 0;
    bool expectMember = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '{':
        case '[': {
            if (depth == levels.size())
                levels.emplace_back();
            TLevel& level = levels[depth++];
            level.Array = c == '[';
            level.Member = {};
            level.Members.clear();
            level.ManyMembers.clear();
            level.Element = 0;
            expectMember = c == '{';
            break;
        }
        case '}':
        case ']':
            if (depth == 1 && c == '}' && !facts.TopMembers.empty())
                facts.TopMembers.back().second = Trimmed(text, topValue, i);
            --depth;
            expectMember = false;
            break;
        case ':':
            if (depth == 1)
                topValue = i + 1;
            break;
        case ',':
            if (depth == 1 && !levels[0].Array && !facts.TopMembers.empty())
                facts.TopMembers.back().second = Trimmed(text, topValue, i);
            if (levels[depth - 1].Array)
                ++levels[depth - 1].Element;
            else
                expectMember = true;
            break;
        case '"': {
            const std::string_view token = StringToken(text, i);
            if (expectMember) {
                TLevel& level = levels[depth - 1];
                if (!level.Meet(token))
                    throw TLessonError(
                        Say(Word("Words", "член «%1» повторён"),
                            {MemberPath(LevelPath(levels, depth), std::string(token).c_str())}));
                level.Member = token;
                expectMember = false;
                if (depth == 1)
                    facts.TopMembers.push_back({std::string(token), {0, 0}});
                if (memberOrders)
                    facts.MemberOrders[LevelPath(levels, depth)].emplace_back(token);
            }
            break;
        }
        default:
            if (c == '-' || (c >= '0' && c <= '9')) {
                const qsizetype start = i;
                while (i + 1 < text.size() && IsNumberChar(text[i + 1]))
                    ++i;
                if (IsNegativeZero({text.constData() + start, static_cast<std::size_t>(i + 1 - start)}))
                    zeros.insert(LevelPath(levels, depth + 1));
            }
            break;
        }
    }
    return facts;
}
