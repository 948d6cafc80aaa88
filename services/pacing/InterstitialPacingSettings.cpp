/*
 * Reads the interstitial schedule from a JSON file, checks it strictly, and hands it to a newly
 * made controller. Load goes from the outer keys to each list entry and stops at the first problem
 * by throwing through Fail, so a caller gets either a complete schedule or an exception.
 * AddController then copies the schedule into a controller that is still asleep and wakes it last.
 */
#include "services/pacing/InterstitialPacingSettings.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace {

using nlohmann::json;
using Controller = NorrikInterstitialAdsController;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& where, const std::string& why) {
  throw std::runtime_error(file.string() + (where.empty() ? "" : ": " + where) + ": " + why);
}

// The keys of `object` must be exactly `keys`.
void ExpectKeys(const std::filesystem::path& file, const std::string& where, const json& object,
                std::initializer_list<const char*> keys) {
  if (!object.is_object()) Fail(file, where, "must be a JSON object");
  // Missing keys are looked for first, so a misspelt "FreeCnt" is reported as missing FreeCnt, not
  // as an unknown key.
  for (const char* key : keys)
    if (!object.contains(key)) Fail(file, where.empty() ? key : where + "." + key, "is missing");
  for (const auto& [key, value] : object.items())
    if (std::find_if(keys.begin(), keys.end(), [&key = key](const char* k) { return key == k; }) == keys.end())
      Fail(file, where.empty() ? key : where + "." + key, "is not a setting");
}

// The range is checked in 64 bits before the cast, so 3000000000 is refused instead of wrapping to
// a negative count. A value written as 3.0 is a floating-point number to the parser and is refused
// too.
std::int32_t Count(const std::filesystem::path& file, const std::string& where, const json& value) {
  if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
      value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max())
    Fail(file, where, "must be a whole number from 0");
  return static_cast<std::int32_t>(value.get<std::int64_t>());
}

}  // namespace

InterstitialPacingSettings InterstitialPacingSettings::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) Fail(file, "", "cannot be read");
  // With exceptions turned off, a syntax error comes back as a discarded value, which lets the
  // next line report it with the file's name.
  const json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) Fail(file, "", "is not valid JSON");
  // Must come before the lookups below: operator[] on a const json object requires that the key
  // exists.
  ExpectKeys(file, "", doc, {"ProjectKey", "AdsType", "DataList"});

  InterstitialPacingSettings settings;
  if (!doc["ProjectKey"].is_string() || doc["ProjectKey"].get<std::string>().empty())
    Fail(file, "ProjectKey", "must be a non-empty text");
  settings.ProjectKey = doc["ProjectKey"].get<std::string>();
  const json& type = doc["AdsType"];
  if (type == "Stage")
    settings.AdsType = Controller::eAdsType::Stage;
  else if (type == "Time")
    settings.AdsType = Controller::eAdsType::Time;
  else
    Fail(file, "AdsType", "must be \"Stage\" or \"Time\"");

  const json& list = doc["DataList"];
  if (!list.is_array() || list.empty()) Fail(file, "DataList", "must be a list of at least one entry");
  // Entries keep the order of the file and are not sorted; the controller takes the last one that
  // matches, so that order matters.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string at = "DataList[" + std::to_string(i) + "]";
    const json& entry = list[i];
    ExpectKeys(file, at, entry, {"Day", "FreeCnt", "IntervalStage", "IntervalTime"});
    Controller::AdsData data;
    data.Day = Count(file, at + ".Day", entry["Day"]);
    data.FreeCnt = Count(file, at + ".FreeCnt", entry["FreeCnt"]);
    data.IntervalStage = Count(file, at + ".IntervalStage", entry["IntervalStage"]);
    if (!entry["IntervalTime"].is_number() || entry["IntervalTime"].get<double>() < 0)
      Fail(file, at + ".IntervalTime", "must be a number of seconds from 0");
    data.IntervalTime = entry["IntervalTime"].get<float>();
    settings.DataList.push_back(data);
  }
  return settings;
}

NorrikInterstitialAdsController& InterstitialPacingSettings::AddController(Engine::World& world) const {
  Engine::GameObject& object = world.CreateGameObject("NorrikInterstitialAdsController");
  object.SetActive(false);  // it wakes, and reads its counters, once the schedule is set
  auto& controller = object.AddComponent<NorrikInterstitialAdsController>();
  controller.ProjectKey = ProjectKey;
  controller.AdsType = AdsType;
  controller.DataList = DataList;
  // Waking runs OnAccessGame, which builds its keys from ProjectKey and picks an entry from
  // DataList; values assigned after this line would come too late for that.
  object.SetActive(true);
  return controller;
}
