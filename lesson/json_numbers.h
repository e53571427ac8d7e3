#pragma once

#include <QByteArray>

#include <set>
#include <string>

// What Qt's JSON classes do not keep of a number: the sign of a zero, which
// they read and write as 0. The reader of a lesson asks here which of its
// zeros were written negative, and the writer writes each number itself.

// The shortest text that reads back to the same double: std::to_chars, and
// -0.0 for a negative zero. The value is finite.
std::string JsonNumberText(double value);

// The places of the numbers in the JSON text that are negative zeros, each
// as a path of members and indices, "states[2].matrix[0][1]". The text is one
// that QJsonDocument has accepted. Also refuses a member that an object
// repeats, which QJsonDocument would silently keep once: throws TLessonError
// naming it.
std::set<std::string> NegativeZeroPaths(const QByteArray& text);

// The path of member name inside path, and of element index.
std::string MemberPath(const std::string& path, const char* name);
std::string ElementPath(const std::string& path, std::size_t index);
