#pragma once

// Filter texts: empty (every row passes) or comparisons "Field = <decimal integer>" joined
// by the word "and" with blanks around it. Names match without regard to case.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "channeldb/table.h"

namespace zalvon::channeldb {

struct FilterComparison {
    FieldIndex field = 0;
    std::int32_t value = 0;
};

// Throws TableError naming the fault when the text cannot be parsed.
// `resolveField` gives -1 for an unknown name.
std::vector<FilterComparison> parseFilterText(
    std::string_view text, const std::function<FieldIndex(std::string_view)>& resolveField);

}  // namespace zalvon::channeldb
