/*
 * Turns measured stage proofs into a Markdown table and an SVG chart, and reads the table back.
 * Writer and reader share the header text and the order of the cells, so a change to one has to be
 * matched in the other. What comes back is a partial proof: the stage's place, rates, windows,
 * gold and number of launches, but not the launches' headings or frames. The chart is drawn
 * straight from the proofs and does not depend on the table.
 */
#include "tools/solver/FigureTable.h"

#include "tools/solver/ProofTable.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace Baltrix::Levels {

namespace {

// The reader finds the table by this exact text, so changing a word here makes pages already
// written unreadable until they are written again.
constexpr const char* kHeader =
    "| DATA_INDEX | chapter | idea | novice wins | skilled wins | random launch wins | plan windows (°) | launches | "
    "seconds | safest line gold | gold won / on stage |";
// Pages written before the safest line had its column: read, that gold unknown.
constexpr const char* kHeaderWithoutSafest =
    "| DATA_INDEX | chapter | idea | novice wins | skilled wins | random launch wins | plan windows (°) | launches | "
    "seconds | gold won / on stage |";

// Takes up to three numbers; those the format does not use are ignored. Every conversion in the
// format must be one for a double, and the result is cut at 255 characters.
std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  return buffer;
}

// 30 wins of 40 give "30/40 (75 %, 60–86)": the counts, the share and the ends of its interval.
std::string RateCell(const Rate& r) {
  return std::to_string(r.wins) + "/" + std::to_string(r.attempts) +
         Format(" (%.0f %%, %.0f–%.0f)", 100 * r.share(), 100 * r.low(), 100 * r.high());
}

Rate ParseRate(const std::string& cell) {
  Rate r;
  // Reads only the counts at the start of the cell; the percentages after them follow from the
  // counts and are skipped. "0/0" is refused, as a rate without attempts says nothing.
  if (std::sscanf(cell.c_str(), "%d/%d", &r.wins, &r.attempts) != 2 || r.attempts <= 0)
    throw std::invalid_argument("expected \"wins/attempts\", got \"" + cell + "\"");
  return r;
}

}  // namespace

std::string FigureTable(const std::vector<StageProof>& proofs, const std::vector<std::string>& ideas) {
  std::string out =
      "## Figures\n\n"
      "Simulated players follow each proof's plan with human error, each attempt from seeded draws: the novice\n"
      "aims with a standard deviation of 3° and releases up to 0.4 s late, the skilled player 1° and 0.15 s;\n"
      "both re-aim when the ball rests, or at the plan's mid-flight re-aims. The win rates per attempt carry\n"
      "their 95 % interval. Random launch wins are one launch at each of 720 headings half a degree apart,\n"
      "the ball left to run 20 s. The models aim a plan of one launch at the middle of the widest run of those\n"
      "wins, a longer plan at the middle of each launch's window round the proof's heading. The plan windows\n"
      "are the widths of the runs of winning headings round each launch of the plan (a quarter degree\n"
      "apart). The safest line's gold is what the plan the models aim at collects played without error (— when\n"
      "it does not win); gold won is the most a winning run collected. The curve:\n"
      "![win rates per stage](stages-curve.svg)\n\n" +
      std::string(kHeader) + "\n|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const StageProof& p : proofs) {
    const StageFigures& f = p.figures;
    std::string windows;
    for (float w : f.windows) windows += (windows.empty() ? "" : ", ") + Format("%.2f", w);
    // A stage without an entry in `ideas` gets an empty cell, so the row keeps its number of
    // cells.
    const std::size_t i = static_cast<std::size_t>(p.proof.stage);
    std::string idea = i < ideas.size() ? ideas[i] : "";
    std::replace(idea.begin(), idea.end(), '|', '/');  // a bar would end the cell
    // Eleven cells, in the order ParseFigureRow indexes them. Seconds are frames at 60 to the
    // second, so 150 frames print as 2.50.
    out += "| " + std::to_string(p.proof.stage) + " | " + std::to_string(p.chapter) + "-" + std::to_string(p.stageInChapter) +
           " | " + idea + " | " + RateCell(f.novice) + " | " + RateCell(f.skilled) + " | " +
           RateCell(f.random) + " | " + windows + " | " + std::to_string(p.proof.launches.size()) + " | " +
           Format("%.2f", p.proof.frames / 60.0) + " | " + (f.goldSafest == NoGold ? "—" : std::to_string(f.goldSafest)) + " | " +
           std::to_string(f.goldWon) + " / " + std::to_string(f.goldOnStage) + " |\n";
  }
  return out;
}

namespace {

// A row of either header: `safest` tells whether it has the safest line's column.
StageProof ParseFigureRow(const std::vector<std::string>& cells, bool safest) {
  // Checked before any cell is indexed, so the fixed positions below cannot run past the end of
  // the row.
  const std::size_t want = safest ? 11 : 10;
  if (cells.size() != want) throw std::invalid_argument("expected " + std::to_string(want) + " cells, got " + std::to_string(cells.size()));
  StageProof p;
  p.proof.stage = std::stoi(cells[0]);
  if (std::sscanf(cells[1].c_str(), "%d-%d", &p.chapter, &p.stageInChapter) != 2)
    throw std::invalid_argument("bad chapter \"" + cells[1] + "\"");
  p.figures.novice = ParseRate(cells[3]);
  p.figures.skilled = ParseRate(cells[4]);
  p.figures.random = ParseRate(cells[5]);
  std::istringstream windows(cells[6]);
  for (std::string w; std::getline(windows, w, ',');) p.figures.windows.push_back(std::stof(w));
  // Only the number of launches is in the table, so these are default launches that hold the count
  // and cannot replay the stage. The idea (cell 2) and the seconds (cell 8) are not read at all.
  p.proof.launches.resize(static_cast<std::size_t>(std::stoi(cells[7])));
  // A dash leaves `goldSafest` at its initial value, as does a page without the column.
  if (safest && cells[9] != "—") {
    std::size_t used = 0;
    p.figures.goldSafest = std::stoi(cells[9], &used);
    // `stoi` stops quietly at the first character that is no digit, so "12x" would read as 12;
    // comparing the length used with the cell's length catches that.
    if (used != cells[9].size() || p.figures.goldSafest < 0) throw std::invalid_argument("bad safest line gold \"" + cells[9] + "\"");
  }
  // Without the safest line's column the gold moves one cell to the left.
  const std::string& gold = cells[safest ? 10 : 9];
  if (std::sscanf(gold.c_str(), "%d / %d", &p.figures.goldWon, &p.figures.goldOnStage) != 2)
    throw std::invalid_argument("bad gold \"" + gold + "\"");
  return p;
}

}  // namespace

std::vector<StageProof> ParseFigureTable(const std::string& page) {
  std::vector<StageProof> rows;
  // A page with neither header is taken as the newer kind, and the lookup of that header then
  // reports it missing.
  const bool safest = page.find(kHeaderWithoutSafest) == std::string::npos;
  ReadTableRows(page, safest ? kHeader : kHeaderWithoutSafest, "no figure table (its header is missing)",
                [&](const std::vector<std::string>& cells) { rows.push_back(ParseFigureRow(cells, safest)); });
  return rows;
}

std::string CurveChart(const std::vector<StageProof>& proofs) {
  constexpr double kLeft = 50, kTop = 20, kWidth = 760, kHeight = 300;
  // The number of gaps between stages, at least 1 so that a chart of one stage or none does not
  // divide by zero. With 60 stages there are 59 gaps of about 12.9 units.
  const double n = static_cast<double>(std::max<std::size_t>(proofs.size(), 2) - 1);
  const auto x = [&](std::size_t i) { return kLeft + kWidth * static_cast<double>(i) / n; };
  // SVG counts y downwards, so the share is turned over: 1 lies at 20, 0.5 at 170 and 0 at 320.
  const auto y = [&](double share) { return kTop + kHeight * (1 - share); };
  // The plot is 760 by 300 in a picture of 940 by 360; the 130 on the right hold the legend, the
  // 40 below the chapter and axis labels.
  std::string svg = Format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" font-family=\"sans-serif\" font-size=\"11\">\n",
      kLeft + kWidth + 130, kTop + kHeight + 40);
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  // Each grid line is put together from two calls, because one call of Format carries three
  // numbers at most.
  for (int pct = 0; pct <= 100; pct += 25)
    svg += Format("<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%.1f\" stroke=\"#ddd\"", kLeft, kLeft + kWidth, y(pct / 100.0)) +
           Format(" y2=\"%.1f\"/><text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">", y(pct / 100.0), kLeft - 6, y(pct / 100.0) + 4) +
           std::to_string(pct) + " %</text>\n";
  // A chapter's first stage starts its band.
  for (std::size_t i = 0; i < proofs.size(); ++i)
    if (proofs[i].stageInChapter == 1)
      svg += Format("<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%.1f\" stroke=\"#999\" stroke-dasharray=\"3,3\"", x(i), x(i), kTop) +
             Format(" y2=\"%.1f\"/><text x=\"%.1f\" y=\"%.1f\">", kTop + kHeight, x(i) + 3, kTop + kHeight + 14) + "ch. " +
             std::to_string(proofs[i].chapter) + "</text>\n";
  struct Series {
    const char* name;
    const char* colour;
    // A pointer to the member lets one loop draw the three curves, each picking its own rate from
    // every stage's figures.
    const Rate StageFigures::*rate;
  };
  int row = 0;
  for (const Series& s : {Series{"skilled", "#2a7", &StageFigures::skilled}, Series{"novice", "#d60", &StageFigures::novice},
                          Series{"random launch", "#57c", &StageFigures::random}}) {
    std::string points;
    for (std::size_t i = 0; i < proofs.size(); ++i) points += Format("%.1f,%.1f ", x(i), y((proofs[i].figures.*s.rate).share()));
    svg += "<polyline fill=\"none\" stroke=\"" + std::string(s.colour) + "\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
    // `row` moves each name 16 units below the last, at y 34, 50 and 66, in the colour of its
    // curve.
    svg += Format("<text x=\"%.1f\" y=\"%.1f\" fill=\"", kLeft + kWidth + 10, kTop + 14 + 16 * row++) + s.colour + "\">" + s.name +
           "</text>\n";
  }
  svg += Format("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">stage</text>\n", kLeft + kWidth / 2, kTop + kHeight + 34);
  return svg + "</svg>\n";
}

}  // namespace Baltrix::Levels
