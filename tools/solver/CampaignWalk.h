#pragma once
// The game played from a new profile through its own progression: the title's start button,
// each stage won with its proof, the stage-clear claim that starts the next stage, the chapter
// reward that returns to the title on the next chapter (a rating request there declined), waiting
// (on the game's clock) whenever no action point is left. Stops after clearing `lastStage` or at
// the first stage not won.
#include "tools/solver/StageSolver.h"

#include <string>
#include <vector>

namespace Baltrix::Levels {

struct CampaignWalk {
  std::vector<int> played;       // DATA_INDEX of every stage won, in the order played
  int stagesBeforeFirstWait = -1;  // stages won before the first wait for a point (-1: none)
  int waits = 0;                   // action points waited for
  std::string failure;             // why the walk stopped short, empty when it reached the end
};

// `proofs[p]` wins stage p.
CampaignWalk WalkCampaign(const std::vector<Proof>& proofs, int lastStage);

}  // namespace Baltrix::Levels
