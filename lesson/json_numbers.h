#pragma once

#include <QByteArray>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// What Qt's JSON classes do not keep of a text besides its zeros' signs: the
// order of an object's members (Qt sorts them) and the text of a member as
// written. A task's texts keep their languages in the order the teacher wrote
// them, and a lesson keeps its task's member as it was written.
struct TJsonTextFacts {
    std::set<std::string> NegativeZeros;  // as NegativeZeroPaths
    // Each member of the top object and where its value's text lies in the
    // text: the first byte and the byte after its last.
    std::vector<std::pair<std::string, std::pair<qsizetype, qsizetype>>> TopMembers;
    // Each object's member names in the text's order, by the object's path;
    // only when asked for (JsonTextFacts' memberOrders).
    std::map<std::string, std::vector<std::string>> MemberOrders;
};

// The facts of a text QJsonDocument has accepted; refuses a repeated member
// as NegativeZeroPaths does.
TJsonTextFacts JsonTextFacts(const QByteArray& text, bool memberOrders);

// The path of member name inside path, and of element index.
std::string MemberPath(const std::string& path, const char* name);
std::string ElementPath(const std::string& path, std::size_t index);
