// levelsolve: proves stages winnable by playing them headless, one worker process per core (the
// game's singletons are per process), and prints the proofs as a Markdown table.
//   levelsolve [--stages A-B] [--headings N] [--figures N] [--seed S] [--chart FILE] [--out FILE]
//              [--notes FILE] [--workers N] [--replays DIR] [--proofs FILE]
// --figures measures every stage with N attempts of each player model (and blind launches)
// and adds their table, with each stage's idea (the first comment line of its source), and the
// rules of a designed campaign the figures break; --chart writes the curve as SVG; --notes
// appends a designer's page after the tables; --workers sets the worker processes (one per core
// by default); --replays writes each proof as a replay file of the game's into DIR; --proofs
// takes the proofs of a page it wrote (docs/stages.md) instead of solving, for --replays only.
#include "platform/scene/AssetsDir.h"
#include "tools/solver/CampaignRules.h"
#include "tools/solver/FigureTable.h"
#include "tools/solver/ParallelSolve.h"
#include "tools/solver/ProofReplays.h"
#include "tools/solver/ProofTable.h"

#include <algorithm>
#include <filesystem>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// What each stage is about: the first comment line of each source, in stage order.
std::vector<std::string> StageIdeas() {
  std::vector<std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::directory_iterator(Engine::FindAssetsDir() / "stages"))
    if (entry.path().extension() == ".txt") sources.push_back(entry.path());
  std::sort(sources.begin(), sources.end());
  std::vector<std::string> ideas;
  for (const auto& file : sources) {
    std::ifstream in(file);
    std::string line, idea;
    while (idea.empty() && std::getline(in, line))
      if (line.rfind(";", 0) == 0) idea = line.substr(std::min(line.size(), line.find_first_not_of("; ")));
    ideas.push_back(idea);
  }
  return ideas;
}

void Write(const std::string& file, const std::string& text) {
  std::ofstream out(file, std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Baltrix::Levels;
  SolverOptions options;
  FigureOptions figures;
  figures.attempts = 0;
  int first = 0, last = -1, workers = 0;
  std::string out, notes, chart, replays, proofPage;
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
    } else if (arg == "--figures" && hasValue) {
      figures.attempts = std::max(0, std::atoi(argv[++i]));
    } else if (arg == "--workers" && hasValue) {
      workers = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--seed" && hasValue) {
      figures.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (arg == "--chart" && hasValue) {
      chart = argv[++i];
    } else if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--notes" && hasValue) {
      notes = argv[++i];
    } else if (arg == "--replays" && hasValue) {
      replays = argv[++i];
    } else if (arg == "--proofs" && hasValue) {
      proofPage = argv[++i];
    } else {
      std::cerr << "usage: levelsolve [--stages A-B] [--headings N] [--figures N] [--seed S] [--chart FILE] [--out FILE] "
                   "[--notes FILE] [--workers N] [--replays DIR] [--proofs FILE]\n";
      return 2;
    }
  }
  if (!proofPage.empty() && replays.empty()) {
    std::cerr << "levelsolve: --proofs FILE is for writing the replays of its proofs (--replays DIR)\n";
    return 2;
  }
  try {
    if (!proofPage.empty()) {
      std::ifstream in(proofPage);
      if (!in) throw std::runtime_error("cannot read " + proofPage);
      WriteProofReplays(ParseProofTable(std::string(std::istreambuf_iterator<char>(in), {})), replays);
      return 0;
    }
    const bool measured = figures.attempts > 0;
    const std::vector<StageProof> proofs = SolveShippedStages(first, last, options, workers, measured ? &figures : nullptr);
    std::string table = ProofTable(proofs);
    if (measured) {
      table += "\n" + FigureTable(proofs, StageIdeas()) + "\n## Rules the campaign breaks\n\n";
      const std::vector<std::string> breaks = CampaignRuleBreaks(proofs);
      for (const std::string& b : breaks) table += "- " + b + "\n";
      if (breaks.empty()) table += "None: every rule holds.\n";
    }
    if (measured && !chart.empty()) Write(chart, CurveChart(proofs));
    if (!notes.empty()) {
      std::ifstream in(notes);
      if (!in) throw std::runtime_error("cannot read " + notes);
      table += "\n" + std::string(std::istreambuf_iterator<char>(in), {});
    }
    if (!replays.empty()) WriteProofReplays(proofs, replays);
    if (out.empty()) {
      std::cout << table;
    } else {
      Write(out, table);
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
