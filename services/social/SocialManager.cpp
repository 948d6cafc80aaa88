/*
 * Forwards the game's social calls to the world's GameServicesStore and logs what came of them.
 * The store is fetched through Services() for each use, so no pointer to it is kept. The two
 * screen methods sign in first when needed, HasDaysSinceLastPlayed returns quietly without a
 * sign-in, and the reports and LoadScores leave that question to the store.
 */
#include "services/social/SocialManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/sdk/GameServicesStore.h"

#include <exception>

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(SocialManager)

using Engine::Debug::Log;

Engine::GameServicesStore& SocialManager::Services() { return world().Service<Engine::GameServicesStore>(); }

// The local services need no client configuration: making sure they exist is the whole set-up.
void SocialManager::OnSingletonAwake() { Services(); }

// The result speaks only of authentication: an empty achievement list is logged as an error, yet
// the sign-in still counts and true is returned.
bool SocialManager::SignIn() {
  if (!Services().Authenticate()) {
    Log("Failed to authenticate");
    return false;
  }
  Log("Authenticated, checking achievements");
  const std::size_t count = Services().LoadAchievements().size();
  Log(count == 0 ? std::string("Error: no achievements found") : "Got " + std::to_string(count) + " achievements");
  return true;
}

void SocialManager::Initialize() { SignIn(); }

void SocialManager::ShowScreen(const char* which) {
  // SignIn runs only when nobody is signed in yet; if it fails, no screen is asked for.
  if (Services().authenticated() || SignIn()) Services().ShowScreen(which);
}

// The two names must match those GameServicesPanel::Show compares with, or the panel ignores them.
void SocialManager::ShowAchievementsUI() { ShowScreen("achievements"); }
void SocialManager::ShowLeaderboardUI() { ShowScreen("leaderboards"); }

void SocialManager::AchievementReportProgress(const std::string& id, double percent) {
  // Stays false both when the store refuses and when it throws, so an exception leads to a warning
  // and then the failure line, and CallBack does not run.
  bool success = false;
  try {
    success = Services().ReportProgress(id, percent);
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("Achievement report not kept: ") + e.what());
  }
  if (!success) {
    Log("Failed to report achievement");
    return;
  }
  // Calling an empty std::function throws, hence the test. The call is outside the try block, so
  // an exception from CallBack reaches the caller.
  if (CallBack) CallBack();
  Log("Successfully reported achievement progress");
}

void SocialManager::LeaderboardReportScore(std::int64_t score, const std::string& boardID) {
  bool success = false;
  try {
    // The store takes the board first and the score second, the reverse of this method's
    // parameters.
    success = Services().ReportScore(boardID, score);
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("Score report not kept: ") + e.what());
  }
  Log(std::string("LeaderboardReportScore / ") + (success ? "True" : "False"));
}

void SocialManager::HasDaysSinceLastPlayed() {
  // Nothing is logged without a sign-in, nor when the store has no number of days to give.
  if (!Services().authenticated()) return;
  if (std::optional<int> days = Services().DaysSinceLastPlayed())
    Log("It has been " + std::to_string(*days) + " days");
}

void SocialManager::LoadScores(const std::string& boardID) {
  const auto scores = Services().LoadScores(boardID);
  if (scores.empty()) {
    Log("No scores loaded");
    return;
  }
  Log("Got " + std::to_string(scores.size()) + " scores");
  std::string board = "Leaderboard:\n";
  // One indented line per score, in the store's order: user "p1" with 120 points gives a tab, then
  // "p1 120" and the date.
  for (const auto& s : scores) board += "\t" + s.userID + " " + std::to_string(s.value) + " " + s.date + "\n";
  Log(board);
}

void SocialManager::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "Initialize", &SocialManager::Initialize);
  Engine::Method(m, "ShowAchievementsUI", &SocialManager::ShowAchievementsUI);
  Engine::Method(m, "ShowLeaderboardUI", &SocialManager::ShowLeaderboardUI);
  Engine::Method(m, "HasDaysSinceLastPlayed", &SocialManager::HasDaysSinceLastPlayed);
}

}  // namespace NorrikLab
