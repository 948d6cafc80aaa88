#pragma once
// Asks the player to rate the game, after chosen stages or after some accumulated play time, at
// most MaxRequestCount times and never again once accepted. Its memory lives in the preference
// store under four keys derived from StoreURL. The popup is a scene panel whose buttons call
// OnClickReviewOk/No/Star; the controller shows and hides it and writes its text label.
#include "foundation/singleton/MonoSingletonDontDestory.h"
#include "platform/core/Fields.h"
#include "platform/os/Clock.h"
#include "platform/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

class NorrikRequestReviewController : public MonoSingletonDontDestory<NorrikRequestReviewController> {
  BALTRIX_COMPONENT(NorrikRequestReviewController)

 public:
  enum class eConditionType : std::int32_t { None = 0, Stage = 1, Time = 2 };

  struct ReqReviewData {
    std::string StrPopupText;
    eConditionType ConditionType = eConditionType::None;
    std::vector<std::int32_t> StageConditionList;
    float PlayTimeCondition = 0;  // minutes
    std::int32_t MaxRequestCount = 0;
    void Fields(Engine::FieldVisitor& v);
  };

  // Scene references; any may be empty.
  Engine::Ref<Engine::GameObject> GoReqReviewPopup;
  // Receives StrPopupText with its "\n" pairs turned into line breaks.
  Engine::Ref<Engine::Text> TxtPopup;
  std::vector<Engine::Ref<Engine::GameObject>> GoStarList;
  std::string PopupText() const;

  ReqReviewData Data;
  // The store page: StoreHost + "/store/apps/details?id=" + PackageName. Only https is opened.
  std::string StoreHost = "https://play.google.com";
  std::string PackageName = "com.norriklab.baltrix";

  std::function<void()> OnAcceptRequest;  // not a field: a callback set in code
  bool IsReserveReviewCallback = false;
  Engine::DateTime LastAccessTime{};  // not a field: read from the preferences at start
  // not a field: preference keys made from the store address at start
  std::string PfKeyAcceptReview, PfKeyReviewRequestCount, PfKeyReqReviewStage, PfKeyReviewPlayTime;

  std::string StoreURL() const;
  std::string ProjectKey() const { return "ReqReviewKey_" + StoreURL(); }
  bool IsAcceptReviewAlready() const;
  bool IsRequestEnough() const;

  bool IsRequestReview(std::int32_t stageIdx, std::function<void()> callbackAccept);
  void OnClickReviewOk();
  void OnClickReviewNo();
  void OnClickStar(std::int32_t starIdx);
  float GetPlayTimeTotalMinutes() const;

  void Awake() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  void ShowPopup();
  void HidePopup();
  bool CountsPlayTime() const;
  void AddPlayTime();
  void BackInForeground();
  // True while the game is in front: time away is never play time.
  bool inForeground_ = true;
};

BALTRIX_ENUM(NorrikRequestReviewController::eConditionType, {0, "None"}, {1, "Stage"}, {2, "Time"})
