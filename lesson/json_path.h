#pragma once

#include <cstddef>
#include <string>

// Where a value sits in a lesson's document, as a link to the object or array
// that holds it: a refusal names the value by its path, and the path is
// written out only then, not for every value read.
class TJsonPath {
public:
    // The document itself, whose path is empty.
    TJsonPath() = default;
    // The member name of the value at parent; name outlives this path.
    TJsonPath(const TJsonPath& parent, const char* name) : parent_(&parent), name_(name) {}
    // The element index of the array at parent.
    TJsonPath(const TJsonPath& parent, std::size_t index) : parent_(&parent), index_(index) {}
    // A parent must outlive its children.
    TJsonPath(const TJsonPath&& parent, const char* name) = delete;
    TJsonPath(const TJsonPath&& parent, std::size_t index) = delete;

    // "states[2].matrix[0][1]", as MemberPath and ElementPath write it.
    std::string Text() const;

private:
    const TJsonPath* parent_ = nullptr;
    const char* name_ = nullptr;
    std::size_t index_ = 0;
};
