#include "app/console/CommandText.h"
#include "app/console/Console.h"
#include "app/console/GameCommands.h"
#include "app/shell/Session.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/HeadlessAudioBackend.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace Baltrix::App {

void AddSoundsCommand(Console& console, Session& session) {
  // The record is read, never cleared, so whoever else reads it still sees every play.
  auto seen = std::make_shared<std::size_t>(0);
  console.Add("sounds", "sounds", [&session, seen](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 0, "sounds");
    const Engine::HeadlessAudioBackend* record = session.world().Service<Engine::AudioService>().headless();
    if (!record) throw ConsoleError("sounds needs the headless audio backend");
    const auto& played = record->played();
    if (*seen > played.size()) *seen = 0;  // the record was cleared since
    Reply sounds = Reply::array();
    for (std::size_t i = *seen; i < played.size(); ++i)
      sounds.push_back({{"clip", played[i].clip},
                        {"volume", ShortestDouble(played[i].volume)},
                        {"oneShot", played[i].oneShot}});
    *seen = played.size();
    reply["sounds"] = std::move(sounds);
  });
}

}  // namespace Baltrix::App
