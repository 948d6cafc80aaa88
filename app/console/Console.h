#pragma once
// The automation console: a table of named commands, each run from one script line and
// answered with one JSON object ({"ok":true,...} or {"ok":false,"error":"..."}). A command that
// fails leaves the session as it was and the script goes on; anyFailed() gives the exit code.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Baltrix::App {

using Reply = nlohmann::ordered_json;

// Thrown by a command that cannot be done; the message becomes the reply's "error".
struct ConsoleError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct CommandLine {
  std::vector<std::string> args;  // the words after the command's name
  std::string rest;               // everything after the name, trimmed
};

class Console {
 public:
  // Fills `reply` (which holds "ok": true) with what the command reports.
  using Handler = std::function<void(const CommandLine&, Reply& reply)>;

  Console();
  // `usage` is the command's form for the help, e.g. "frames N".
  void Add(std::string name, std::string usage, Handler handler);

  // The reply as one line of JSON; nullopt for a blank line or a "#" comment.
  std::optional<std::string> Execute(std::string_view line);

  bool anyFailed() const { return anyFailed_; }
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

 private:
  struct Command {
    std::string usage;
    Handler handler;
  };
  std::map<std::string, Command, std::less<>> commands_;
  bool anyFailed_ = false;
  bool quitRequested_ = false;
};

}  // namespace Baltrix::App
