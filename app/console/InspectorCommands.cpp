#include "app/console/CommandText.h"
#include "app/console/GameCommands.h"
#include "app/shell/Session.h"
#include "platform/scene/Inspector.h"

#include <nlohmann/json.hpp>

namespace Baltrix::App {

namespace {
constexpr std::string_view kGet = "get Class.Field";
constexpr std::string_view kSet = "set Class.Field VALUE";
constexpr std::string_view kCall = "call Class.Method [ARG]";

// The inspector answers JSON text; the reply embeds it as a value.
Reply Parsed(const std::string& text) { return Reply::parse(text); }
}  // namespace

void AddInspectorCommands(Console& console, Session& session) {
  console.Add("get", std::string(kGet), [&session](const CommandLine& line, Reply& reply) {
    ExpectArgs(line, 1, kGet);
    reply["value"] = Parsed(Engine::Inspector(session.world()).Get(line.args[0]));
  });

  console.Add("set", std::string(kSet), [&session](const CommandLine& line, Reply& reply) {
    const std::string_view value = AfterFirstWord(line);
    if (value.empty()) throw ConsoleError("usage: " + std::string(kSet));
    const Engine::Inspector inspector(session.world());
    inspector.Set(line.args[0], value);
    reply["value"] = Parsed(inspector.Get(line.args[0]));
  });

  console.Add("call", std::string(kCall), [&session](const CommandLine& line, Reply& reply) {
    if (line.args.empty()) throw ConsoleError("usage: " + std::string(kCall));
    const std::string_view argument = AfterFirstWord(line);
    reply["result"] = Parsed(Engine::Inspector(session.world())
                                 .Call(line.args[0], argument.empty() ? std::nullopt
                                                                      : std::optional<std::string_view>(argument)));
  });
}

}  // namespace Baltrix::App
