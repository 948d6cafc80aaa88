/*
 * Registers a console command that either sets how the world's simulated ad network answers or
 * closes the advertisement it is playing, then reports what is on screen. The handler looks the
 * network up in the world on each run and holds only a reference to the session, which must
 * therefore stay alive as long as the command can run.
 */
#include "app/console/CommandText.h"
#include "app/console/Console.h"
#include "app/console/GameCommands.h"
#include "app/shell/Session.h"
#include "platform/sdk/SimulatedAdNetwork.h"

#include <nlohmann/json.hpp>

namespace Baltrix::App {

namespace {
constexpr const char* kUsage = "ads fill|nofill|loadfail|showfail|close";

const char* FormatName(Engine::AdFormat format) {
  switch (format) {
    case Engine::AdFormat::Interstitial:
      return "interstitial";
    case Engine::AdFormat::Rewarded:
      return "rewarded";
    case Engine::AdFormat::Banner:
      return "banner";
  }
  return "";
}
}  // namespace

void AddAdsCommand(Console& console, Session& session) {
  console.Add("ads", kUsage, [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 1, kUsage);
    Engine::SimulatedAdNetwork& network = session.world().Service<Engine::SimulatedAdNetwork>();
    const std::string& word = line.args[0];
    // "close" is taken out first because it is an action, not a mode; ParseMode gets the other
    // words and writes the result straight into the network's mode.
    if (word == "close") {
      if (!network.Close()) throw ConsoleError("no advertisement is playing");
    } else if (!Engine::SimulatedAdNetwork::ParseMode(word, network.mode)) {
      throw ConsoleError(kUsage);
    }
    const Engine::AdCallback* playing = network.playing();
    // Both branches are built as Reply to give the conditional one type; nullptr becomes a JSON
    // null.
    reply["playing"] = playing ? Reply(FormatName(playing->format)) : Reply(nullptr);
    reply["banner"] = network.bannerVisible;
  });
}

}  // namespace Baltrix::App
