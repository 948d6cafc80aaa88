/*
 * Answers questions about kept replays: picks the last one or a stage's best, reports its figures,
 * and on request writes it to a file. The session goes unused, as the replays come from the
 * archive's free functions.
 */
#include "app/console/CommandText.h"
#include "app/console/Console.h"
#include "app/console/GameCommands.h"
#include "app/shell/Session.h"
#include "flow/replay/ReplayArchive.h"

#include <nlohmann/json.hpp>


namespace Baltrix::App {

namespace {

// "last", or a stage's DATA_INDEX for its best clear.
std::optional<Replay> Named(const std::string& which) {
  if (which == "last") return LastReplay();
  const double stage = Number(which, "the stage");
  // The range is tested before the cast, which would be undefined for a double beyond int32. The
  // comparison then refuses fractions: 2.5 casts to 2 and differs.
  if (stage < 0 || stage > 1e6 || stage != static_cast<std::int32_t>(stage))
    throw ConsoleError("replay needs \"last\" or a stage's number, not \"" + which + "\"");
  return BestReplay(static_cast<std::int32_t>(stage));
}

}  // namespace

void AddReplayCommand(Console& console, Session&) {
  console.Add("replay", "replay last|STAGE [export FILE]", [](const CommandLine& line, Reply& reply) {
    // Exactly one or three words are accepted, so a file name containing blanks is refused with
    // the usage.
    if (line.args.size() != 1 && !(line.args.size() == 3 && line.args[1] == "export"))
      throw ConsoleError("usage: replay last|STAGE [export FILE]");
    const std::optional<Replay> replay = Named(line.args[0]);
    if (!replay) throw ConsoleError("no replay kept for " + line.args[0]);
    reply["stage"] = replay->stage;
    reply["result"] = replay->result;
    reply["frames"] = replay->frames;
    reply["gold"] = replay->gold;
    reply["launches"] = replay->launches;
    if (line.args.size() == 3) {
      try {
        WriteReplayFile(*replay, line.args[2]);
      } catch (const ReplayError&) {
        throw ConsoleError("cannot write " + line.args[2]);
      }
      reply["file"] = line.args[2];
    }
  });
}

}  // namespace Baltrix::App
