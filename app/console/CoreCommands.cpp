/*
 * Registers the console's basic commands: stepping frames, moving or reading the clock, and
 * reporting time, preferences and log lines. Each handler checks its words first and throws
 * ConsoleError before changing anything, then works on the session and fills the reply. Both
 * stepping commands end in StepFrames, so they report progress and interruption alike.
 */
#include "app/console/CoreCommands.h"

#include "app/console/CommandText.h"
#include "app/console/Console.h"
#include "app/shell/Session.h"
#include "platform/core/Log.h"
#include "platform/os/Clock.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Baltrix::App {

namespace {
constexpr long kMaxFrames = 100'000'000;  // about 19 days of game at 60 frames a second

long FrameCount(const std::string& text) {
  long n = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The end check refuses "2.5", where parsing stops at the dot, and a number too large for long
  // comes back as an error in ec.
  if (ec != std::errc() || end != text.data() + text.size() || n < 0 || n > kMaxFrames)
    throw ConsoleError("N must be a whole number of frames from 0 to " + std::to_string(kMaxFrames) + ", not \"" +
                       text + "\"");
  return n;
}

// Steps the frames; a quit signal may cut the run short, which the reply says.
void StepFrames(Session& session, long count, Reply& reply) {
  const long stepped = session.runner().StepFrames(count);
  reply["frames"] = stepped;
  reply["frame"] = session.world().time.frameCount;
  // The field is present only when the run was cut short.
  if (stepped < count) reply["interrupted"] = true;
}

const char* LevelName(Engine::LogLevel level) {
  switch (level) {
    case Engine::LogLevel::Warning:
      return "warning";
    case Engine::LogLevel::Error:
      return "error";
    // Leaves the switch for the shared return, which also covers a value outside the listed
    // levels.
    case Engine::LogLevel::Log:
      break;
  }
  return "log";
}
}  // namespace

void AddCoreCommands(Console& console, Session& session) {
  console.Add("frames", "frames N", [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 1, "frames N");
    StepFrames(session, FrameCount(line.args[0]), reply);
  });

  console.Add("wait", "wait SECONDS", [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 1, "wait SECONDS");
    const double seconds = Number(line.args[0], "SECONDS");
    if (seconds < 0) throw ConsoleError("SECONDS must not be negative");
    // Rounds up to whole frames, since only whole frames can be stepped. The small subtraction
    // absorbs division error: a quotient of 60.0000000001 gives 60 frames, not 61, while 60.5
    // still gives 61. Zero seconds gives zero frames.
    const double frames = std::ceil(seconds / HeadlessRunner::kFrameSeconds - 1e-6);
    // Compared while still a double, because casting a value that does not fit in a long is
    // undefined.
    if (frames > kMaxFrames) throw ConsoleError("SECONDS is too long a wait");
    StepFrames(session, static_cast<long>(frames), reply);
  });

  console.Add("clock", "clock [ISO-TIME|+SECONDS|-SECONDS]", [&session](const CommandLine& line, Reply& reply) {
    if (line.args.size() > 1) throw ConsoleError("usage: clock [ISO-TIME|+SECONDS|-SECONDS]");
    auto& clock = session.world().Service<Engine::Clock>();
    if (line.args.size() == 1) {
      const std::string& arg = line.args[0];
      // The sign alone tells an offset from an absolute time: "+90" moves the clock 90 seconds
      // ahead, "-90" moves it back.
      if (arg.starts_with('+') || arg.starts_with('-')) {
        const double seconds = Number(arg, "SECONDS");
        // Keeps the microsecond count in range: 1e11 seconds is 1e17 microseconds, well below the
        // 64-bit limit of about 9.2e18.
        if (std::abs(seconds) > 1e11) throw ConsoleError("SECONDS is too far");
        clock.Advance(std::chrono::microseconds(std::llround(seconds * 1e6)));
      } else {
        std::string error;
        const auto at = Engine::Clock::ParseIso(arg, &error);
        if (!at) throw ConsoleError(error);
        clock.Set(*at);
      }
    }
    // Runs for all three forms, so a bare "clock" just reads, and the others report the clock
    // after the change.
    reply["clock"] = Engine::Clock::ToIso(clock.Read());
  });

  console.Add("time", "time", [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 0, "time");
    const Engine::TimeState& t = session.world().time;
    reply["frame"] = t.frameCount;
    reply["time"] = t.time;
    reply["unscaledTime"] = t.unscaledTime;
    reply["timeScale"] = ShortestDouble(t.timeScale);
    reply["deltaTime"] = ShortestDouble(t.deltaTime);
  });

  console.Add("prefs", "prefs KEY", [&session](const CommandLine& line, Reply& reply) {
    // The whole remainder is the key, not the first word, so a key may contain blanks.
    if (line.rest.empty()) throw ConsoleError("usage: prefs KEY");
    reply["key"] = line.rest;
    const Engine::PrefValue* value = session.prefs().Find(line.rest);
    // A key that is not there is an answer, not a failure: value is null and no type is given.
    if (!value) {
      reply["value"] = nullptr;
      return;
    }
    if (const auto* i = std::get_if<std::int32_t>(value)) {
      reply["type"] = "int";
      reply["value"] = *i;
    } else if (const auto* f = std::get_if<float>(value)) {
      reply["type"] = "float";
      reply["value"] = ShortestDouble(*f);
    } else {
      reply["type"] = "string";
      // std::get throws if the value holds some other type, so a type added to PrefValue needs its
      // own branch above.
      reply["value"] = std::get<std::string>(*value);
    }
  });

  console.Add("log", "log", [](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 0, "log");
    Reply lines = Reply::array();
    for (const auto& l : Engine::Debug::TakeLines()) lines.push_back({{"level", LevelName(l.level)}, {"text", l.text}});
    reply["lines"] = std::move(lines);
  });

  console.Add("quit", "quit", [&session](const CommandLine& line, Reply&) {
    ExpectArgs(line, 0, "quit");
    // This only sets a flag; the handler returns normally, so the quit line still gets its reply.
    session.console().RequestQuit();
  });
}

}  // namespace Baltrix::App
