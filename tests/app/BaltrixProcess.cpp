/*
 * Starts the game binary as a child whose standard streams are files in a work folder, and reports
 * how it ended. The constructor writes the input, prepares arguments and environment, and forks;
 * WaitForError polls the error file, Signal sends a signal, and Wait collects the result. status_
 * is filled once waitpid has reaped the child, and the other methods test it so that the child is
 * not waited for twice. The file names are fixed, so two processes must not share a folder at the
 * same time.
 */
#include "BaltrixProcess.h"

#include "tests/platform/prefs/TempDir.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

BaltrixProcess::BaltrixProcess(const fs::path& workDir, const std::vector<std::string>& args, const std::string& input,
                               const std::map<std::string, std::optional<std::string>>& env)
    : dir_(workDir) {
  std::ofstream(dir_ / "stdin", std::ios::binary) << input;
  // Emptied before the child starts, so nothing of an earlier run is read as this one's.
  std::ofstream(dir_ / "stdout", std::ios::trunc);
  std::ofstream(dir_ / "stderr", std::ios::trunc);
  // Everything the child needs is made before fork.
  std::vector<std::string> argStore{BALTRIX_BINARY};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into argStore's strings, so it must not grow any more from here on.
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    const auto eq = kv.find('=');
    // Splits at the first '=' only: "A=b=c" gives the name A and the value "b=c".
    vars[kv.substr(0, eq)] = eq == std::string::npos ? "" : kv.substr(eq + 1);
  }
  // The caller's entries win over the inherited ones: a value sets or replaces a variable, nullopt
  // removes it.
  for (const auto& [k, v] : env) {
    if (v)
      vars[k] = *v;
    else
      vars.erase(k);
  }
  std::vector<std::string> envStore;
  for (const auto& [k, v] : vars) envStore.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string in = (dir_ / "stdin").string(), out = (dir_ / "stdout").string(), err = (dir_ / "stderr").string();

  pid_ = fork();
  // Between fork and execve the child makes only plain system calls. Allocating here could hang if
  // another thread held the heap lock at the fork.
  if (pid_ == 0) {
    const int i = open(in.c_str(), O_RDONLY), o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
              e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(i, 0);
    dup2(o, 1);
    dup2(e, 2);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied from
    // the parent; 127 is the shell's code for a command that cannot be run.
    _exit(127);
  }
}

BaltrixProcess::~BaltrixProcess() {
  // The pid test matters: after a failed fork pid_ is -1, and kill(-1) would signal every process
  // this user may signal.
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool BaltrixProcess::WaitForError(const std::string& text) {
  for (;;) {
    if (ReadFile(dir_ / "stderr").find(text) != std::string::npos) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      status_ = status;
      // Reads once more, because the child may have written the text between the last read and its
      // exit.
      return ReadFile(dir_ / "stderr").find(text) != std::string::npos;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void BaltrixProcess::Signal(int signo) { kill(pid_, signo); }

BaltrixRun BaltrixProcess::Wait() {
  int status = status_.value_or(0);
  if (!status_) waitpid(pid_, &status, 0);
  status_ = status;
  // A child ended by a signal has no exit code and gives -1, which no normal exit can produce.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir_ / "stdout"), ReadFile(dir_ / "stderr")};
}

BaltrixRun RunBaltrix(const fs::path& workDir, const std::vector<std::string>& args, const std::string& input,
                      const std::map<std::string, std::optional<std::string>>& env) {
  return BaltrixProcess(workDir, args, input, env).Wait();
}
