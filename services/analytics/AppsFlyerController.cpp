/*
 * Starts the attribution SDK from the game's settings and turns login, level and purchase events
 * into named events with text values. These all leave through TrackingEvent, which hands them to
 * the analytics sink. In the other direction, conversion and app-open answers are logged, and the
 * successful ones are also parsed.
 */
#include "services/analytics/AppsFlyerController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/sdk/AttributionSdk.h"
#include "services/analytics/EventText.h"
#include "services/settings/GameSetting.h"

#include <nlohmann/json.hpp>

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(AppsFlyerController)

namespace {
// The SDK's own logger: one line, a fixed message and the received text.
void AFLog(std::string_view message, const std::string& detail) {
  Engine::Debug::Log("AppsFlyer: " + std::string(message) + " " + detail);
}

// Attribution data is parsed as the SDK hands it over; nothing in the game reads it.
std::map<std::string, std::string> ParseAttribution(const std::string& text) {
  std::map<std::string, std::string> out;
  // The false argument turns exceptions off: malformed text gives a discarded value, which is not
  // an object, so the result is an empty map.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return out;
  // Strings are stored without their quotes, other values as JSON text: {"a":"x","b":5} gives a =
  // x and b = 5.
  for (const auto& [key, value] : doc.items()) out[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return out;
}
}  // namespace

void AppsFlyerController::Initialize(const GameSetting& gameSetting) {
  // Stands in when the settings have no SharedInfo, so Start is still called, with default values.
  // It is a named local because info refers to it until the end of the method.
  const GameSettingSharedInfo empty;
  const GameSettingSharedInfo& info = gameSetting.SharedInfo ? *gameSetting.SharedInfo : empty;
  Engine::AttributionSdk::ConversionListener listener;
  // With GetConversionData off the listener stays empty and onConversionDataSuccess is not hooked
  // up.
  if (GetConversionData) listener = [this](const std::string& data) { onConversionDataSuccess(data); };
  Engine::World& world = gameObject().world();
  world.Service<Engine::AttributionSdk>().Start(info.appsFlyerDevKey, info.itunesAppID, IsDebug, listener);
}

void AppsFlyerController::LoginEvent() { TrackingEvent("af_login", {}); }

void AppsFlyerController::LevelEvent(std::int32_t level, std::int32_t userScore) {
  // Level 3 with a score of 1200 is sent as af_level "3" and af_score "1200".
  TrackingEvent("af_level_achieved", {{"af_level", std::to_string(level)}, {"af_score", std::to_string(userScore)}});
}

void AppsFlyerController::PurchaseEvent(float revenue, float price, const std::string& currency,
                                        const std::string& content_id, std::int32_t quantity,
                                        const std::string& content_type, const std::string& order_id,
                                        const std::string& receipt_id) {
  // The map holds text only, so the amounts go through FloatText and the quantity through
  // to_string.
  std::map<std::string, std::string> values = {{"af_revenue", FloatText(revenue)},
                                               {"af_price", FloatText(price)},
                                               {"af_currency", currency},
                                               {"af_content_id", content_id},
                                               {"af_quantity", std::to_string(quantity)}};
  // The last three values are optional: an empty one is left out instead of being sent as empty
  // text, so a purchase carries five to eight values.
  if (!content_type.empty()) values["af_content_type"] = content_type;
  if (!order_id.empty()) values["af_order_id"] = order_id;
  if (!receipt_id.empty()) values["af_receipt_id"] = receipt_id;
  TrackingEvent("af_purchase", values);
}

void AppsFlyerController::TrackingEvent(const std::string& key, const std::map<std::string, std::string>& eventValues) {
  Engine::AnalyticsSink::Send("attribution", key, eventValues);
}

void AppsFlyerController::onConversionDataSuccess(const std::string& conversionData) {
  // Logged before parsing, so that text which is not valid JSON still shows up in the log.
  AFLog("didReceiveConversionData", conversionData);
  ParseAttribution(conversionData);
}

void AppsFlyerController::onConversionDataFail(const std::string& error) {
  AFLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerController::onAppOpenAttribution(const std::string& attributionData) {
  AFLog("onAppOpenAttribution", attributionData);
  ParseAttribution(attributionData);
}

void AppsFlyerController::onAppOpenAttributionFailure(const std::string& error) {
  AFLog("onAppOpenAttributionFailure", error);
}

// Both switches are read in Initialize; changing them afterwards has no effect until it is called
// again.
void AppsFlyerController::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, IsDebug);
  BALTRIX_FIELD(v, GetConversionData);
}

}  // namespace NorrikLab
