#pragma once
// Solving stages on every core: the game's singletons are per process, so each worker is a
// forked process with its own game, taking the next stage not yet taken, and reporting its
// proofs through a pipe. The proofs come back in stage order.
#include "tools/solver/PlayerModels.h"

#include <string>
#include <vector>

namespace Baltrix::Levels {

struct StageProof {
  Proof proof;
  std::string thema;
  int chapter = 0;
  int stageInChapter = 0;
  StageFigures figures;  // when measured
};

// Stages first..last (DATA_INDEX; last -1 for the final one) of the shipped game, each stage
// played by one worker from a fresh load, so the results do not depend on how many there are.
// With `figures`, each won stage is measured with the player models too.
std::vector<StageProof> SolveShippedStages(int first, int last, const SolverOptions& options, int workers = 0,
                                           const FigureOptions* figures = nullptr);

}  // namespace Baltrix::Levels
