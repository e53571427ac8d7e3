/*
 * Builds the text by recursion, each parent's text first, down from the document's empty path.
 */
#include "lesson/json_path.h"

#include "lesson/json_numbers.h"

std::string TJsonPath::Text() const
{
    if (parent_ == nullptr)
        return {};
    const std::string parent = parent_->Text();
    return name_ != nullptr ? MemberPath(parent, name_) : ElementPath(parent, index_);
}
