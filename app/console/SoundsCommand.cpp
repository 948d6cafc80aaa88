/*
 * Registers a command that takes the sounds recorded by the headless audio backend and lists them
 * as JSON, in the order the record gives them. It works only when the audio service has such a
 * backend.
 */
#include "app/console/CommandText.h"
#include "app/console/Console.h"
#include "app/console/GameCommands.h"
#include "app/shell/Session.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/HeadlessAudioBackend.h"

#include <nlohmann/json.hpp>


namespace Baltrix::App {

void AddSoundsCommand(Console& console, Session& session) {
  // Each read takes what was played since the last one, so the record never grows with a run.
  console.Add("sounds", "sounds", [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 0, "sounds");
    Engine::HeadlessAudioBackend* record = session.world().Service<Engine::AudioService>().headless();
    // headless() can give null, and the script then gets a reason rather than an empty list.
    if (!record) throw ConsoleError("sounds needs the headless audio backend");
    const Engine::HeadlessAudioBackend::Taken taken = record->TakePlayed();
    Reply sounds = Reply::array();
    for (const Engine::PlayedSound& p : taken.played)
      sounds.push_back({{"clip", p.clip}, {"volume", ShortestDouble(p.volume)}, {"oneShot", p.oneShot}});
    reply["sounds"] = std::move(sounds);
    // Reported only when above zero, so a reply without this field means nothing was counted as
    // dropped.
    if (taken.dropped > 0) reply["dropped"] = taken.dropped;
  });
}

}  // namespace Baltrix::App
