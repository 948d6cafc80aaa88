#pragma once
// `--debug --stage N`: once the game has started (its start steps ran this frame, before this
// one's), go straight into stage N as the start button would, without spending an action point.
#include "platform/core/Component.h"

#include <cstdint>

namespace Baltrix::App {

class StageJump final : public Engine::Component {
  BALTRIX_COMPONENT(StageJump)

 public:
  std::int32_t stage = 0;  // not a field: the session sets it from --stage

  void Start() override;
};

}  // namespace Baltrix::App
