// The review popup: chosen stages asked once each, play time counted only while the game is in
// front, the cap on showings, acceptance for good with the store page and the reserved callback.
#include "tests/services/ServiceTestWorld.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/review/NorrikRequestReviewController.h"

using Engine::PlayerPrefs;
using Mode = NorrikRequestReviewController::eConditionType;

namespace {

// Runs the review controller against a popup object, with time moved by hand, and checks the
// popup, the stored preferences and the opened links. Make wires up a controller, Ask plays one
// request through to a "no", and Away plays a trip to the background and back. What was asked, how
// often and for how long lives in PlayerPrefs, so tests that loop over cases wipe the preferences
// and reset the controller before each Make.
class ReviewRequestTest : public ServiceTestWorld {
 protected:
  ReviewRequestTest() { NorrikRequestReviewController::ResetForTests(); }
  ~ReviewRequestTest() override { NorrikRequestReviewController::ResetForTests(); }

  // Both conditions are filled in whatever the mode, so a test picks between listed stages and ten
  // minutes of play through the mode alone.
  NorrikRequestReviewController& Make(Mode mode, std::int32_t maxCount) {
    Engine::GameObject& go = world.CreateGameObject("Review");
    popup = &world.CreateGameObject("Popup");
    popup->SetActive(false);  // set before creation in the scene, hidden by it
    auto& review = go.AddComponent<NorrikRequestReviewController>();
    review.GoReqReviewPopup = popup;
    review.Data.ConditionType = mode;
    review.Data.StageConditionList = {3, 7, 13};
    review.Data.PlayTimeCondition = 10;
    review.Data.MaxRequestCount = maxCount;
    return review;
  }
  // Answers "no" even when nothing was shown, so the popup is hidden again before the next
  // request. Otherwise a refused request after a showing would find the popup still active and
  // fail the comparison.
  bool Ask(NorrikRequestReviewController& review, std::int32_t stage) {
    const bool shown = review.IsRequestReview(stage, [this] { ++accepted; });
    EXPECT_EQ(shown, popup->activeSelf());
    review.OnClickReviewNo();
    return shown;
  }
  // Sends both the focus and the pause message at each end, as two signals for one absence, with
  // the clock moving in between.
  void Away(double minutes) {
    world.SendApplicationFocus(false);
    world.SendApplicationPause(true);
    AdvanceMinutes(minutes);
    world.SendApplicationPause(false);
    world.SendApplicationFocus(true);
  }

  Engine::GameObject* popup = nullptr;
  // Counts runs of the callback handed to IsRequestReview.
  int accepted = 0;
};

TEST_F(ReviewRequestTest, StageModeAsksOncePerListedStageMatchingWholeEntries) {
  struct Case {
    const char* storedBefore;
    std::int32_t stage;
    bool shown;
    const char* storedAfter;
  };
  // Stored stages each end in a comma. The text "3," also occurs inside "13,", so the fourth case
  // fails if the lookup is a plain substring search: stage 3 must still be asked and the result is
  // "13,3,". Stage 5 is not in the list, so it leaves the store untouched.
  const Case cases[] = {
      {"", 3, true, "3,"},          {"3,", 3, false, "3,"},      {"", 5, false, ""},
      {"13,", 3, true, "13,3,"},    {"3,", 13, true, "3,13,"},  {"3,7,", 7, false, "3,7,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.storedBefore) + " then stage " + std::to_string(c.stage));
    PlayerPrefs::DeleteAll();
    NorrikRequestReviewController::ResetForTests();
    auto& review = Make(Mode::Stage, 10);
    // Written after Make because the key is a member of the controller; the stored list therefore
    // has to be read when the request comes, not at creation.
    if (*c.storedBefore) PlayerPrefs::SetString(review.PfKeyReqReviewStage, c.storedBefore);
    EXPECT_EQ(Ask(review, c.stage), c.shown);
    EXPECT_EQ(PlayerPrefs::GetString(review.PfKeyReqReviewStage), c.storedAfter);
    EXPECT_EQ(PlayerPrefs::GetInt(review.PfKeyReviewRequestCount, 0), c.shown ? 1 : 0);
  }
}

TEST_F(ReviewRequestTest, TheCapCountsEveryShowingAnsweredOrNot) {
  struct Case {
    Mode mode;
    std::int32_t maxCount;
    int shownOfThreeChances;
  };
  for (const Case& c : {Case{Mode::Stage, 0, 0}, Case{Mode::Stage, 1, 1}, Case{Mode::Stage, 2, 2},
                        Case{Mode::Time, 0, 0}, Case{Mode::Time, 1, 1}, Case{Mode::None, 5, 0}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " cap " + std::to_string(c.maxCount));
    PlayerPrefs::DeleteAll();
    NorrikRequestReviewController::ResetForTests();
    auto& review = Make(c.mode, c.maxCount);
    int shown = 0;
    for (std::int32_t stage : {3, 7, 13}) {
      // Ten minutes before each request meet the time condition anew, so in Time mode the cap
      // alone limits the showings: a cap of 1 gives one in three chances.
      AdvanceMinutes(10);
      shown += Ask(review, stage);
    }
    EXPECT_EQ(shown, c.shownOfThreeChances);
  }
}

TEST_F(ReviewRequestTest, PlayTimeCountsOnlyWhileInFrontAndRestartsAfterAShowing) {
  auto& review = Make(Mode::Time, 10);
  AdvanceMinutes(6);
  Away(120);  // focus loss and pause together count the six minutes once; time away is not play
  AdvanceMinutes(3.5);
  // 6 + 3.5 = 9.5. Counting the departure twice would give 15.5, and counting the absence would
  // add 120.
  EXPECT_NEAR(review.GetPlayTimeTotalMinutes(), 9.5, 1e-3);
  EXPECT_FALSE(Ask(review, 1));
  AdvanceMinutes(0.5);
  EXPECT_TRUE(Ask(review, 1)) << "ten minutes exactly are enough";
  // The showing sets the stored time back to zero, so the request right after it is refused, and
  // the four minutes that follow are all that quitting stores.
  EXPECT_EQ(PlayerPrefs::GetFloat(review.PfKeyReviewPlayTime), 0.0f);
  EXPECT_FALSE(Ask(review, 1));
  AdvanceMinutes(4);
  world.SendApplicationQuit();
  EXPECT_NEAR(PlayerPrefs::GetFloat(review.PfKeyReviewPlayTime), 4.0f, 1e-3) << "kept at quit";
}

TEST_F(ReviewRequestTest, OkAcceptsForGoodOpensTheStoreAndRunsTheCallbackOnReturn) {
  auto& review = Make(Mode::Time, 5);
  AdvanceMinutes(10);
  ASSERT_TRUE(review.IsRequestReview(1, [this] { ++accepted; }));
  review.OnClickReviewOk();
  EXPECT_FALSE(popup->activeSelf());
  const auto& opened = world.Service<Engine::UrlOpener>().opened;
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=com.norriklab.baltrix");
  // The key contains the store address, so acceptance is recorded per store page.
  EXPECT_EQ(review.PfKeyAcceptReview, "acceptreviewReqReviewKey_" + opened[0]);
  // Pressing OK keeps the callback back; it runs when the game returns to the front.
  EXPECT_EQ(accepted, 0);
  Away(1);
  EXPECT_EQ(accepted, 1);
  Away(1);
  EXPECT_EQ(accepted, 1) << "runs once";

  // Sixty minutes exceed the five-showing setup's ten-minute condition and one showing is below
  // the cap, so acceptance is what causes the refusal.
  AdvanceMinutes(60);
  EXPECT_FALSE(review.IsRequestReview(1, nullptr));
  const float stored = PlayerPrefs::GetFloat(review.PfKeyReviewPlayTime);
  Away(1);
  EXPECT_EQ(PlayerPrefs::GetFloat(review.PfKeyReviewPlayTime), stored) << "no play time after acceptance";
}

TEST_F(ReviewRequestTest, OnlyAnHttpsStorePageIsOpened) {
  auto& review = Make(Mode::Stage, 5);
  review.StoreHost = "http://play.google.com";
  // No request precedes this press: the address check is tested on its own.
  review.OnClickReviewOk();
  EXPECT_TRUE(world.Service<Engine::UrlOpener>().opened.empty());
  EXPECT_TRUE(log.Contains("The store page is not an https link; it was not opened", Engine::LogLevel::Warning));
}

TEST_F(ReviewRequestTest, StarsLightUpToThePressedOneAndTheTextBreaksLines) {
  auto& review = Make(Mode::Stage, 5);
  review.OnClickStar(2);  // no stars: nothing to do
  std::vector<Engine::GameObject*> stars;
  for (int i = 0; i < 5; ++i) {
    stars.push_back(&world.CreateGameObject("Star" + std::to_string(i)));
    review.GoStarList.emplace_back(stars.back());
  }
  // The list entry goes, but the object stays in stars, which is why the loop below passes over
  // index 1.
  review.GoStarList[1] = nullptr;  // a missing star is skipped
  struct Case {
    std::int32_t pressed;
    bool shown[5];
  };
  // All cases use the same stars, so a press must also put out the ones above it: after 4 lights
  // every star, 0 has to leave just the first lit.
  const Case cases[] = {{2, {true, true, true, false, false}}, {4, {true, true, true, true, true}},
                        {0, {true, false, false, false, false}}, {-1, {false, false, false, false, false}}};
  for (const Case& c : cases) {
    review.OnClickStar(c.pressed);
    for (int i = 0; i < 5; ++i) {
      if (i == 1) continue;
      EXPECT_EQ(stars[i]->activeSelf(), c.shown[i]) << "pressed " << c.pressed << ", star " << i;
    }
  }
}

TEST_F(ReviewRequestTest, TheLabelGetsTheTextWithLineBreaksWhenTheSceneCreatesIt) {
  // As the scene loads it: fields set first, the creation step when the object becomes active.
  Engine::GameObject& go = world.CreateGameObject("Review");
  // Inactive before the component is added, so the creation step waits until the label and text
  // are set.
  go.SetActive(false);
  auto& review = go.AddComponent<NorrikRequestReviewController>();
  Engine::GameObject& label = world.CreateGameObject("Label");
  review.TxtPopup = &label.AddComponent<Engine::Text>();
  // In the source, "\\n" is a backslash followed by the letter n, two characters; the creation
  // step turns each pair into one real line break.
  review.Data.StrPopupText = "재미있게 즐기셨나요?\\n별점을 남겨 주세요.\\n";
  go.SetActive(true);
  EXPECT_EQ(review.TxtPopup->text, "재미있게 즐기셨나요?\n별점을 남겨 주세요.\n");
}

}  // namespace
