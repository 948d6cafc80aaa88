/*
 * Puts the process-wide pieces that services reach for (current world, current preferences, log
 * echo) into a known state before each test, and offers the log and the analytics file as plain
 * lines to compare.
 */
#include "ServiceTestWorld.h"

#include <chrono>
#include <fstream>

ServiceTestWorld::ServiceTestWorld() {
  Engine::Debug::SetEcho(false);
  world.MakeCurrent();
  prefs.MakeCurrent();
  world.Service<Engine::Clock>().Set(Engine::Clock::ParseIso("2026-03-01T10:00:00").value());
  world.Service<Engine::UrlOpener>().program.clear();
  world.Service<Engine::AnalyticsSink>().file = dir / Engine::AnalyticsSink::kFileName;
}

ServiceTestWorld::~ServiceTestWorld() {
  Engine::Debug::SetEcho(true);
}

// Takes fractions: 0.5 minutes becomes 30,000,000 microseconds. What is left below a microsecond
// is cut off.
void ServiceTestWorld::AdvanceMinutes(double minutes) {
  world.Service<Engine::Clock>().Advance(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double, std::ratio<60>>(minutes)));
}

std::vector<std::string> ServiceTestWorld::LogTexts() const {
  std::vector<std::string> out;
  for (const auto& line : log.Lines()) out.push_back(line.text);
  return out;
}

// Reads the file afresh on each call; if nothing was written yet, the result is empty.
std::vector<std::string> ServiceTestWorld::AnalyticsLines() const {
  std::vector<std::string> out;
  std::ifstream in(dir / Engine::AnalyticsSink::kFileName);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}
