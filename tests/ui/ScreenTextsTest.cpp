// Every text a player reads, on every screen and in every language: it comes from the catalogue,
// the catalogue has it, it fits its box and the fonts draw every character of it.
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "services/notifications/NotificationManager.h"
#include "flow/replay/ReplayArchive.h"
#include "tests/flow/ScreenTour.h"
#include "ui/ReplayControls.h"
#include "ui/HintGuide.h"

#include <algorithm>
#include <set>

namespace Baltrix::testing {
namespace {

std::string PathOf(const Engine::GameObject& go) {
  std::string path = go.name;
  for (const Engine::Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

// Text that is only numbers and signs ("0", "5 / 5", "+") needs no catalogue.
bool HasWords(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); });
}

class ScreenTexts : public ScreenTour {
 protected:
  // The screens beyond the pictures' tour: every ball of the shop, the charging countdown, the
  // other game-services screens and the simulated network's advertisements.
  std::vector<Screen> MoreScreens() {
    std::vector<Screen> more{
        {"services-signin", [this] { world().FindObjectOfType<NorrikLab::GameServicesPanel>()->Show("signin"); }},
        {"services-leaderboards",
         [this] { world().FindObjectOfType<NorrikLab::GameServicesPanel>()->Show("leaderboards"); }},
        {"action-points-charging", [this] {
           game().OnDecreaseActionPoint();
           ui().OnClickAP_Panel_Open();
         }},
        {"rewarded-ad", [this] {
           ad_ = std::make_unique<Engine::TestAdvertisement>(world());
           ad_->ShowFullScreen(Engine::AdFormat::Rewarded, 15, false);
         }},
        {"interstitial-ad", [this] {
           ad_ = std::make_unique<Engine::TestAdvertisement>(world());
           ad_->ShowFullScreen(Engine::AdFormat::Interstitial, 5, true);
           ad_->ShowBanner(true);
         }},
    };
    // WATCH where a clear is kept, and the replay viewer's bar in each of its states.
    more.push_back({"watch-on-clear", [this] {
                      Replay kept;
                      kept.game = GameVersion();
                      kept.result = "clear";
                      KeepReplay(kept);
                      Play(0);
                      ui().ResultUI_VictorySetting();
                    }});
    static constexpr const char* bars[] = {"replay-bar",          "replay-bar-2x",      "replay-bar-paused",
                                           "replay-bar-clear",    "replay-bar-failed",  "replay-bar-diverged",
                                           "replay-bar-end",      "replay-bar-exported", "replay-bar-export-failed"};
    for (int state = 0; state < 9; ++state)
      more.push_back({bars[state], [this, state] {
                        auto* bar = world().FindObjectOfType<ReplayControls>();
                        bar->Show(0);
                        if (state == 1) bar->OnClickSpeed();
                        if (state == 2) bar->OnClickPause();
                        const char* ends[] = {"CLEAR", "FAILED", "DIVERGED", "END"};
                        if (state >= 3 && state < 7) bar->ShowEnd(Engine::Tr(ends[state - 3]));
                        // The longest name an export gives, in the usual data folder.
                        if (state == 7) bar->ShowExported("~/.local/share/baltrix/exported-replays/", "replay-12-10-20261225-181203-2.json");
                        if (state == 8) bar->ShowExportFailed();
                      }});
    // The options' key button waiting for a key, fullscreen on, and the hints a round shows later on.
    more.push_back({"key-rebinding", [this] {
                      ui().OnPausePanelOpen(true);
                      ui().OnClickOptionsOpen();
                      ui().OnClickRebindKey("Launch");
                    }});
    more.push_back({"options-fullscreen", [this] {
                      ui().OnPausePanelOpen(true);
                      ui().OnClickOptionsOpen();
                      ui().OnClickFullscreen();
                    }});
    for (auto hint : {&HintGuide::PauseHint, &HintGuide::HazardHint})
      more.push_back({"hint", [this, hint] { SetShown(world().FindObjectOfType<HintGuide>()->*hint, true); }});
    more.push_back({"shop-owned", [this] {
                      prefs().SetInt("BallPurchaseInfo_2", 0);  // the gold magnet, bought but not in use
                      ui().OnClickShopBtn();
                      ui().OnClickNextBall(false);
                    }});
    for (std::size_t ball = 0; ball < tables().BallData_TemplateIndexDictionary.size(); ++ball)
      more.push_back({"shop-ball", [this, ball] {
                        ui().OnClickShopBtn();
                        for (std::size_t i = 0; i < ball; ++i) ui().OnClickNextBall(false);
                      }});
    return more;
  }

  // Checks every label on show; returns the catalogue texts they show.
  std::set<std::string> CheckShownTexts(const std::string& where) {
    Engine::FontAtlas& font = world().Service<Engine::FontAtlas>();
    std::set<std::string> shown;
    for (Engine::Text* label : world().FindObjectsOfType<Engine::Text>()) {
      if (!label->enabled() || label->text.empty()) continue;
      const std::string path = PathOf(label->gameObject());
      if (label->message().empty()) {
        EXPECT_FALSE(HasWords(label->text)) << where << ": " << path << " shows \"" << label->text
                                            << "\", which is in no catalogue (give the label a msgid)";
        continue;
      }
      shown.insert(label->message().msgid);
      EXPECT_TRUE(label->Fits()) << where << ": \"" << label->text << "\" does not fit " << path;
      for (char32_t c : Engine::DecodeUtf8(label->text))
        EXPECT_TRUE(c == U'\n' || font.HasGlyph(c))
            << where << ": no font draws U+" << std::hex << static_cast<std::uint32_t>(c) << " of \"" << label->text << "\"";
    }
    return shown;
  }

  std::unique_ptr<Engine::TestAdvertisement> ad_;
};

TEST_F(ScreenTexts, EveryScreenTextIsInEveryCatalogueAndFitsItsBox) {
  const std::vector<std::string> languages = world().Service<Engine::Localization>().Languages();
  ASSERT_NE(std::find(languages.begin(), languages.end(), "ko"), languages.end()) << "no Korean catalogue was built";
  for (const std::string& language : languages) {
    std::set<std::string> shown;
    std::set<std::string> catalogue;
    bool first = true;
    NextWorld();
    StartAt();  // for the ball count
    std::vector<Screen> screens = EveryScreen();
    for (Screen& s : MoreScreens()) screens.push_back(std::move(s));
    for (const Screen& s : screens) {
      const std::string where = language + " " + s.name;
      SCOPED_TRACE(where);
      ad_.reset();
      NextWorld();
      StartAt();
      auto& words = world().Service<Engine::Localization>();
      ASSERT_TRUE(words.SetLanguage(language));
      if (first && language != Engine::Localization::kSourceLanguage) {
        const auto file = words.localeDir / language / "LC_MESSAGES" / "baltrix.mo";
        const Engine::Catalogue loaded = Engine::Catalogue::Load(file);
        for (const auto& [msgid, text] : loaded.entries()) catalogue.insert(msgid);
      }
      first = false;
      Steps(5);
      s.open();
      Steps(30);
      shown.merge(CheckShownTexts(where));
      for (const std::string& msgid : words.missing()) ADD_FAILURE() << where << ": the catalogue lacks \"" << msgid << "\"";
    }
    // Every text of the catalogue was laid out in a box somewhere (so none goes untested), but
    // the desktop notifications' title.
    for (const std::string& msgid : catalogue)
      EXPECT_TRUE(shown.count(msgid) || msgid == NorrikLab::NotificationManager::ProductName) << language << ": \"" << msgid << "\" was never on show";
  }
}

}  // namespace
}  // namespace Baltrix::testing
