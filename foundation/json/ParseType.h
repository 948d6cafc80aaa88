#pragma once
// The text form a table is read from.
#include "platform/core/FieldVisitor.h"

#include <cstdint>

namespace NorrikLab {

enum class ParseType : std::int32_t { TAB_DELIMITED = 0, JSON = 1 };
BALTRIX_ENUM(ParseType, {0, "TAB_DELIMITED"}, {1, "JSON"})

}  // namespace NorrikLab
