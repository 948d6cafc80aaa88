#pragma once
// How the keys of a table's JSON text are rewritten before the records are read.
#include "platform/core/FieldVisitor.h"

#include <cstdint>

namespace NorrikLab {

enum class FieldNamingPolicy : std::int32_t { NONE = 0, SNAKE_TO_CAMEL = 1, CAMEL_TO_SNAKE_LOWER = 2, CAMEL_TO_SNAKE_UPPER = 3 };
BALTRIX_ENUM(FieldNamingPolicy, {0, "NONE"}, {1, "SNAKE_TO_CAMEL"}, {2, "CAMEL_TO_SNAKE_LOWER"},
             {3, "CAMEL_TO_SNAKE_UPPER"})

}  // namespace NorrikLab
