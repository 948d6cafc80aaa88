#pragma once
// A small stage-like table for the table tests: source record, element record, manager, assets
// (in a namespace of their own: the game's stage table has these names).
#include "foundation/table/AbstractDataManager.h"
#include "foundation/table/DataAsset.h"
#include "platform/core/Fields.h"

#include <string>

namespace Baltrix::testing {

struct Table_StageJson {
  int INDEX = 0;
  std::string NAME;
  float SPEED = 0;
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, INDEX);
    BALTRIX_FIELD(v, NAME);
    BALTRIX_FIELD(v, SPEED);
  }
};

struct Table_Stage : NorrikLab::IAbstractData<Table_StageJson, int> {
  int INDEX = 0;
  std::string NAME;
  float SPEED = 0;
  void Initialization(const Table_StageJson& source) override {
    INDEX = source.INDEX;
    NAME = source.NAME;
    SPEED = source.SPEED;
  }
  int GetDataID() const override { return INDEX; }
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, INDEX);
    BALTRIX_FIELD(v, NAME);
    BALTRIX_FIELD(v, SPEED);
  }
};

class Table_StageManager : public NorrikLab::AbstractDataManager<Table_StageManager, Table_StageJson, Table_Stage, int> {
  BALTRIX_COMPONENT_NS(Baltrix, Table_StageManager)
};

class Table_StageAsset : public NorrikLab::DataAsset<Table_StageJson> {};

// A record keyed by text, for the asset that indexes its own records.
struct NamedStage : NorrikLab::IAbstractData<NamedStage, std::string> {
  std::string NAME;
  int INDEX = 0;
  void Initialization(const NamedStage& source) override { *this = source; }
  std::string GetDataID() const override { return NAME; }
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, NAME);
    BALTRIX_FIELD(v, INDEX);
  }
};

class NamedStageAsset : public NorrikLab::DataAsset<NamedStage, NamedStage, std::string> {};

}  // namespace Baltrix::testing
