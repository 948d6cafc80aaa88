#include "tools/solver/ProofTable.h"

#include <cstdio>

namespace Baltrix::Levels {

namespace {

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

}  // namespace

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
      "| DATA_INDEX | theme | chapter | launches | seconds | winning input |\n"
      "|---|---|---|---|---|---|\n";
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
