#include "platform/os/UrlOpener.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace Engine {

namespace {
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// In the grandchild, between fork and exec: only async-signal-safe calls.
[[noreturn]] void ExecDetached(const char* program, char* const argv[], int reportFd) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);  // the game blocks its quit signals
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  setsid();
  // Standard output carries the console's replies: keep the browser's chatter off it.
  if (const int devNull = ::open("/dev/null", O_RDWR); devNull >= 0) {
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
  }
  execvp(program, argv);
  const int err = errno;
  [[maybe_unused]] auto n = ::write(reportFd, &err, sizeof err);
  _exit(127);
}

// Forks twice so that the program is adopted by init and never left a zombie; returns 0 once it
// is running, else the errno of what failed.
int Launch(const std::string& program, const std::string& url) {
  std::string arg0 = program, arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return errno;
  const pid_t child = fork();
  if (child < 0) {
    const int err = errno;
    close(report[0]);
    close(report[1]);
    return err;
  }
  if (child == 0) {
    close(report[0]);
    if (fork() == 0) ExecDetached(program.c_str(), argv, report[1]);
    _exit(0);
  }
  close(report[1]);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  int err = 0;
  ssize_t n;
  while ((n = read(report[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  return n == static_cast<ssize_t>(sizeof err) ? err : 0;  // end of file: the exec succeeded
}
}  // namespace

bool UrlOpener::IsWebLink(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;  // no host
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool UrlOpener::OpenURL(std::string_view url) {
  World* w = World::Current();
  return w && w->Service<UrlOpener>().Open(url);
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsWebLink(url)) {
    Debug::LogWarning("refused to open \"" + std::string(url) + "\": only http and https links are opened");
    return false;
  }
  opened.emplace_back(url);
  if (program.empty()) {
    Debug::Log("link not opened in this mode: " + std::string(url));
    return true;
  }
  if (const int err = Launch(program, std::string(url)); err != 0) {
    Debug::LogError("could not start " + program + " for " + std::string(url) + ": " + std::strerror(err));
    return false;
  }
  return true;
}

}  // namespace Engine
