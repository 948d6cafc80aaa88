// e2e_run SCRIPT: plays one console script through the real game, headless, with a fresh data
// folder, from the script's own folder (so its `args` may name files beside it), and checks the
// replies against the script's expectations. Exit 0 when all hold; otherwise each fault, the
// console's output and its log are printed and the exit is 1.
#include "ScriptCheck.h"
#include "tests/app/BaltrixProcess.h"
#include "tests/platform/prefs/TempDir.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: e2e_run SCRIPT\n";
    return 2;
  }
  const fs::path script = fs::absolute(argv[1]);
  const std::string name = script.filename().string();
  E2e::Script parsed;
  try {
    if (!fs::is_regular_file(script)) throw E2e::ScriptError("no such script");
    parsed = E2e::ParseScript(ReadFile(script));
  } catch (const E2e::ScriptError& e) {
    std::cerr << name << ": " << e.what() << "\n";
    return 2;
  }
  TempDir tmp;
  const fs::path commands = tmp.path() / "commands.txt";
  fs::current_path(script.parent_path());
  // Every run plays on the data folder the one before it left.
  for (const E2e::Script& part : parsed.Runs()) {
    std::ofstream(commands) << part.Commands();
    std::vector<std::string> args{"--headless", "--data-dir", (tmp.path() / "data").string(), "--script",
                                  commands.string()};
    args.insert(args.end(), part.args.begin(), part.args.end());
    const BaltrixRun run = RunBaltrix(tmp.path(), args);
    const auto faults = E2e::CheckRun(part, run.out, run.exitCode, name);
    if (faults.empty()) continue;
    for (const auto& f : faults) std::cout << f << "\n";
    std::cout << "--- replies\n" << run.out << "--- log\n" << run.err;
    return 1;
  }
  return 0;
}
