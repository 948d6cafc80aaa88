#include "platform/os/DetachedProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace Engine {

namespace {
// In the grandchild, between fork and exec: only async-signal-safe calls.
[[noreturn]] void ExecDetached(char* const argv[], char* const envp[], int reportFd) {
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);  // the game blocks its quit signals
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  setsid();
  if (const int devNull = ::open("/dev/null", O_RDWR); devNull >= 0) {
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
  }
  execvpe(argv[0], argv, envp);
  const int err = errno;
  [[maybe_unused]] auto n = ::write(reportFd, &err, sizeof err);
  _exit(127);
}

// The process's environment less the named variables; the strings stay the environment's own.
std::vector<char*> EnvironmentWithout(const std::vector<std::string>& withheld) {
  std::vector<char*> out;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    const std::string_view name = text.substr(0, text.find('='));
    bool keep = true;
    for (const std::string& w : withheld) keep = keep && name != w;
    if (keep) out.push_back(*entry);
  }
  out.push_back(nullptr);
  return out;
}

bool IsExecutableFile(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}
}  // namespace

// Forks twice so that the program is adopted by init; an exec failure comes back through a
// close-on-exec pipe, whose end of file means the exec succeeded.
int StartDetached(const std::vector<std::string>& argv, const std::vector<std::string>& withheld) {
  if (argv.empty() || argv[0].empty()) return EINVAL;
  std::vector<std::string> args = argv;  // execvp wants writable strings
  std::vector<char*> ptrs;
  for (std::string& a : args) ptrs.push_back(a.data());
  ptrs.push_back(nullptr);
  const std::vector<char*> envp = EnvironmentWithout(withheld);  // made before fork: no allocation after it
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
    if (fork() == 0) ExecDetached(ptrs.data(), envp.data(), report[1]);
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
  return n == static_cast<ssize_t>(sizeof err) ? err : 0;
}

std::optional<std::filesystem::path> FindOnPath(std::string_view program, std::string_view searchPath) {
  if (program.empty()) return std::nullopt;
  if (program.find('/') != std::string_view::npos) {
    std::filesystem::path p(program);
    return IsExecutableFile(p) ? std::optional(p) : std::nullopt;
  }
  while (!searchPath.empty()) {
    const std::size_t colon = searchPath.find(':');
    const std::string_view dir = searchPath.substr(0, colon);
    searchPath = colon == std::string_view::npos ? std::string_view() : searchPath.substr(colon + 1);
    if (dir.empty()) continue;
    std::filesystem::path candidate = std::filesystem::path(dir) / program;
    if (IsExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> FindOnPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  return FindOnPath(program, path ? path : "");
}

}  // namespace Engine
