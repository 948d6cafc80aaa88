#pragma once
// The framework's own error type for table data. The table operations raise std::runtime_error.
#include <stdexcept>

namespace NorrikLab {

class AbstractDataException : public std::runtime_error {
 public:
  explicit AbstractDataException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace NorrikLab
