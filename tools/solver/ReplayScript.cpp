/*
 * Writes a proof as console commands, turning its absolute launch frames into the waits between
 * gestures.
 */
#include "tools/solver/ReplayScript.h"

#include <algorithm>
#include <cstdio>

namespace Baltrix::Levels {

std::string ReplayScript(const Proof& proof) {
  std::string out = "set GameManager.SelectedStage " + std::to_string(proof.stage) + "\ncall GameManager.OnGameStartSetting\n";
  int frame = 0;
  for (const Launch& l : proof.launches) {
    if (l.frame > frame) out += "frames " + std::to_string(l.frame - frame) + "\n";
    const Engine::Vector2 aim = AimInput(l.heading);
    char line[64];
    std::snprintf(line, sizeof line, "aim %.4f %.4f\n", aim.x, aim.y);
    out += line;
    // The aim command itself steps the gesture's frames: launches at 0 and 90 give a wait of 87,
    // not 90.
    frame = l.frame + AimFrames;
  }
  out += "frames " + std::to_string(std::max(proof.frames - frame, 0) + ReplaySlackFrames) + "\n";
  return out;
}

}  // namespace Baltrix::Levels
