/*
 * Joins file, path and message with ": " into the exception's text, leaving out empty parts.
 */
#include "platform/scene/SceneError.h"

namespace Engine {

namespace {
std::string Compose(const std::string& file, const std::string& path, const std::string& message) {
  std::string out;
  for (const std::string* part : {&file, &path, &message}) {
    if (part->empty()) continue;
    if (!out.empty()) out += ": ";
    out += *part;
  }
  return out;
}
}  // namespace

// The base class is initialized before the members, so Compose() reads the strings before they are
// moved from.
SceneError::SceneError(std::string file, std::string path, std::string message)
    : std::runtime_error(Compose(file, path, message)),
      file_(std::move(file)),
      path_(std::move(path)),
      message_(std::move(message)) {}

}  // namespace Engine
