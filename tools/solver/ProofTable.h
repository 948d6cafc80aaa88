#pragma once
// The proofs as the Markdown page docs/stages.md: one row per stage, its DATA_INDEX first, with
// the winning input as console commands (`frames N` between releases, `aim sin cos` for each).
#include "tools/solver/ParallelSolve.h"

#include <string>
#include <vector>

namespace Baltrix::Levels {

std::string ProofTable(const std::vector<StageProof>& proofs);

}  // namespace Baltrix::Levels
