#pragma once
// A bad scene or template file, or a bad value given to the inspector: the message names the
// file, the place inside it (a JSON path such as /children/0/components/1/BulletSpeed, or
// Class.Field) and what is wrong.
#include <stdexcept>
#include <string>

namespace Engine {

class SceneError : public std::runtime_error {
 public:
  SceneError(std::string file, std::string path, std::string message);

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  const std::string& message() const { return message_; }

 private:
  std::string file_, path_, message_;
};

}  // namespace Engine
