/*
 * Writes proofs as a Markdown table and reads that table back into proofs. ProofTable and ParseRow
 * mirror each other: cell order, separators, the sensitive mark and the rounding must change
 * together, or a written page no longer reads back. ReadTableRows handles only lines and cells and
 * leaves their meaning to its callback, so it can serve tables with other headers. The redundant
 * cells, launch count and aim, are checked against the heading list while reading.
 */
#include "tools/solver/ProofTable.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace Baltrix::Levels {

namespace {

// Written by ProofTable and matched as a whole line by ParseProofTable, so a page with any other
// header text is reported as having no table.
constexpr const char* kHeader = "| DATA_INDEX | theme | chapter | launches | seconds | winning input |";

std::string Fixed(double value, int digits) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
  return buffer;
}

// "frame 0: 12.5° (`aim 0.2164 0.9763`)", one per release.
std::string Input(const Proof& proof) {
  std::string out;
  for (const Launch& l : proof.launches) {
    const Engine::Vector2 aim = AimInput(l.heading);
    if (!out.empty()) out += "; ";
    out += "frame " + std::to_string(l.frame) + ": " + Fixed(l.heading, 1) + "° (`aim " + Fixed(aim.x, 4) + " " +
           Fixed(aim.y, 4) + "`)";
  }
  return out;
}

// "frame 0: 12.5° (`aim 0.2164 0.9763`)" back into a launch; the heading's one decimal is exact
// for the half-degree steps the solver tries, and the aim must agree with it.
Launch ParseLaunch(const std::string& text) {
  Launch l;
  char aim[64] = {};
  float x = 0, y = 0;
  int used = 0;
  // The two hex bytes are the degree sign in UTF-8, as Input writes it. All four numbers must be
  // read, or the text is refused.
  if (std::sscanf(text.c_str(), " frame %d: %f\xC2\xB0 (`aim %f %f`)%n", &l.frame, &l.heading, &x, &y, &used) != 4)
    throw std::invalid_argument("expected \"frame F: H° (`aim X Y`)\", got \"" + text + "\"");
  std::snprintf(aim, sizeof aim, "%.4f %.4f", x, y);
  const Engine::Vector2 want = AimInput(l.heading);
  // Compared as four-decimal text, so float noise cannot matter. Changing 12.5 to 13.0 but leaving
  // the aim at 0.2164 0.9763 is refused, since 13 degrees gives 0.2250 0.9744.
  if (Fixed(want.x, 4) + " " + Fixed(want.y, 4) != aim)
    throw std::invalid_argument("the aim of \"" + text + "\" is not the heading's");
  return l;
}

StageProof ParseRow(const std::vector<std::string>& cells) {
  if (cells.size() != 6) throw std::invalid_argument("expected 6 cells, got " + std::to_string(cells.size()));
  StageProof p;
  p.proof.stage = std::stoi(cells[0]);
  p.thema = cells[1];
  if (std::sscanf(cells[2].c_str(), "%d-%d", &p.chapter, &p.stageInChapter) != 2)
    throw std::invalid_argument("bad chapter \"" + cells[2] + "\"");
  // Returns before the launch and seconds cells are read, because a stage without a win has dashes
  // there.
  if (cells[5] == "not won") return p;
  p.proof.won = true;
  std::string input = cells[5];
  const std::string sensitive = " (sensitive)";
  // The mark is a suffix of the whole input, not of one launch, so it is cut off before the input
  // is split.
  p.proof.steady = !(input.size() > sensitive.size() && input.compare(input.size() - sensitive.size(), sensitive.size(), sensitive) == 0);
  if (!p.proof.steady) input.resize(input.size() - sensitive.size());
  // The last piece ends at the input's size, and stepping two past it ends the loop. An empty
  // input still runs once and is refused by ParseLaunch, so a won row has at least one launch.
  for (std::size_t from = 0; from <= input.size();) {
    const std::size_t end = std::min(input.find("; ", from), input.size());
    p.proof.launches.push_back(ParseLaunch(input.substr(from, end - from)));
    from = end + 2;
  }
  if (std::to_string(p.proof.launches.size()) != cells[3]) throw std::invalid_argument("the launch count is not the input's");
  // Seconds have two decimals: a three-hundredth of a second, so the frame count comes back exactly.
  p.proof.frames = static_cast<int>(std::lround(std::stod(cells[4]) * 60.0));
  return p;
}

}  // namespace

void ReadTableRows(const std::string& page, const std::string& header, const std::string& missing,
                   const std::function<void(const std::vector<std::string>& cells)>& row) {
  std::istringstream lines(page);
  int number = 0;
  bool inTable = false;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    if (!inTable) {
      // The header line itself is consumed here; rows start on the next line.
      inTable = line == header;
      continue;
    }
    // Only the first table under the header is read, and returning here skips the missing-header
    // error below.
    if (line.empty() || line[0] != '|') return;
    if (line.rfind("|---", 0) == 0) continue;
    std::vector<std::string> cells;
    // The leading bar is dropped so that no empty first cell appears. The closing bar adds none
    // either, as getline finds nothing after it.
    std::istringstream in(line.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
      const auto a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
      cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
    }
    try {
      row(cells);
    } catch (const std::exception& e) {
      throw ProofTableError("line " + std::to_string(number) + ": " + e.what());
    }
  }
  // Reached at the end of the page, which is an error only if the header never came; a table may
  // be the page's last text.
  if (!inTable) throw ProofTableError(missing);
}

std::vector<StageProof> ParseProofTable(const std::string& page) {
  std::vector<StageProof> proofs;
  ReadTableRows(page, kHeader, "no proof table (its header \"" + std::string(kHeader) + "\" is missing)",
                [&](const std::vector<std::string>& cells) { proofs.push_back(ParseRow(cells)); });
  return proofs;
}

std::string ProofTable(const std::vector<StageProof>& proofs) {
  std::string out =
      "# Stages and their proofs\n\n"
      "Written by `make stages` (the level solver playing every shipped stage headless with the default ball).\n"
      "Frames are counted at the fixed 1/60 s step from the end of `GameManager.OnGameStartSetting`: \"frame F\"\n"
      "is the `aim` given after F frames. To replay: `set GameManager.SelectedStage N`, `call\n"
      "GameManager.OnGameStartSetting`, then for each release `frames` up to it and the `aim` shown (heading θ is\n"
      "`aim sin θ cos θ`, rounded to four decimals). The solver aims the way the console does (press, drag and\n"
      "release over three frames, the game in slow motion while the finger is down), so `frames F`, `aim H V`,\n"
      "`frames G − F − 3`, `aim …` replays a row exactly. A row marked sensitive loses a quarter degree\n"
      "off, or with the bullet turrets aimed elsewhere at the start (a turret reused from the pool starts\n"
      "aimed where it last pointed, so later in a session it may).\n\n"
      + std::string(kHeader) + "\n|---|---|---|---|---|---|\n";
  for (const StageProof& p : proofs) {
    out += "| " + std::to_string(p.proof.stage) + " | " + p.thema + " | " + std::to_string(p.chapter) + "-" +
           std::to_string(p.stageInChapter) + " | ";
    if (p.proof.won) {
      out += std::to_string(p.proof.launches.size()) + " | " + Fixed(p.proof.frames / 60.0, 2) + " | " +
             Input(p.proof) + (p.proof.steady ? "" : " (sensitive)") + " |\n";
    } else {
      out += "— | — | not won |\n";
    }
  }
  return out;
}

}  // namespace Baltrix::Levels
