#pragma once
// The player models' figures as a Markdown table of docs/stages.md (one row per stage, with the
// idea its source names first), read back by the tests, and the curve as an SVG chart: the two
// models' win rates and the blind launch's against the stage number, the chapters marked.
#include "tools/solver/ParallelSolve.h"

#include <string>
#include <vector>

namespace Baltrix::Levels {

// `ideas[p]`: what stage p is about (may be shorter than `proofs`).
std::string FigureTable(const std::vector<StageProof>& proofs, const std::vector<std::string>& ideas);
// The rows of a page FigureTable wrote: stage, chapter and figures (the windows, rates and gold);
// a row that does not read throws ProofTableError with its line. A page written before the safest
// line's gold had its column reads with that gold unknown (NoGold).
std::vector<StageProof> ParseFigureTable(const std::string& page);
std::string CurveChart(const std::vector<StageProof>& proofs);

}  // namespace Baltrix::Levels
