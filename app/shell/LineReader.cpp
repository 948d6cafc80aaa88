/*
 * Cuts the bytes of a descriptor into lines. Next serves what the buffer holds first and reads
 * another chunk only when no line break is left in it. Before a read it waits through QuitSignals,
 * so a quit signal can end the wait.
 */
#include "app/shell/LineReader.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Baltrix::App {

namespace {
bool ReadableNow(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, 0) > 0;
}
}  // namespace

LineReader::LineReader(const std::string& source, QuitSignals& signals)
    : signals_(signals), fd_(source == "-" ? STDIN_FILENO : ::open(source.c_str(), O_RDONLY | O_CLOEXEC)),
      ownsFd_(source != "-") {
  if (fd_ < 0) throw std::runtime_error("cannot open script " + source + ": " + std::strerror(errno));
}

LineReader::~LineReader() {
  if (ownsFd_) close(fd_);
}

std::optional<std::string> LineReader::Next() {
  for (;;) {
    // Lines already buffered are still handed out after a quit signal, since signals are looked at
    // only before a read.
    if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      if (line.ends_with('\r')) line.pop_back();
      return line;
    }
    if (eof_) {
      if (buffer_.empty()) return std::nullopt;
      // A last line without a break counts too: "a\nb" gives "a", then "b". Emptying the buffer
      // makes the next call return nullopt.
      return std::exchange(buffer_, {});
    }
    if (!whileWaiting) {
      if (signals_.WaitReadable(fd_)) return std::nullopt;
    } else {
      while (!ReadableNow(fd_)) {
        if (signals_.WaitReadable(fd_, std::chrono::milliseconds(16))) return std::nullopt;
        whileWaiting();
      }
    }
    char chunk[4096];
    const ssize_t n = read(fd_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw std::runtime_error(std::string("cannot read script: ") + std::strerror(errno));
    if (n == 0)
      eof_ = true;
    else
      buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace Baltrix::App
