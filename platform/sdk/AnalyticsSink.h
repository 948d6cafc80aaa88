#pragma once
// Where the attribution, game-analytics and social-network stand-ins send their events: one JSON
// line per event appended to `file` ({"v":1,"sdk":...,"event":...,"params":{...}}). No file set
// (a world's default) sends nothing. A failed write is reported once and the game goes on.
#include "platform/core/World.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

class AnalyticsSink : public WorldService {
 public:
  static constexpr int FormatVersion = 1;
  static constexpr const char* kFileName = "analytics.jsonl";  // in the data folder
  using Params = std::map<std::string, std::string>;

  explicit AnalyticsSink(World&) {}

  // On the current world's sink; nothing when there is no current world.
  static void Send(std::string_view sdk, std::string_view event, const Params& params = {});
  void Append(std::string_view sdk, std::string_view event, const Params& params);

  std::filesystem::path file;

 private:
  bool failureReported_ = false;
};

}  // namespace Engine
