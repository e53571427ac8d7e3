#pragma once

#include <stdexcept>

#include "geometry/words.h"

// A failure to read a figure file, with the message the window shows:
// "File not found", "Invalid filename", "Too many open files",
// "File access denied", "Invalid numeric input", "I/O error <n>", or, in the
// window's language, a refusal of a file that is not a plain file or a
// message about a figure the model cannot hold.
class InOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message when memory runs out while a figure is built or handed to the
// model; the figure shown before stays.
inline constexpr TWord NotEnoughMemoryMessage = Word("Words", "Не хватает памяти, чтобы загрузить фигуру");
