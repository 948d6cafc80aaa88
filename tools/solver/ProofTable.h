#pragma once
// The proofs as the Markdown page docs/stages.md: one row per stage, its DATA_INDEX first, with
// the winning input as console commands (`frames N` between releases, `aim sin cos` for each).
// The committed page is read back so its proofs can be replayed without searching again.
#include "tools/solver/ParallelSolve.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Baltrix::Levels {

std::string ProofTable(const std::vector<StageProof>& proofs);

struct ProofTableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Calls `row` with the cells of every row of the table under the line `header` in `page` (up to
// the first line that is not a table row); a row it throws on is reported as "line N: what", and
// a page without the header as `missing`.
void ReadTableRows(const std::string& page, const std::string& header, const std::string& missing,
                   const std::function<void(const std::vector<std::string>& cells)>& row);

// The rows of a page ProofTable wrote (other lines are skipped); a row that does not read is
// reported as "line N: what".
std::vector<StageProof> ParseProofTable(const std::string& page);

}  // namespace Baltrix::Levels
