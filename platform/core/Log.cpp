#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {
// The log is process-wide like stderr itself; a mutex because the ad stand-in logs from its
// loading thread.
struct Sink {
  std::mutex mutex;
  std::vector<LogLine> lines;
  std::size_t dropped = 0;  // oldest lines let go so a long session does not grow without end
  std::size_t taken = 0;    // absolute positions from here on
  bool echo = true;

  std::vector<LogLine> From(std::size_t absolute) const {
    const std::size_t i = absolute > dropped ? absolute - dropped : 0;
    return {lines.begin() + static_cast<long>(std::min(i, lines.size())), lines.end()};
  }
};

constexpr std::size_t kKeptLines = 20000;

Sink& sink() {
  static Sink s;
  return s;
}

void Write(LogLevel level, std::string_view message) {
  Sink& s = sink();
  std::string line(message);
  // One line per message: embedded line breaks would split it in the log.
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  std::lock_guard lock(s.mutex);
  if (s.echo) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
  }
  s.lines.push_back({level, std::move(line)});
  if (s.lines.size() > 2 * kKeptLines) {
    s.lines.erase(s.lines.begin(), s.lines.begin() + kKeptLines);
    s.dropped += kKeptLines;
  }
}
}  // namespace

namespace Debug {
void Log(std::string_view m) { Write(LogLevel::Log, m); }
void LogWarning(std::string_view m) { Write(LogLevel::Warning, m); }
void LogError(std::string_view m) { Write(LogLevel::Error, m); }

std::vector<LogLine> TakeLines() {
  Sink& s = sink();
  std::lock_guard lock(s.mutex);
  std::vector<LogLine> out = s.From(s.taken);
  s.taken = s.dropped + s.lines.size();
  return out;
}

void SetEcho(bool echo) {
  std::lock_guard lock(sink().mutex);
  sink().echo = echo;
}
}  // namespace Debug

LogCapture::LogCapture() {
  std::lock_guard lock(sink().mutex);
  start_ = sink().dropped + sink().lines.size();
}

std::vector<LogLine> LogCapture::Lines() const {
  Sink& s = sink();
  std::lock_guard lock(s.mutex);
  return s.From(start_);
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  for (const auto& l : Lines())
    if (l.level == level && l.text.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& l : Lines())
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace Engine
