#pragma once
// Where the authoring tool reads a spreadsheet from (with an API key, or through the version-4
// interface with service credentials). Nothing in the game reads these.
#include "platform/core/Fields.h"

#include <string>

namespace NorrikLab {

struct DataAssetGoogleSheetInfo {
  std::string sheetID;
  std::string sheetApiKey;

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, sheetID);
    BALTRIX_FIELD(v, sheetApiKey);
  }
};

struct DataAssetGoogleSheetInfoV4 {
  // Path of the credentials file (a text asset kept outside the repository), not the secret itself.
  std::string credentialsJson;
  std::string applicationName = "Game G Sheet";
  std::string sheetID;

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, credentialsJson);
    BALTRIX_FIELD(v, applicationName);
    BALTRIX_FIELD(v, sheetID);
  }
};

}  // namespace NorrikLab
