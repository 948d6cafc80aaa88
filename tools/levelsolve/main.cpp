// levelsolve: proves stages winnable by playing them headless, one worker process per core (the
// game's singletons are per process), and prints the proofs as a Markdown table.
//   levelsolve [--stages A-B] [--headings N] [--out FILE] [--notes FILE]
// --notes appends a designer's page (the tuning and the balls' stages) after the table.
#include "tools/solver/ProofTable.h"
#include "tools/solver/ParallelSolve.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  using namespace Baltrix::Levels;
  SolverOptions options;
  int first = 0, last = -1;
  std::string out, notes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--headings" && hasValue) {
      options.headings = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--stages" && hasValue) {
      const std::string range = argv[++i];
      const auto dash = range.find('-');
      first = std::atoi(range.substr(0, dash).c_str());
      last = dash == std::string::npos ? first : std::atoi(range.substr(dash + 1).c_str());
    } else if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--notes" && hasValue) {
      notes = argv[++i];
    } else {
      std::cerr << "usage: levelsolve [--stages A-B] [--headings N] [--out FILE] [--notes FILE]\n";
      return 2;
    }
  }
  try {
    const std::vector<StageProof> proofs = SolveShippedStages(first, last, options);
    std::string table = ProofTable(proofs);
    if (!notes.empty()) {
      std::ifstream in(notes);
      if (!in) throw std::runtime_error("cannot read " + notes);
      table += "\n" + std::string(std::istreambuf_iterator<char>(in), {});
    }
    if (out.empty()) {
      std::cout << table;
    } else {
      std::ofstream file(out, std::ios::trunc);
      file << table;
      if (!file) throw std::runtime_error("cannot write " + out);
    }
    for (const StageProof& p : proofs)
      if (!p.proof.won) {
        std::cerr << "stage " << p.proof.stage << " was not won\n";
        return 1;
      }
  } catch (const std::exception& e) {
    std::cerr << "levelsolve: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
