#pragma once
// The debug log: single lines to stderr, also kept in memory for tests (LogCapture).
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Log, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace Debug {
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
// Lines since the previous call (the console's `log`).
std::vector<LogLine> TakeLines();
// Whether lines also go to stderr (on by default; tests may silence it).
void SetEcho(bool echo);
}  // namespace Debug

// Scoped view of the lines logged while it lives.
class LogCapture {
 public:
  LogCapture();
  std::vector<LogLine> Lines() const;
  bool Contains(std::string_view text, LogLevel level) const;
  bool Contains(std::string_view text) const;

 private:
  std::size_t start_;
};

}  // namespace Engine
