#pragma once
// A current world with an in-memory preference store, a fixed clock, links recorded instead of
// opened, analytics lines written to a fresh folder, and the log kept off stderr.
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/os/Clock.h"
#include "platform/os/UrlOpener.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/sdk/AnalyticsSink.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class ServiceTestWorld : public ::testing::Test {
 protected:
  ServiceTestWorld();
  ~ServiceTestWorld() override;

  void AdvanceMinutes(double minutes);
  std::vector<std::string> LogTexts() const;
  std::vector<std::string> AnalyticsLines() const;

  Engine::World world;
  Engine::PrefsStore prefs;
  Engine::LogCapture log;
  TempDir folder;
  std::filesystem::path dir = folder.path();
};
