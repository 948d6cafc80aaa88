#pragma once
// End-to-end console scripts as readable tests. A script is console commands, one a line, with
// lines for the harness mixed in:
//   args OPTIONS...      more options for baltrix (before the first command), e.g. --scene FILE
//   expect JSON          the previous command's reply matches JSON (a subset: every key given
//                        must be there with a matching value; numbers within 1e-4 relative)
//   expect-error [TEXT]  the previous command failed, its error containing TEXT when given
//   restart              the game quits (saving as at any quit) and starts again with the same
//                        options on the same data folder; each run is checked on its own
// A command that fails without an expect-error is a failure of the script, and the exit code
// must be 1 exactly when some command failed.
#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace E2e {

// A script that cannot be read as one (an expectation before any command, bad JSON...).
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Expectation {
  int line;
  bool error;        // expect-error
  std::string text;  // the JSON, or the text the error must contain
};

struct Step {
  int line;
  std::string command;
  std::vector<Expectation> expectations;
};

struct Script {
  std::vector<std::string> args;
  std::vector<Step> steps;
  std::vector<std::size_t> restarts;  // the steps that begin a new run
  // The commands alone, one a line, for the console.
  std::string Commands() const;
  // One script a run of the game, split at the restarts.
  std::vector<Script> Runs() const;
};

Script ParseScript(const std::string& text);

// Whether `actual` holds everything `expected` says.
bool Matches(const nlohmann::json& expected, const nlohmann::json& actual);

// What went wrong, one message a fault (empty when the run did what the script expects).
// `output` is the console's standard output, one reply a line.
std::vector<std::string> CheckRun(const Script& script, const std::string& output, int exitCode,
                                  const std::string& name);

}  // namespace E2e
