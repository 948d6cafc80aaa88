/*
 * Turns a script's text into steps with their expectations, then sets the console's output beside
 * those steps and gathers a message for each disagreement. ParseScript records restarts as step
 * indices; Runs cuts the script at them, and Commands gives the text the console is fed. CheckRun
 * pairs replies with steps by position and hands JSON expectations to Matches. A malformed script
 * throws ScriptError, while a run that went wrong comes back as returned messages. CheckRun parses
 * expectation text without a check of its own, relying on ParseScript having accepted it.
 */
#include "ScriptCheck.h"

#include "app/console/LineText.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

namespace E2e {

using nlohmann::json;

namespace {
using Baltrix::App::kLineSpace;
using Baltrix::App::TrimLine;

// The first word and the trimmed rest.
std::pair<std::string_view, std::string_view> Split(std::string_view line) {
  // find_first_of returns npos for a line of one word; clamping it to the size keeps substr(end)
  // from throwing, so "quit" gives "quit" and an empty rest. The views own nothing: the line must
  // outlive them.
  const auto end = std::min(line.find_first_of(kLineSpace), line.size());
  return {line.substr(0, end), TrimLine(line.substr(end))};
}

std::string At(const std::string& name, int line) { return name + ":" + std::to_string(line) + ": "; }

bool IsQuit(const Step& s) { return Split(s.command).first == "quit"; }
}  // namespace

std::string Script::Commands() const {
  std::string out;
  for (const Step& s : steps) out += s.command + "\n";
  return out;
}

std::vector<Script> Script::Runs() const {
  std::vector<Script> runs;
  std::size_t from = 0;
  // Each entry is the index of the first step of the next run: three steps with restarts {1} give
  // [0,1) and [1,3). The runs carry no restarts themselves, and their steps keep the line numbers
  // of the whole script.
  for (std::size_t until : restarts) {
    runs.push_back({args, {steps.begin() + static_cast<std::ptrdiff_t>(from), steps.begin() + static_cast<std::ptrdiff_t>(until)}, {}});
    from = until;
  }
  runs.push_back({args, {steps.begin() + static_cast<std::ptrdiff_t>(from), steps.end()}, {}});
  return runs;
}

Script ParseScript(const std::string& text) {
  Script script;
  std::istringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Counted before blank lines and notes are skipped, so messages point at the line in the
    // script as written.
    ++number;
    if (raw.ends_with('\r')) raw.pop_back();
    const std::string_view line = TrimLine(raw);
    if (!Baltrix::App::IsCommandLine(line)) continue;
    const auto [word, rest] = Split(line);
    const std::string where = "line " + std::to_string(number) + ": ";
    if (word == "args") {
      if (!script.steps.empty()) throw ScriptError(where + "args must come before the first command");
      std::istringstream words{std::string(rest)};
      for (std::string w; words >> w;) {
        // The prefix test also catches forms such as --data-dir=DIR, where option and value are
        // one word.
        if (w.starts_with("--data-dir") || w.starts_with("--script") || w == "--headless")
          throw ScriptError(where + "the harness gives " + w + " itself");
        script.args.push_back(w);
      }
    } else if (word == "restart") {
      // The step count equals the last boundary when no command came since. In "frames 1, restart,
      // restart" the first restart stores 1, and the second finds 1 == 1 and throws.
      if (script.steps.size() == (script.restarts.empty() ? 0 : script.restarts.back()))
        throw ScriptError(where + "restart needs a command before it");
      script.restarts.push_back(script.steps.size());
    } else if (word == "expect" || word == "expect-error") {
      if (script.steps.empty()) throw ScriptError(where + std::string(word) + " needs a command before it");
      const bool error = word == "expect-error";
      // Refusing bad JSON here is what lets CheckRun parse the same text later without handling an
      // exception. A bare expect is refused too, as no text is not JSON.
      if (!error && !json::accept(rest)) throw ScriptError(where + "expect needs JSON, not '" + std::string(rest) + "'");
      script.steps.back().expectations.push_back({number, error, std::string(rest)});
    } else {
      script.steps.push_back({number, std::string(line), {}});
    }
  }
  if (script.steps.empty()) throw ScriptError("no command to run");
  return script;
}

bool Matches(const json& expected, const json& actual) {
  if (expected.is_object()) {
    if (!actual.is_object()) return false;
    // Keys that only the actual object has are ignored, at any depth. contains() must come first:
    // operator[] on a const json needs an existing key. A key expected as null must therefore be
    // present.
    for (const auto& [key, value] : expected.items())
      if (!actual.contains(key) || !Matches(value, actual[key])) return false;
    return true;
  }
  if (expected.is_array()) {
    if (!actual.is_array() || actual.size() != expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i)
      if (!Matches(expected[i], actual[i])) return false;
    return true;
  }
  if (expected.is_number()) {
    if (!actual.is_number()) return false;
    const double e = expected.get<double>(), a = actual.get<double>();
    // The tolerance scales with the expected value but not below that of 1: 10000 accepts a
    // difference of 1, while 0 accepts 0.0001.
    return std::abs(e - a) <= 1e-4 * std::max(1.0, std::abs(e));
  }
  return expected == actual;
}

std::vector<std::string> CheckRun(const Script& script, const std::string& output, int exitCode,
                                  const std::string& name) {
  std::vector<std::string> faults;
  std::vector<std::string> replies;
  std::istringstream lines(output);
  for (std::string l; std::getline(lines, l);) replies.push_back(l);

  std::size_t next = 0;
  bool anyFailed = false;
  for (const Step& step : script.steps) {
    const std::string at = At(name, step.line) + step.command;
    // Once one reply is missing, the later ones are too, so a single message stands for all of
    // them.
    if (next == replies.size()) {
      faults.push_back(at + "\n  no reply");
      break;
    }
    const std::string& text = replies[next++];
    // With exceptions off, text that is not JSON becomes a discarded value, which fails
    // is_object() below.
    const json reply = json::parse(text, nullptr, false);
    if (!reply.is_object() || !reply.contains("ok") || !reply["ok"].is_boolean()) {
      faults.push_back(at + "\n  reply is not a console reply: " + text);
      continue;
    }
    const bool failed = !reply["ok"].get<bool>();
    // Expected failures count as well, since the exit code must be 1 for either sort. A line that
    // was no reply does not count.
    anyFailed |= failed;
    bool failureExpected = false;
    for (const Expectation& e : step.expectations) {
      if (e.error) {
        failureExpected = true;
        const bool ok = failed && reply.value("error", std::string()).find(e.text) != std::string::npos;
        if (!ok) faults.push_back(At(name, e.line) + "expect-error " + e.text + "\n  got " + text);
      } else if (!Matches(json::parse(e.text), reply)) {
        faults.push_back(At(name, e.line) + "expect " + e.text + "\n  got " + text);
      }
    }
    // Only expect-error excuses a failure; a JSON expectation that matches the failed reply does
    // not.
    if (failed && !failureExpected) faults.push_back(at + "\n  failed: " + text);
    // Steps after quit get no reply and are not missed; replies past this point are reported as
    // surplus below.
    if (IsQuit(step)) break;
  }
  if (next < replies.size())
    faults.push_back(name + ": " + std::to_string(replies.size() - next) + " replies more than commands, first: " +
                     replies[next]);
  const int expectedExit = anyFailed ? 1 : 0;
  if (exitCode != expectedExit)
    faults.push_back(name + ": exit code " + std::to_string(exitCode) + ", expected " + std::to_string(expectedExit));
  return faults;
}

}  // namespace E2e
