#pragma once
// Runs the built `baltrix` as a child process: standard input from a text, standard output and
// error captured in files of a temp folder, the environment adjustable.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct BaltrixRun {
  int exitCode = -1;  // -1 when ended by a signal
  std::string out;
  std::string err;
};

class BaltrixProcess {
 public:
  // `env` values replace (or, when nullopt, remove) variables of this process's environment.
  BaltrixProcess(const std::filesystem::path& workDir, const std::vector<std::string>& args,
                 const std::string& input = {}, const std::map<std::string, std::optional<std::string>>& env = {});
  ~BaltrixProcess();

  // Waits until standard error holds `text`; false if the process ended first.
  bool WaitForError(const std::string& text);
  void Signal(int signo);
  BaltrixRun Wait();

 private:
  std::filesystem::path dir_;
  pid_t pid_ = -1;
  std::optional<int> status_;  // once reaped
};

// Runs to the end.
BaltrixRun RunBaltrix(const std::filesystem::path& workDir, const std::vector<std::string>& args,
                      const std::string& input = {}, const std::map<std::string, std::optional<std::string>>& env = {});
