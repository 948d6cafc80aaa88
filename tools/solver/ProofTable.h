#pragma once
// The proofs as the Markdown page docs/stages.md: one row per stage, its DATA_INDEX first, with
// the winning input as console commands (`frames N` between releases, `aim sin cos` for each).
// The committed page is read back so its proofs can be replayed without searching again.
#include "tools/solver/ParallelSolve.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Baltrix::Levels {

std::string ProofTable(const std::vector<StageProof>& proofs);

struct ProofTableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The rows of a page ProofTable wrote (other lines are skipped); a row that does not read is
// reported as "line N: what".
std::vector<StageProof> ParseProofTable(const std::string& page);

}  // namespace Baltrix::Levels
