/*
 * Decides from stored counters whether an interstitial is due. On waking, OnAccessGame builds the
 * preference keys, counts the access day, picks the schedule entry in force and refills the free
 * plays when a new day begins. After that each IsInterstitialAds call uses up one play and writes
 * the result back, so asking changes the state and must happen once per play.
 */
#include "services/pacing/NorrikInterstitialAdsController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/os/Clock.h"
#include "platform/prefs/PlayerPrefs.h"

#include <chrono>

BALTRIX_REGISTER_COMPONENT(NorrikInterstitialAdsController)

using Engine::Clock;
using Engine::PlayerPrefs;

namespace {
// The local calendar date of an ISO date-time text ("2026-12-23").
std::string DateOf(Engine::DateTime t) { return Clock::ToIso(t).substr(0, 10); }
}  // namespace

void NorrikInterstitialAdsController::AdsData::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, Day);
  BALTRIX_FIELD(v, FreeCnt);
  BALTRIX_FIELD(v, IntervalStage);
  BALTRIX_FIELD(v, IntervalTime);
}

void NorrikInterstitialAdsController::Awake() {
  MonoSingletonDontDestory::Awake();
  // A duplicate keeps its hands off the counters of the registered one.
  if (Instance() == this) OnAccessGame();
}

void NorrikInterstitialAdsController::OnAccessGame() {
  if (DataList.empty()) {
    Engine::Debug::LogError("Invalid Interstitial Ads Controller Data!!");
    return;
  }
  PfKeyLastAdsViewDateTime = ProjectKey + "_view";
  PfKeyLastAccessDate = ProjectKey + "_last";
  PfKeyAccessDayCount = ProjectKey + "_days";
  PfKeyRemainPlayCountForAds = ProjectKey + "_remain";

  const Engine::DateTime now = Clock::Now();
  // The first run stores the present time, so that Time mode has a start to measure its first
  // interval from.
  if (!PlayerPrefs::HasKey(PfKeyLastAdsViewDateTime)) PlayerPrefs::SetString(PfKeyLastAdsViewDateTime, Clock::ToIso(now));
  const std::string today = DateOf(now);
  // Any other date counts as a new day, an earlier one too, and days without a start add nothing:
  // the count is of days played, not of days since installation.
  const bool newDay = PlayerPrefs::GetString(PfKeyLastAccessDate) != today;
  if (newDay) {
    PlayerPrefs::SetInt(PfKeyAccessDayCount, PlayerPrefs::GetInt(PfKeyAccessDayCount) + 1);
    PlayerPrefs::SetString(PfKeyLastAccessDate, today);
  }
  const std::int32_t days = PlayerPrefs::GetInt(PfKeyAccessDayCount);
  // There is no break, so the last match in list order wins: with Day values 1, 2, 5 and a count
  // of 3, the entry for Day 2 applies. The list must run in ascending Day order for this to pick
  // the highest one. If none matches, CurrData keeps its earlier value.
  for (const AdsData& data : DataList)
    if (data.Day <= days) CurrData = data;
  // A restart on the same day keeps the remaining count, so restarting does not bring the free
  // plays back.
  if (newDay || !PlayerPrefs::HasKey(PfKeyRemainPlayCountForAds)) PlayerPrefs::SetInt(PfKeyRemainPlayCountForAds, CurrData.FreeCnt);
  // The counters must survive a run that ends without a clean quit.
  PlayerPrefs::Save();
}

// A stored time that no longer reads back restarts the interval from now rather than showing an
// advertisement on the strength of a broken value.
bool NorrikInterstitialAdsController::TimeIntervalPassed() {
  const Engine::DateTime now = Clock::Now();
  const std::string stored = PlayerPrefs::GetString(PfKeyLastAdsViewDateTime);
  std::string why;
  const std::optional<Engine::DateTime> view = Clock::ParseIso(stored, &why);
  if (!view) {
    Engine::Debug::LogWarning("interstitial pacing: the last advertisement time does not read back (" + why +
                              "); counting from now");
    PlayerPrefs::SetString(PfKeyLastAdsViewDateTime, Clock::ToIso(now));
    return false;
  }
  // The interval must be exceeded, not just reached: with 60, exactly 60 seconds still answers no.
  // A clock set back gives a negative span and also answers no.
  if (std::chrono::duration<double>(now - *view).count() <= CurrData.IntervalTime) return false;
  // A yes restarts the interval, so this method cannot be called just to look.
  PlayerPrefs::SetString(PfKeyLastAdsViewDateTime, Clock::ToIso(now));
  return true;
}

bool NorrikInterstitialAdsController::IsInterstitialAds() {
  // Without a schedule no key was built: nothing is counted and nothing is due.
  if (PfKeyRemainPlayCountForAds.empty()) return false;
  if (AdsType != eAdsType::Stage && AdsType != eAdsType::Time) return false;
  // With FreeCnt 2 the first three questions give 1, 0 and -1; the first two are free and the
  // third is the first that can be due.
  const std::int32_t remain = PlayerPrefs::GetInt(PfKeyRemainPlayCountForAds) - 1;
  PlayerPrefs::SetInt(PfKeyRemainPlayCountForAds, remain);
  bool due = false;
  if (AdsType == eAdsType::Stage) {
    if (remain < 0) {
      // IntervalStage 3 stores 2, so the next questions give 1, 0 and -1 and every third one is
      // due. Both 0 and 1 make each question due.
      PlayerPrefs::SetInt(PfKeyRemainPlayCountForAds, CurrData.IntervalStage - 1);
      due = true;
    }
  } else {
    // The count is not refilled here and stays below zero for the rest of the day, leaving only
    // the interval to decide. While free plays remain, the short circuit leaves the stored time
    // alone.
    due = remain < 0 && TimeIntervalPassed();
  }
  PlayerPrefs::Save();
  return due;
}

void NorrikInterstitialAdsController::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, ProjectKey);
  BALTRIX_FIELD(v, AdsType);
  BALTRIX_FIELD(v, DataList);
  BALTRIX_FIELD(v, CurrData);
  BALTRIX_FIELD(v, PfKeyLastAdsViewDateTime);
  BALTRIX_FIELD(v, PfKeyLastAccessDate);
  BALTRIX_FIELD(v, PfKeyAccessDayCount);
  BALTRIX_FIELD(v, PfKeyRemainPlayCountForAds);
}

void NorrikInterstitialAdsController::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "IsInterstitialAds", &NorrikInterstitialAdsController::IsInterstitialAds);
}
