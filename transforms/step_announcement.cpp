/*
 * Composes the one-line messages about steps on the matrix. The step's words arrive ready-made;
 * their first letter is raised where they open the message and lowered where they follow a colon,
 * and most messages then end with the kind of the current matrix, added by Now. The two case
 * functions work directly on UTF-8 bytes and need no locale.
 */
#include "transforms/step_announcement.h"

#include "geometry/words.h"
#include "transforms/matrix_description.h"

namespace {

// The two bytes of a Russian letter in UTF-8: А–П are D0 90–9F, Р–Я D0 A0–AF,
// а–п D0 B0–BF, р–я D1 80–8F; Ё D0 81 and ё D1 91.
constexpr unsigned char Lead0 = 0xD0;
constexpr unsigned char Lead1 = 0xD1;

// The result begins with the full stop that ends the step's words, so those words must come
// without one.
std::string Now(const TMatrix& now)
{
    return Say(Word("Words", ". Теперь: %1"), {WithSmallFirst(MatrixKindText(now))});
}

}  // namespace

std::string WithCapital(std::string text)
{
    if (text.empty())
        return text;
    // Plain char may be signed, and then a byte such as 0xB0 would be negative and fail the range
    // tests below.
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    if (bytes[0] >= 'a' && bytes[0] <= 'z') {
        bytes[0] = static_cast<unsigned char>(bytes[0] - 'a' + 'A');
    } else if (text.size() >= 2 && bytes[0] == Lead0 && bytes[1] >= 0xB0 && bytes[1] <= 0xBF) {
        bytes[1] = static_cast<unsigned char>(bytes[1] - 0x20);
    } else if (text.size() >= 2 && bytes[0] == Lead1 && bytes[1] >= 0x80 && bytes[1] <= 0x8F) {
        // The letters р–я change their lead byte too: р, D1 80, becomes Р, D0 A0. Both cases take
        // two bytes, so the text keeps its length.
        bytes[0] = Lead0;
        bytes[1] = static_cast<unsigned char>(bytes[1] + 0x20);
    } else if (text.size() >= 2 && bytes[0] == Lead1 && bytes[1] == 0x91) {
        bytes[0] = Lead0;
        bytes[1] = 0x81;
    }
    return text;
}

// The inverse of WithCapital for the same letters; a text that starts with anything else, such as
// a digit or a bracket, comes back unchanged.
std::string WithSmallFirst(std::string text)
{
    if (text.empty())
        return text;
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    if (bytes[0] >= 'A' && bytes[0] <= 'Z') {
        bytes[0] = static_cast<unsigned char>(bytes[0] - 'A' + 'a');
    } else if (text.size() >= 2 && bytes[0] == Lead0 && bytes[1] >= 0x90 && bytes[1] <= 0x9F) {
        bytes[1] = static_cast<unsigned char>(bytes[1] + 0x20);
    } else if (text.size() >= 2 && bytes[0] == Lead0 && bytes[1] >= 0xA0 && bytes[1] <= 0xAF) {
        bytes[0] = Lead1;
        bytes[1] = static_cast<unsigned char>(bytes[1] - 0x20);
    } else if (text.size() >= 2 && bytes[0] == Lead0 && bytes[1] == 0x81) {
        bytes[0] = Lead1;
        bytes[1] = 0x91;
    }
    return text;
}

// The matrix must be the one after the action, so for an undo it is the restored matrix, while the
// words still name the step taken back.
std::string StepAnnouncementText(TStepSense sense, const std::string& words, const TMatrix& now)
{
    switch (sense) {
    case TStepSense::Done:
        return WithCapital(words) + Now(now);
    case TStepSense::Undone:
        return Say(Word("Words", "Отменено: %1"), {WithSmallFirst(words)}) + Now(now);
    case TStepSense::Redone:
        return Say(Word("Words", "Повторено: %1"), {WithSmallFirst(words)}) + Now(now);
    }
    return {};
}

std::string StateReachedText(unsigned long long number, const std::string& words, const TMatrix& now)
{
    const std::string where =
        number == 0 ? Say(Word("Words", "Начало")) : Say(Word("Words", "Шаг %1"), {std::to_string(number)});
    return where + ": " + WithSmallFirst(words) + Now(now);
}

// Now is left out, since the kind of the matrix is the same as before the step.
std::string UnchangedStepText(const std::string& words)
{
    return WithCapital(words) + Say(Word("Words", ". Матрица не изменилась"));
}

// Row and column are printed as given, so the caller passes them already counted from 1.
std::string RefusedFieldText(int row, int column)
{
    return Say(Word("Words", "Не применено: строка %1, столбец %2 — не число"),
               {std::to_string(row), std::to_string(column)});
}
