#pragma once
// The game's link to the game services (local sign-in, achievements, leaderboards): results are
// only logged, and CallBack runs after an achievement report succeeds. Nothing in the game calls
// it; scene buttons may. Answers arrive synchronously on the main thread.
#include "foundation/singleton/NorrikLab/MonoSingleton.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class GameServicesStore;
}

namespace NorrikLab {

class SocialManager : public MonoSingleton<SocialManager> {
  BALTRIX_COMPONENT_NS(NorrikLab, SocialManager)

 public:
  std::function<void()> CallBack;  // not a field: a callback set in code

  void Initialize();
  void ShowAchievementsUI();
  void ShowLeaderboardUI();
  void AchievementReportProgress(const std::string& id, double percent);
  void LeaderboardReportScore(std::int64_t score, const std::string& boardID);
  void HasDaysSinceLastPlayed();
  void LoadScores(const std::string& boardID);

  void Methods(Engine::MethodVisitor& m) override;

 protected:
  void OnSingletonAwake() override;

 private:
  Engine::GameServicesStore& Services();
  bool SignIn();
  void ShowScreen(const char* which);
};

}  // namespace NorrikLab
