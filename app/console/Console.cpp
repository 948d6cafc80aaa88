/*
 * Keeps the table of named commands and runs script lines against it. Execute trims a line, splits
 * off the name, passes the remainder to the handler both as words and as whole text, and turns
 * what the handler filled in or threw into one line of JSON.
 */
#include "app/console/Console.h"

#include "app/console/LineText.h"

#include <nlohmann/json.hpp>

namespace Baltrix::App {

namespace {
std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> out;
  for (std::size_t at = s.find_first_not_of(kLineSpace); at != std::string_view::npos;
       at = s.find_first_not_of(kLineSpace, at)) {
    // With no blank left, find_first_of gives npos, the largest size_t, so min makes the last word
    // end with the text.
    const auto end = std::min(s.find_first_of(kLineSpace, at), s.size());
    out.emplace_back(s.substr(at, end - at));
    at = end;
  }
  return out;
}
}  // namespace

Console::Console() {
  // The handler reads the table when it runs, so it also lists commands added later. It captures
  // this, so the console must stay at the same address.
  Add("help", "help", [this](const CommandLine&, Reply& reply) {
    Reply list = Reply::array();
    for (const auto& [name, command] : commands_) list.push_back(command.usage);
    reply["commands"] = std::move(list);
  });
}

void Console::Add(std::string name, std::string usage, Handler handler) {
  // Adding a name twice replaces the earlier command.
  commands_.insert_or_assign(std::move(name), Command{std::move(usage), std::move(handler)});
}

std::optional<std::string> Console::Execute(std::string_view line) {
  line = TrimLine(line);
  if (!IsCommandLine(line)) return std::nullopt;
  const auto nameEnd = std::min(line.find_first_of(kLineSpace), line.size());
  const std::string_view name = line.substr(0, nameEnd);
  Reply reply;
  reply["ok"] = true;
  try {
    const auto it = commands_.find(name);
    if (it == commands_.end()) throw ConsoleError("unknown command \"" + std::string(name) + "\" (try help)");
    const std::string_view rest = TrimLine(line.substr(nameEnd));
    it->second.handler(CommandLine{Words(rest), std::string(rest)}, reply);
  } catch (const std::exception& e) {
    // Commands, and game code run by them, may throw anything: it fails this line only.
    anyFailed_ = true;
    // The whole reply is replaced, so fields set before the throw are not reported.
    reply = Reply{{"ok", false}, {"error", e.what()}};
  }
  // Replacement characters rather than an exception for text that is not valid UTF-8.
  return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Baltrix::App
