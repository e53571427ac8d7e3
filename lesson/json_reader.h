#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>

#include "geometry/matrix.h"
#include "geometry/point.h"
#include "history/lesson.h"
#include "lesson/json_path.h"

// Reads the values of a lesson's document, each checked for its type before
// it is used; a refusal throws TLessonError naming the value by its path
// ("«states[2].matrix[0][1]»: …"). The lesson's own members and a task's
// are read by the same checks.
class TJsonReader {
public:
    // The paths of the numbers the text writes as negative zeros
    // (NegativeZeroPaths), which Qt reads as 0.
    explicit TJsonReader(std::set<std::string> negativeZeros) : negativeZeros_(std::move(negativeZeros)) {}

    // The largest whole number every double below it holds exactly.
    static constexpr std::int64_t MaxSafe = std::int64_t{1} << 53;

    [[noreturn]] static void Refuse(const std::string& path, const std::string& what);
    [[noreturn]] static void Refuse(const TJsonPath& path, const std::string& what);

    static QJsonValue Required(const QJsonObject& object, const TJsonPath& path, const char* name);
    // Refuses a member of the object not among names.
    static void Known(const QJsonObject& object, const TJsonPath& path,
                      std::initializer_list<const char*> names);
    static QJsonObject Object(const QJsonValue& value, const TJsonPath& path);
    static QJsonArray Array(const QJsonValue& value, const TJsonPath& path);
    // An array of size numbers.
    static QJsonArray Array(const QJsonValue& value, const TJsonPath& path, qsizetype size);
    static std::string Text(const QJsonValue& value, const TJsonPath& path);

    // A finite number, its zero's sign as the text writes it.
    double Number(const QJsonValue& value, const TJsonPath& path) const;
    std::int64_t Integer(const QJsonValue& value, const TJsonPath& path, std::int64_t low,
                         std::int64_t high) const;
    TPoint Point(const QJsonValue& value, const TJsonPath& path) const;
    // Three rows of three numbers.
    TMatrix Matrix(const QJsonValue& value, const TJsonPath& path) const;

    TLessonFigure Figure(const QJsonValue& value, const TJsonPath& path) const;
    // A state as the lesson's "states" write it: {"step": {…}, "matrix": […]}.
    TLessonState State(const QJsonValue& value, const TJsonPath& path) const;

private:
    TLessonStep Step(const QJsonValue& value, const TJsonPath& path) const;
    void Command(const QJsonObject& object, const TJsonPath& path, TLessonStep& step) const;

    std::set<std::string> negativeZeros_;
};
