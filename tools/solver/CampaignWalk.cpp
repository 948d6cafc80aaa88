#include "tools/solver/CampaignWalk.h"

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/os/Clock.h"
#include "services/review/NorrikRequestReviewController.h"
#include "ui/UIManager.h"

#include <chrono>

namespace Baltrix::Levels {

namespace {

constexpr int kScreenFrames = 600;  // result screens and coin bursts take a few seconds at most

bool Shown(const Engine::Ref<Engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

// Steps until `done` holds; false if it did not within kScreenFrames.
template <class Done>
bool StepUntil(SolverGame& game, Done done) {
  for (int i = 0; i < kScreenFrames; ++i) {
    if (done()) return true;
    game.Step();
  }
  return done();
}

}  // namespace

CampaignWalk WalkCampaign(const std::vector<Proof>& proofs, int lastStage) {
  CampaignWalk walk;
  SolverGame game;
  GameManager& manager = *GameManager::Instance();
  UIManager& ui = *UIManager::Instance();
  auto& clock = game.world().Service<Engine::Clock>();
  clock.Set(*Engine::Clock::ParseIso("2026-12-23T09:00:00"));
  const auto charge = std::chrono::seconds(TableManager::Instance()->Config_Property.ACTION_POINT_CHARGE_TIME);
  const auto stop = [&](std::string why) {
    walk.failure = std::move(why);
    return walk;
  };
  // Every stage entered at most a few times: a walk that goes round in circles stops.
  for (std::size_t entries = 0; entries < 4 * proofs.size() + 8; ++entries) {
    ui.OnClickGameStart();
    if (!manager.IsPlaying) {
      if (!Shown(ui.AP_Panel)) return stop("the start button on stage " + std::to_string(manager.SelectedStage) + " did nothing");
      if (walk.stagesBeforeFirstWait < 0) walk.stagesBeforeFirstWait = static_cast<int>(walk.played.size());
      ++walk.waits;
      ui.OnClickAP_Panel_Close();
      clock.Advance(charge);
      continue;
    }
    // Stages of the chapter, one after another, until its reward brings the title back.
    for (;;) {
      const int stage = manager.SelectedStage;
      if (stage < 0 || static_cast<std::size_t>(stage) >= proofs.size() || !proofs[static_cast<std::size_t>(stage)].won)
        return stop("stage " + std::to_string(stage) + " has no proof");
      const Proof& proof = proofs[static_cast<std::size_t>(stage)];
      AimSchedule aims(proof.launches);
      for (int frame = 0; manager.IsPlaying && frame < proof.frames + kScreenFrames; ++frame) {
        aims.Before(game, frame);
        game.Step();
      }
      // A round that ends with the finger still down (a re-aim begun as the ball reached the goal)
      // has it lifted afterwards, or the next press would be taken for a second one and dropped.
      if (aims.fingerDown()) game.Aim(AimFrames - 1, 0);
      if (manager.IsPlaying || !manager.IsVictory) return stop("stage " + std::to_string(stage) + " was not won on the walk");
      walk.played.push_back(stage);
      if (!StepUntil(game, [&] { return Shown(ui.SResult_Panel) || Shown(ui.CResult_Panel); }))
        return stop("no result screen after stage " + std::to_string(stage));
      if (stage == lastStage) return walk;
      if (Shown(ui.SResult_Panel)) {
        ui.OnClickStageClearReward_Claim();
        if (!StepUntil(game, [&] { return manager.IsPlaying; }))
          return stop("the stage after " + std::to_string(stage) + " did not start");
        continue;
      }
      ui.OnClickChapterReward_Claim();
      if (!StepUntil(game, [&] { return Shown(ui.Title_Panel); }))
        return stop("no title after the chapter of stage " + std::to_string(stage));
      // The title may ask for a rating on the way; the player declines.
      NorrikRequestReviewController* review = NorrikRequestReviewController::Instance();
      if (review && Shown(review->GoReqReviewPopup)) review->OnClickReviewNo();
      break;
    }
  }
  return stop("the walk went round in circles");
}

}  // namespace Baltrix::Levels
