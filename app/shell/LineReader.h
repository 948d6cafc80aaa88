#pragma once
// Reads a script one line at a time from a file or standard input, giving up at once when a
// quit signal arrives while it waits for more. While it waits, `whileWaiting` (when set) is
// called about every display period, so a shown window goes on presenting.
#include "app/shell/QuitSignals.h"

#include <functional>
#include <optional>
#include <string>

namespace Baltrix::App {

class LineReader {
 public:
  // "-" is standard input. Throws std::runtime_error when the file cannot be opened.
  LineReader(const std::string& source, QuitSignals& signals);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  std::function<void()> whileWaiting;

  // The next line without its line break (a "\r" before it dropped too); nullopt at the end of
  // the input or on a quit signal.
  std::optional<std::string> Next();

 private:
  QuitSignals& signals_;
  int fd_;
  bool ownsFd_;
  bool eof_ = false;
  std::string buffer_;
};

}  // namespace Baltrix::App
