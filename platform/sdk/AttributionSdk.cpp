/*
 * Reports a start as an analytics event that says which values were given, then answers the
 * listener on the calling thread.
 */
#include "platform/sdk/AttributionSdk.h"

#include "platform/sdk/AnalyticsSink.h"

namespace Engine {

void AttributionSdk::Start(std::string_view devKey, std::string_view appId, bool debug,
                           const ConversionListener& listener) {
  // Set first, so a listener that asks started() gets true.
  started_ = true;
  AnalyticsSink::Send("attribution", "start",
                      {{"debug", debug ? "true" : "false"},
                       {"dev_key_set", devKey.empty() ? "false" : "true"},
                       {"app_id_set", appId.empty() ? "false" : "true"},
                       {"conversion_listener", listener ? "true" : "false"}});
  if (listener) listener(conversionData);
}

}  // namespace Engine
