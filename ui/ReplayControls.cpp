#include "ui/ReplayControls.h"

#include "data/tables/TableManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

#include <string>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ReplayControls)

void ReplayControls::Show(std::int32_t stage) {
  std::string label = "REPLAY";
  if (const TableManager* tables = TableManager::Instance(); tables && tables->StageList)
    for (const auto& row : *tables->StageList)
      if (row && row->DATA_INDEX == stage) label += "  " + std::to_string(row->CHARTER) + "-" + std::to_string(row->STAGE);
  SetText(Text_Stage.get(), label);
  SetShown(Bar, true);
  Refresh();
}

void ReplayControls::OnClickPause() {
  paused_ = !paused_;
  Refresh();
}

void ReplayControls::OnClickSpeed() {
  speed_ = speed_ == 1 ? 2 : 1;
  Refresh();
}

void ReplayControls::OnClickLeave() { leave_ = true; }

void ReplayControls::ShowEnd(const std::string& outcome) { SetText(Text_State.get(), outcome); }

void ReplayControls::Refresh() { SetText(Text_State.get(), paused_ ? "PAUSED" : speed_ == 2 ? "2x" : "1x"); }

void ReplayControls::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, Bar);
  BALTRIX_FIELD(v, Text_Stage);
  BALTRIX_FIELD(v, Text_State);
}

void ReplayControls::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnClickPause", &ReplayControls::OnClickPause);
  Engine::Method(m, "OnClickSpeed", &ReplayControls::OnClickSpeed);
  Engine::Method(m, "OnClickLeave", &ReplayControls::OnClickLeave);
}

}  // namespace Baltrix
