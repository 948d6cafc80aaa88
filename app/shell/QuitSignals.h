#pragma once
// SIGINT and SIGTERM as a request to quit cleanly. Made first thing in main(): it blocks the
// two signals for the whole process and receives them through a descriptor, so the game
// notices them between frames, while sleeping and while waiting for a script line, and no
// handler ever runs in the middle of a frame. Children get the signals unblocked again.
#include <chrono>
#include <csignal>

namespace Baltrix::App {

class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // Whether a quit signal has arrived (it is then remembered).
  bool Received();
  // Sleeps until the deadline or a quit signal, whichever is first; true for the signal.
  bool SleepUntil(std::chrono::steady_clock::time_point deadline);
  // Waits until `fd` can be read or a quit signal arrives; true for the signal.
  bool WaitReadable(int fd);
  // The same, giving up after `timeout` (false then too).
  bool WaitReadable(int fd, std::chrono::milliseconds timeout);
  // The signal that arrived (0 for none), for the log.
  int signal() const { return signal_; }

 private:
  // Waits up to `timeout` (nullptr: without end) for the signal or for `fd` (-1: none).
  bool Wait(int fd, const struct timespec* timeout);

  int fd_ = -1;
  sigset_t blocked_{};
  sigset_t previous_{};
  int signal_ = 0;
};

}  // namespace Baltrix::App
