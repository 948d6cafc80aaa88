/*
 * Turns two signals into a descriptor that can be polled beside another one. Every public wait
 * goes through Wait, which stores the first signal it reads in signal_; from then on each wait
 * returns true at once.
 */
#include "app/shell/QuitSignals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace Baltrix::App {

QuitSignals::QuitSignals() {
  sigemptyset(&blocked_);
  sigaddset(&blocked_, SIGINT);
  sigaddset(&blocked_, SIGTERM);
  // Must come before any other thread is started, since threads inherit the mask: one left
  // unblocked could still be ended by the signal.
  pthread_sigmask(SIG_BLOCK, &blocked_, &previous_);
  fd_ = signalfd(-1, &blocked_, SFD_CLOEXEC | SFD_NONBLOCK);
  if (fd_ < 0) {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    throw std::runtime_error("cannot receive quit signals");
  }
}

QuitSignals::~QuitSignals() {
  close(fd_);
  // A signal still pending is consumed here rather than killing the process on unblocking.
  const timespec zero{};
  while (sigtimedwait(&blocked_, nullptr, &zero) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

bool QuitSignals::Wait(int fd, const timespec* timeout) {
  if (signal_) return true;
  pollfd fds[2] = {{fd_, POLLIN, 0}, {fd, POLLIN, 0}};
  const int n = ppoll(fds, fd >= 0 ? 2 : 1, timeout, nullptr);
  // An interrupted poll is no error, but it returns false, possibly before the timeout has passed.
  if (n < 0 && errno != EINTR) throw std::runtime_error("waiting for input failed");
  if (n > 0 && (fds[0].revents & POLLIN)) {
    signalfd_siginfo info{};
    if (read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) signal_ = static_cast<int>(info.ssi_signo);
  }
  return signal_ != 0;
}

bool QuitSignals::Received() {
  const timespec zero{};
  return Wait(-1, &zero);
}

bool QuitSignals::SleepUntil(std::chrono::steady_clock::time_point deadline) {
  using namespace std::chrono;
  const auto left = duration_cast<nanoseconds>(deadline - steady_clock::now());
  // A deadline already past becomes a zero timeout, because ppoll rejects a negative one. 1.5 s
  // left becomes 1 s and 500,000,000 ns.
  const auto ns = left.count() > 0 ? left.count() : 0;
  const timespec timeout{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
  return Wait(-1, &timeout);
}

bool QuitSignals::WaitReadable(int fd) { return Wait(fd, nullptr); }

bool QuitSignals::WaitReadable(int fd, std::chrono::milliseconds timeout) {
  const timespec t{static_cast<time_t>(timeout.count() / 1000), static_cast<long>(timeout.count() % 1000) * 1'000'000};
  return Wait(fd, &t);
}

}  // namespace Baltrix::App
