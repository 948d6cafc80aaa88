#pragma once
// Game-services stand-in: a local player who signs in, achievements (progress 0-100) and
// leaderboard scores kept in an SQLite file (`Open`, schema version in user_version). Before
// Open, or when the file cannot be used, it works in memory and says so once; a damaged file is
// set aside (renamed, one warning) for a fresh one, as the profile is. Answers are
// synchronous, on the caller's (main) thread.
#include "platform/core/World.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SqliteDb;

struct GameAchievement {
  std::string id;
  double percentCompleted = 0;
};

struct GameScore {
  std::string userID;
  std::int64_t value = 0;
  std::string date;  // ISO 8601, when it was reported
};

class GameServicesStore : public WorldService {
 public:
  static constexpr int SchemaVersion = 1;
  static constexpr const char* kFileName = "games.sqlite3";  // in the data folder
  static constexpr const char* LocalUserID = "local";

  explicit GameServicesStore(World&);
  ~GameServicesStore() override;

  void Open(const std::filesystem::path& file);

  // False when sign-in is switched off (a player who declines).
  bool Authenticate();
  bool authenticated() const { return authenticated_; }
  bool allowSignIn = true;

  // Refused (false) before sign-in, for an empty id or a progress that is not a number.
  bool ReportProgress(std::string_view id, double percent);
  bool ReportScore(std::string_view board, std::int64_t score);
  std::vector<GameAchievement> LoadAchievements();
  // Whole days since the previous sign-in; empty on a first sign-in.
  std::optional<int> DaysSinceLastPlayed() const { return daysSinceLastPlayed_; }

  std::vector<GameScore> LoadScores(std::string_view board);
  // Every leaderboard that holds a score, by name.
  std::vector<std::string> LoadBoards();

  // The stand-in's screens ("achievements", "leaderboards"), recorded so a test can follow them.
  void ShowScreen(std::string_view which);
  std::vector<std::string> screensShown;
  // Told of every screen shown and of each successful sign-in ("signin"), so a panel can draw it.
  std::function<void(std::string_view which)> screenOpened;

 private:
  SqliteDb& Db();

  std::unique_ptr<SqliteDb> db_;
  bool authenticated_ = false;
  std::optional<int> daysSinceLastPlayed_;
};

}  // namespace Engine
