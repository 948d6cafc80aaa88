/*
 * Decides when to show the rating popup and remembers the outcome in the preference store.
 * IsRequestReview checks acceptance and the cap, then the stage or time condition, and shows the
 * popup. OK records acceptance and opens the store page, but the caller's callback waits until the
 * game is next reported in front. Focus, pause and quit events share one foreground flag, which
 * splits play time into intervals that are added to the stored total. Awake must run first, since
 * it builds the preference keys.
 */
#include "services/review/NorrikRequestReviewController.h"

#include "foundation/utility/GameUtility.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/os/UrlOpener.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

BALTRIX_REGISTER_COMPONENT(NorrikRequestReviewController)

using Engine::PlayerPrefs;

namespace {

// Works byte by byte, so a space becomes %20 and a multi-byte UTF-8 character becomes several
// groups. The unsigned type matters: a negative char is not valid for isalnum and would print as
// more than two hex digits.
std::string PercentEncode(std::string_view text) {
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// Whether the comma-terminated list ("3,7,") holds this stage as one of its entries. A plain
// substring test would take stage 3 for asked once "13," is stored.
bool ListHoldsStage(std::string_view stored, std::int32_t stage) {
  // The comma ends the number and the check before it guards its start. For stage 3 in "13,3," the
  // first hit follows a "1" and is passed over; the second follows a comma and counts.
  const std::string token = std::to_string(stage) + ",";
  for (std::size_t at = stored.find(token); at != std::string_view::npos; at = stored.find(token, at + 1))
    if (at == 0 || stored[at - 1] == ',') return true;
  return false;
}

}  // namespace

void NorrikRequestReviewController::ReqReviewData::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, StrPopupText);
  BALTRIX_FIELD(v, ConditionType);
  BALTRIX_FIELD(v, StageConditionList);
  BALTRIX_FIELD(v, PlayTimeCondition);
  BALTRIX_FIELD(v, MaxRequestCount);
}

// The preference keys contain this address as well, so a changed host or package name starts with
// an empty memory: earlier acceptance and counts are no longer found.
std::string NorrikRequestReviewController::StoreURL() const {
  return StoreHost + "/store/apps/details?id=" + PercentEncode(PackageName);
}

std::string NorrikRequestReviewController::PopupText() const {
  // Copied rather than replaced in place (GCC 12's Release build warns about the replace).
  const std::string& source = Data.StrPopupText;
  std::string text;
  for (std::size_t i = 0; i < source.size(); ++i) {
    // Looks for a backslash followed by the letter n, two characters in the source text. At the
    // last character compare sees only one, so a lone backslash at the end is kept.
    const bool lineBreak = source.compare(i, 2, "\\n") == 0;
    text += lineBreak ? '\n' : source[i];
    i += lineBreak ? 1 : 0;
  }
  return text;
}

bool NorrikRequestReviewController::IsAcceptReviewAlready() const {
  return PlayerPrefs::HasKey(PfKeyAcceptReview) && PlayerPrefs::GetInt(PfKeyAcceptReview) == 1;
}

// Without a stored count nothing has been shown yet, which is enough only when the cap is zero or
// less.
bool NorrikRequestReviewController::IsRequestEnough() const {
  if (PlayerPrefs::HasKey(PfKeyReviewRequestCount))
    return PlayerPrefs::GetInt(PfKeyReviewRequestCount) >= Data.MaxRequestCount;
  return Data.MaxRequestCount <= 0;
}

void NorrikRequestReviewController::Awake() {
  MonoSingletonDontDestory::Awake();
  HidePopup();
  // The text is a catalogue text, shown in the player's language.
  if (TxtPopup) TxtPopup->SetMessage({PopupText(), {}});
  LastAccessTime = Engine::Clock::Now();
  // The keys are made once, here, so StoreHost and PackageName must have their final values before
  // the component wakes.
  const std::string key = ProjectKey();
  PfKeyAcceptReview = "acceptreview" + key;
  PfKeyReviewRequestCount = "requestcount" + key;
  PfKeyReqReviewStage = "stagecondition" + key;
  PfKeyReviewPlayTime = "reviewplaytime" + key;
  if (!PlayerPrefs::HasKey(PfKeyReviewPlayTime)) PlayerPrefs::SetFloat(PfKeyReviewPlayTime, 0);
}

// The showing is counted even when no panel is assigned. Saving is left to IsRequestReview.
void NorrikRequestReviewController::ShowPopup() {
  if (GoReqReviewPopup) GoReqReviewPopup->SetActive(true);
  PlayerPrefs::SetInt(PfKeyReviewRequestCount, PlayerPrefs::GetInt(PfKeyReviewRequestCount, 0) + 1);
}

void NorrikRequestReviewController::HidePopup() {
  if (GoReqReviewPopup) GoReqReviewPopup->SetActive(false);
}

// Returns true only if the popup was shown by this call. The callback is stored before the
// condition is checked, so it replaces an earlier one even when the answer is false; after
// acceptance or at the cap it is not stored at all. With condition None the answer is false.
bool NorrikRequestReviewController::IsRequestReview(std::int32_t stageIdx, std::function<void()> callbackAccept) {
  if (IsAcceptReviewAlready() || IsRequestEnough()) return false;
  OnAcceptRequest = std::move(callbackAccept);
  IsReserveReviewCallback = false;

  bool shown = false;
  if (Data.ConditionType == eConditionType::Time) {
    if (GetPlayTimeTotalMinutes() >= Data.PlayTimeCondition) {
      ShowPopup();
      // The total is the stored minutes plus the time since LastAccessTime, so both must be reset
      // for the next request to start from zero.
      LastAccessTime = Engine::Clock::Now();
      PlayerPrefs::SetFloat(PfKeyReviewPlayTime, 0);
      shown = true;
    }
  } else if (Data.ConditionType == eConditionType::Stage) {
    const auto& list = Data.StageConditionList;
    if (std::find(list.begin(), list.end(), stageIdx) != list.end()) {
      if (!PlayerPrefs::HasKey(PfKeyReqReviewStage)) PlayerPrefs::SetString(PfKeyReqReviewStage, "");
      const std::string stored = PlayerPrefs::GetString(PfKeyReqReviewStage);
      if (!ListHoldsStage(stored, stageIdx)) {
        ShowPopup();
        // Each listed stage asks once: after stage 7, a stored "3," becomes "3,7,".
        PlayerPrefs::SetString(PfKeyReqReviewStage, stored + std::to_string(stageIdx) + ",");
        shown = true;
      }
    }
  }
  // A showing counts against the cap even if the game is killed before its next save.
  if (shown) PlayerPrefs::Save();
  return shown;
}

void NorrikRequestReviewController::OnClickReviewOk() {
  HidePopup();
  // Acceptance is saved before the link is checked or opened, so it holds even if the game does
  // not come back from the store page.
  PlayerPrefs::SetInt(PfKeyAcceptReview, 1);
  PlayerPrefs::Save();
  IsReserveReviewCallback = true;
  const std::string url = StoreURL();
  // Searching backwards from position 0 can only match at the start, which makes this a prefix
  // test.
  if (url.rfind("https://", 0) != 0) {
    Engine::Debug::LogWarning("The store page is not an https link; it was not opened");
    return;
  }
  Engine::UrlOpener::OpenURL(url);
}

// Only the popup closes: the showing has already been counted, and a later stage or time condition
// may ask again until the cap.
void NorrikRequestReviewController::OnClickReviewNo() {
  HidePopup();
  IsReserveReviewCallback = false;
}

void NorrikRequestReviewController::OnClickStar(std::int32_t starIdx) {
  if (GameUtility::OutOfRange(0, &GoStarList)) return;
  // Indexes start at 0: starIdx 2 lights the first three stars and -1 turns them all off. The
  // index is cast to signed because -1 would otherwise compare as a huge number.
  for (std::size_t i = 0; i < GoStarList.size(); ++i)
    if (GoStarList[i]) GoStarList[i]->SetActive(starIdx >= static_cast<std::int32_t>(i));
}

// In front, the running interval is added to the stored minutes: 4 stored and 90 seconds running
// give 5.5. In the background the stored value stands alone.
float NorrikRequestReviewController::GetPlayTimeTotalMinutes() const {
  float total = PlayerPrefs::GetFloat(PfKeyReviewPlayTime, 0);
  if (inForeground_) {
    const auto since = Engine::Clock::Now() - LastAccessTime;
    total += static_cast<float>(std::chrono::duration<double, std::ratio<60>>(since).count());
  }
  return total;
}

// Once the player has accepted or the cap is reached, the total can no longer lead to a request,
// so it is not kept up.
bool NorrikRequestReviewController::CountsPlayTime() const {
  return Data.ConditionType == eConditionType::Time && !IsAcceptReviewAlready() && !IsRequestEnough();
}

// Losing focus and pausing come together when the game goes to the background, and quitting may
// follow: the interval is counted once, by the first of them.
void NorrikRequestReviewController::AddPlayTime() {
  if (!inForeground_) return;
  if (CountsPlayTime()) {
    // The getter already includes the stored minutes, so its result replaces them. It has to run
    // before inForeground_ is cleared, or the interval that just ended would be left out.
    PlayerPrefs::SetFloat(PfKeyReviewPlayTime, GetPlayTimeTotalMinutes());
    PlayerPrefs::Save();
  }
  inForeground_ = false;
}

void NorrikRequestReviewController::BackInForeground() {
  // The new interval starts now, which keeps the time spent away out of the total.
  if (CountsPlayTime()) LastAccessTime = Engine::Clock::Now();
  inForeground_ = true;
  if (IsReserveReviewCallback) {
    IsReserveReviewCallback = false;
    // The flag and the callback are cleared before the call, so it runs once even if focus and
    // resume both arrive, and a callback that starts another request does not have its new
    // callback wiped afterwards.
    std::function<void()> callback = std::move(OnAcceptRequest);
    OnAcceptRequest = nullptr;
    if (callback) callback();
  }
}

void NorrikRequestReviewController::OnApplicationFocus(bool hasFocus) {
  if (hasFocus) BackInForeground();
  else AddPlayTime();
}

void NorrikRequestReviewController::OnApplicationPause(bool paused) {
  if (paused) AddPlayTime();
  else BackInForeground();
}

void NorrikRequestReviewController::OnApplicationQuit() {
  MonoSingletonDontDestory::OnApplicationQuit();
  AddPlayTime();
}

// The preference keys and LastAccessTime are left out, as Awake sets them anew at each start.
void NorrikRequestReviewController::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, Data);
  BALTRIX_FIELD(v, GoReqReviewPopup);
  BALTRIX_FIELD(v, TxtPopup);
  BALTRIX_FIELD(v, GoStarList);
  BALTRIX_FIELD(v, StoreHost);
  BALTRIX_FIELD(v, PackageName);
  BALTRIX_FIELD(v, IsReserveReviewCallback);
}

void NorrikRequestReviewController::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnClickReviewOk", &NorrikRequestReviewController::OnClickReviewOk);
  Engine::Method(m, "OnClickReviewNo", &NorrikRequestReviewController::OnClickReviewNo);
  Engine::Method(m, "OnClickStar", &NorrikRequestReviewController::OnClickStar);
  Engine::Method(m, "GetPlayTimeTotalMinutes", &NorrikRequestReviewController::GetPlayTimeTotalMinutes);
}
