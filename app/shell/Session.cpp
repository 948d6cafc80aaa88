#include "app/shell/Session.h"

#include "app/console/CoreCommands.h"
#include "app/console/GameCommands.h"
#include "app/shell/RunMode.h"
#include "flow/replay/ReplayService.h"
#include "app/shell/StageJump.h"
#include "app/shell/StartScene.h"
#include "data/tables/TableManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/os/DataDir.h"
#include "platform/os/UrlOpener.h"
#include "platform/scene/AssetsDir.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/GameServicesStore.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/ui/UIDrawList.h"
#include "platform/window/WindowPlacement.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/settings/GameSetting.h"
#include "services/analytics/AppsFlyerController.h"
#include "services/analytics/FacebookAnalyticsController.h"
#include "services/analytics/GameAnalyticsController.h"
#include "services/notifications/NotificationManager.h"
#include "services/pacing/InterstitialPacingSettings.h"
#include "services/social/SocialManager.h"
#include "ui/Language.h"
#include "ui/UIManager.h"

#include <chrono>
#include <future>
#include <malloc.h>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace Baltrix::App {

namespace fs = std::filesystem;

namespace {
fs::path PreparedDataDir(const Options& options) {
  fs::path dir = Engine::FindDataDir(options.dataDir);
  Engine::PrepareDataDir(dir);
  return dir;
}

// The folder of the window's size, made when missing; a size an older version kept in the data
// folder moves there.
fs::path PreparedStateDir(const Options& options, const fs::path& dataDir) {
  fs::path dir = Engine::FindStateDir(options.dataDir);
  Engine::PrepareDataDir(dir, "state folder");
  const char* file = Engine::WindowPlacement::FileName;
  if (!Engine::MoveOnce(dataDir / file, dir / file))
    Engine::Debug::LogWarning("cannot move " + (dataDir / file).string() + " to " + dir.string());
  return dir;
}

// Where a replay run's EXPORT writes: the player's data folder, though the run keeps its profile
// elsewhere; nowhere when there is none (without HOME), which only that button minds.
fs::path ReplayExports(const Options& options) {
  if (options.replay.empty()) return {};
  try {
    return ReplayExportFolder(Engine::FindDataDir(options.dataDir));
  } catch (const std::exception&) {
    return {};
  }
}

std::uint64_t SeedFor(const Options& options) {
  if (options.seed) return *options.seed;
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The account settings; a missing or bad file is logged and the services run on defaults.
std::shared_ptr<const NorrikLab::GameSetting> LoadGameSetting(const Options& options) {
  try {
    return NorrikLab::GameSetting::Load(Engine::FindAssetsDir(options.assetsDir) / "settings" / "GameSetting.json");
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("game settings not loaded, using defaults: ") + e.what());
    return std::make_shared<NorrikLab::GameSetting>();
  }
}

// The outside services of the game scene, each on an object of its own name; the analytics
// providers sit on the manager's object before it, as it collects them when it is created. A
// settings file that cannot be read is logged and its service runs on what it has: the network
// on its defaults, the pacing without a schedule (it then never asks for an interstitial).
// The review controller is not among them: it is the scene's own, on its popup.
void AddServiceObjects(Engine::World& world, const Options& options, bool playerAtWindow) {
  if (!world.FindObjectOfClass("GameManager")) return;
  const std::shared_ptr<const NorrikLab::GameSetting> setting = LoadGameSetting(options);
  const fs::path settings = Engine::FindAssetsDir(options.assetsDir) / "settings";
  Engine::GameObject& analytics = world.CreateGameObject("AnalyticsManager");
  analytics.AddComponent<NorrikLab::AppsFlyerController>();
  analytics.AddComponent<NorrikLab::GameAnalyticsController>();
  analytics.AddComponent<NorrikLab::AnalyticsManager>().kGameSetting = setting;
  analytics.AddComponent<NorrikLab::FacebookAnalyticsController>();
  world.CreateGameObject("SocialManager").AddComponent<NorrikLab::SocialManager>();
  world.CreateGameObject("NotificationManager").AddComponent<NorrikLab::NotificationManager>();

  auto& network = world.Service<Engine::SimulatedAdNetwork>();
  // A player at a window closes an interstitial; the network answers from a thread as an SDK would.
  network.interstitialWaitsForClose = playerAtWindow;
  network.loadOnWorkerThread = playerAtWindow;
  try {
    network.ReadSettings(settings / "SimulatedAdNetwork.json");
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("ad network settings not loaded, using defaults: ") + e.what());
  }
  world.CreateGameObject("AdsManager").AddComponent<NorrikLab::AdsManager>().kGameSetting = setting;
  InterstitialPacingSettings pacing;
  try {
    pacing = InterstitialPacingSettings::Load(settings / "InterstitialPacing.json");
  } catch (const std::exception& e) {
    Engine::Debug::LogWarning(std::string("interstitial schedule not loaded: ") + e.what());
  }
  pacing.AddController(world);
}
}  // namespace

Session::Session(const Options& options, QuitSignals& signals)
    : signals_(signals),
      replay_{options.replay, options.frameStates, ReplayExports(options)},
      dataDir_(options.replay.empty() ? PreparedDataDir(options) : replayFolder_.Make()),
      seed_(SeedFor(options)),
      dataLock_(dataDir_),
      prefs_(dataDir_ / Engine::PrefsStore::kFileName,
             dataLock_.heldElsewhere() ? Engine::PrefsStore::Access::kReadOnly : Engine::PrefsStore::Access::kSave),
      runner_(world_, signals) {
  if (dataLock_.heldElsewhere())
    Engine::Debug::LogError("another copy of the game is running on " + dataDir_.string() +
                            "; this one plays on without saving progress");
  RunMode mode = ChooseRunMode(options.mode, DisplayReachable());
  world_.Service<Engine::AnalyticsSink>().file = dataDir_ / Engine::AnalyticsSink::kFileName;
  if (!options.script.empty()) script_ = std::make_unique<LineReader>(options.script, signals);
  // With a window, the services' store is opened and the scene built (and its interface laid
  // out, which draws the atlases) on a worker while the window and the GL driver start, most of
  // the wait for the first frame. The two touch nothing of each other's until the scene is taken
  // over below.
  const bool onScreen = !mode.headless;
  std::future<void> scene =
      std::async(onScreen ? std::launch::async : std::launch::deferred, [this, &options, onScreen] {
        world_.MakeCurrent();
        prefs_.MakeCurrent();
        if (!dataLock_.heldElsewhere())
          world_.Service<Engine::GameServicesStore>().Open(dataDir_ / Engine::GameServicesStore::kFileName);
        LoadStartScene(world_, options);
        // The stage layouts are first needed as the game starts: with a window they are read
        // beside the interface's layout and the GL driver's start.
        if (TableManager* tables = TableManager::Instance(); tables && onScreen) tables->ReadMapsInBackground();
        ApplyStartLanguage(world_);
        if (!onScreen) return;
        Engine::BuildUIDrawList(world_);
        // Loading freed most of what it parsed, but the allocator keeps those pages; handed back
        // now, the driver's first frame grows from less (the peak it reaches is the start-up's).
        malloc_trim(0);
      });
  if (onScreen) {
    const fs::path stateDir = PreparedStateDir(options, dataDir_);
    try {
      display_ = std::make_unique<Display>(world_, mode.offscreen, options.fullscreen, stateDir);
    } catch (const std::exception& e) {
      mode = {true, false, std::string("cannot open a window (") + e.what() + "): running headless"};
    }
  }
  Engine::Debug::Log(mode.note);
  scene.get();
  // Taken before the first frame (read by now, as a rule): a bad layouts file is a start-up error.
  if (TableManager* tables = TableManager::Instance()) tables->Maps();
  // A player at a window sees notifications on the desktop (and, from the first frame on, feels
  // vibrations on a gamepad: Display); tests keep the record.
  if (display_ && !display_->offscreen())
    world_.Service<Engine::LocalNotifications>().UseDesktopNotifier(NorrikLab::AccountEnvironment::Names());
  world_.Service<Engine::UrlOpener>().withheldEnvironment = NorrikLab::AccountEnvironment::Names();
  if (mode.headless) world_.Service<Engine::UrlOpener>().program.clear();
  AddCoreCommands(console_, *this);
  AddGameCommands(console_, *this);
  // A shown window goes on presenting while a script steps the game and while it waits.
  if (script_ && display_ && !display_->offscreen()) {
    runner_.afterStep = [this] { return display_->Refresh(); };
    script_->whileWaiting = [this] { display_->Refresh(); };
  }
  AddServiceObjects(world_, options, display_ && !display_->offscreen());
  world_.Service<ReplayService>().onWatch = [this, options](const Replay& replay) { WatchInReplayRun(*this, options, replay); };
  if (Baltrix::UIManager* ui = Baltrix::UIManager::Instance()) ui->DebugOperations = options.debug;
  if (options.stage) world_.CreateGameObject("StageJump").AddComponent<StageJump>().stage = *options.stage;
}

Session::~Session() = default;

bool Session::Quit() {
  if (quit_) return true;
  quit_ = true;
  // What the quit event stores goes in one save with whatever is still pending.
  Engine::SaveBatch quitting(&prefs_);
  world_.SendApplicationQuit();
  prefs_.Save();
  return quitting.End();
}

int Session::Run() {
  int code = kExitOk;
  try {
    if (!replay_.replay.empty())
      code = RunReplay(*this, replay_);
    else if (script_)
      code = RunScript();
    else if (display_ && !display_->offscreen())
      display_->Run([this] {
        return !signals_.Received() && !console_.quitRequested() && !world_.Service<Engine::Application>().quitRequested();
      });
    else
      runner_.RunPaced();
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("the game stopped on an error: ") + e.what());
    code = kExitError;
  }
  if (const int s = signals_.signal()) Engine::Debug::Log(std::string("SIG") + sigabbrev_np(s) + " received: quitting");
  // A profile that could not be kept is not a clean end.
  if (!Quit() && code == kExitOk) code = kExitError;
  return code;
}

int Session::RunScript() {
  while (!console_.quitRequested() && !signals_.Received() && !(display_ && display_->closed()) &&
         !world_.Service<Engine::Application>().quitRequested()) {
    const auto line = script_->Next();
    if (!line) break;
    if (const auto reply = console_.Execute(*line)) {
      std::fwrite(reply->data(), 1, reply->size(), stdout);
      std::fputc('\n', stdout);
      std::fflush(stdout);
    }
  }
  return console_.anyFailed() ? kExitCommandFailed : kExitOk;
}

}  // namespace Baltrix::App
