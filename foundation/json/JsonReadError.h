#pragma once
// A table text that could not be read: the message names the source and the place (the line of
// a sheet, the JSON path of a value).
#include <stdexcept>
#include <string>
#include <utility>

namespace NorrikLab {

class JsonReadError : public std::runtime_error {
 public:
  JsonReadError(const std::string& message, std::string text, bool wrapped)
      : std::runtime_error(message), text_(std::move(text)), wrapped_(wrapped) {}

  // The JSON text as it was read (after the sheet conversion, the naming policy, the wrapping).
  const std::string& text() const { return text_; }
  // Whether the text was a bare array that the reader wrapped in {"Items": ...}.
  bool wrapped() const { return wrapped_; }

 private:
  std::string text_;
  bool wrapped_;
};

}  // namespace NorrikLab
