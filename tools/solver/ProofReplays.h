#pragma once
// The proofs as replay files of the game's own: each proof played once more in a freshly loaded
// game, headless, which records it as it records a player's attempt, so `baltrix --replay FILE`
// and the tests play it back.
#include "flow/replay/Replay.h"
#include "tools/solver/ParallelSolve.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Baltrix::Levels {

// The game's recording of the proof. Throws std::runtime_error when the proof does not win.
Replay ProofReplay(const Proof& proof);

// "07.json": the file of stage 7's proof.
std::string ProofReplayName(int stage);

// One file per won proof in `folder` (made when missing); the files of stages the game no longer
// has are removed, those of other stages kept (a run over some stages replaces only theirs).
void WriteProofReplays(const std::vector<StageProof>& proofs, const std::filesystem::path& folder);

}  // namespace Baltrix::Levels
