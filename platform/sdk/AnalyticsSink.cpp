/*
 * Appends analytics events as single JSON lines to the file of the current world's sink. Send
 * finds that sink and Append writes, opening the file anew for each event.
 */
#include "platform/sdk/AnalyticsSink.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine {

void AnalyticsSink::Send(std::string_view sdk, std::string_view event, const Params& params) {
  if (World* world = World::Current()) world->Service<AnalyticsSink>().Append(sdk, event, params);
}

void AnalyticsSink::Append(std::string_view sdk, std::string_view event, const Params& params) {
  if (file.empty()) return;
  nlohmann::json line = {{"v", FormatVersion}, {"sdk", sdk}, {"event", event}, {"params", nlohmann::json::object()}};
  for (const auto& [key, value] : params) line["params"][key] = value;
  // Invalid UTF-8 from a caller is replaced rather than taking the game down.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (out) out << text << std::flush;
  // The stream test covers a failed open as well as a failed write or flush. The flag silences
  // later warnings only; each later event still tries the file.
  if (!out && !failureReported_) {
    failureReported_ = true;
    Debug::LogWarning("Analytics events cannot be written to " + file.string());
  }
}

}  // namespace Engine
