#pragma once
// The commands every build of the console has: `frames N`, `wait SECONDS`,
// `clock [ISO-TIME|+SECONDS|-SECONDS]`, `time`, `prefs KEY`, `log`, `quit` (and the table's own `help`).
namespace Baltrix::App {

class Console;
class Session;

void AddCoreCommands(Console& console, Session& session);

}  // namespace Baltrix::App
