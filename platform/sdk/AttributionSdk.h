#pragma once
// Install-attribution stand-in: a start with the account values and, when a conversion listener
// is given, one conversion-data callback (an organic install) delivered on the main thread before
// Start returns. Account values are checked for presence only; they are never written anywhere.
#include "platform/core/World.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class AttributionSdk : public WorldService {
 public:
  using ConversionListener = std::function<void(const std::string& conversionData)>;

  explicit AttributionSdk(World&) {}

  void Start(std::string_view devKey, std::string_view appId, bool debug, const ConversionListener& listener);
  bool started() const { return started_; }

  std::string conversionData = R"({"af_status":"Organic","is_first_launch":"true"})";

 private:
  bool started_ = false;
};

}  // namespace Engine
