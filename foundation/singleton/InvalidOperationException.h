#pragma once
// Raised when an operation is not valid for the object's state or kind.
#include <stdexcept>

namespace NorrikLab {

class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace NorrikLab
