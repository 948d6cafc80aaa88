/*
 * Turns won proofs into replay files by playing each again with recording on and saving what the
 * game recorded. WriteProofReplays first clears files of stage numbers past the end, then writes
 * one file per won proof.
 */
#include "tools/solver/ProofReplays.h"

#include "flow/replay/ReplayArchive.h"
#include "tools/solver/ReplayScript.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace Baltrix::Levels {

namespace fs = std::filesystem;

Replay ProofReplay(const Proof& proof) {
  // A game of its own, as a player's session starts: what was played before does not carry over.
  SolverGame game(std::nullopt, true);
  // Play returns as soon as the round ends, so the slack frames only raise the limit.
  const Outcome outcome = game.Play(proof.stage, proof.launches, proof.frames + ReplaySlackFrames);
  const std::optional<Replay> recorded = LastReplay();
  // The stage check refuses a recording that belongs to another round.
  if (outcome.result != Outcome::Won || !recorded || recorded->stage != proof.stage || recorded->result != "clear")
    throw std::runtime_error("stage " + std::to_string(proof.stage) + ": its proof does not win when recorded");
  return *recorded;
}

std::string ProofReplayName(int stage) {
  char name[32];
  std::snprintf(name, sizeof name, "%02d.json", stage);
  return name;
}

namespace {

// The stage a proof file is named after; -1 for any other file.
int ProofReplayStage(const std::string& name) {
  const std::string ext = ".json";
  // At most six digits pass, so stoi below cannot overflow an int.
  if (name.size() <= ext.size() || name.size() > ext.size() + 6 || !name.ends_with(ext)) return -1;
  for (std::size_t i = 0; i + ext.size() < name.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
  return std::stoi(name);
}

}  // namespace

void WriteProofReplays(const std::vector<StageProof>& proofs, const fs::path& folder) {
  // This temporary game is gone by the end of the statement, before ProofReplay builds its own;
  // only one may live at a time.
  const int stages = SolverGame().StageCount();
  fs::create_directories(folder);
  // With 50 stages, 50.json goes and 49.json stays; other names give -1 and are kept.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && ProofReplayStage(entry.path().filename().string()) >= stages) fs::remove(entry.path());
  for (const StageProof& p : proofs) {
    if (!p.proof.won) continue;
    WriteReplayFile(ProofReplay(p.proof), folder / ProofReplayName(p.proof.stage));
  }
}

}  // namespace Baltrix::Levels
