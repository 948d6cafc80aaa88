// The ending routine: just over one second of game time, then the result; the interstitial
// pacing is asked only after a win, and an interstitial that is not ready leads straight on.
#include "GameScene.h"

namespace Baltrix::testing {
namespace {

// A pacing rule with a fixed answer that counts how often it was asked.
class FixedPacing : public NorrikInterstitialAdsController {
 public:
  bool IsInterstitialAds() override {
    ++asked;
    return answer;
  }
  bool answer = false;
  int asked = 0;
};

// A binary fraction under the frame-time cap, so that exactly 1.0 s can be accumulated.
constexpr float EndFrame = 1.0f / 32.0f;

class RoundEnd : public GameScene {
 protected:
  RoundEnd() {
    Start();
    pacing = &world().CreateGameObject("Pacing").AddComponent<FixedPacing>();
    game().OnGameStartSetting();
    world().Step(EndFrame);
  }
  bool FinishShown() { return ball().Effect_Finish->gameObject().activeSelf(); }
  void EndFrames(int n) {
    for (int i = 0; i < n; ++i) world().Step(EndFrame);
  }
  FixedPacing* pacing = nullptr;
};

TEST_F(RoundEnd, TheResultWaitsJustOverOneSecondAndOnlyAWinAsksThePacing) {
  struct Case {
    bool victory;
    bool due;
    int asked;
    ADTYPE adtype;  // InterstitialVidio when an interstitial was requested
  };
  const Case cases[] = {
      {false, true, 0, ADTYPE::RewardedVidio},
      {true, false, 1, ADTYPE::RewardedVidio},
      {true, true, 1, ADTYPE::InterstitialVidio},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.victory ? "won" : "lost") + (c.due ? ", interstitial due" : ""));
    pacing->answer = c.due;
    pacing->asked = 0;
    game().adtype = ADTYPE::RewardedVidio;
    ball().Effect_Finish->gameObject().SetActive(true);
    game().IsVictory = c.victory;
    game().OnGameEnd();
    // A frame's time at the call, then one per frame: 1.0 s exactly after 32 waits one more.
    EndFrames(32);
    EXPECT_TRUE(FinishShown()) << "1.0 s accumulated";
    EXPECT_EQ(pacing->asked, 0);
    EndFrames(1);
    EXPECT_FALSE(FinishShown()) << "1.03 s accumulated";
    EXPECT_EQ(pacing->asked, c.asked);
    EXPECT_EQ(game().adtype, c.adtype);
    EXPECT_FALSE(game().AD_CALLBACK_SUCCESS) << "an interstitial that is not ready completes at once";
    EXPECT_FALSE(game().AD_CALLBACK_FAIL);
    EndFrames(40);
    EXPECT_EQ(pacing->asked, c.asked) << "asked once per round";
  }
}

TEST_F(RoundEnd, ANewEndRestartsTheWait) {
  game().IsVictory = false;
  game().OnGameEnd();
  EndFrames(20);
  ball().Effect_Finish->gameObject().SetActive(true);
  game().OnGameEnd();
  EndFrames(32);
  EXPECT_TRUE(FinishShown()) << "the first routine was stopped";
  EndFrames(1);
  EXPECT_FALSE(FinishShown());
}

}  // namespace
}  // namespace Baltrix::testing
