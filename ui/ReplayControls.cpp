#include "ui/ReplayControls.h"

#include "data/tables/TableManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

#include <string>
#include <utility>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(ReplayControls)

void ReplayControls::Show(std::int32_t stage) {
  stageLabel_.clear();
  if (const TableManager* tables = TableManager::Instance(); tables && tables->StageList)
    for (const auto& row : *tables->StageList)
      if (row && row->DATA_INDEX == stage) stageLabel_ = std::to_string(row->CHARTER) + "-" + std::to_string(row->STAGE);
  // Translators: the replay bar's title; {0} is the stage, as "3-2".
  SetText(Text_Stage.get(), Engine::Tr("REPLAY  {0}", {stageLabel_}));
  SetShown(Bar, true);
  SetShown(ExportNote, false);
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

void ReplayControls::OnClickExport() { exportRequested_ = true; }

bool ReplayControls::TakeExportRequest() { return std::exchange(exportRequested_, false); }

void ReplayControls::ShowExported(Engine::Message where) {
  SetText(Text_Export.get(), std::move(where));
  SetShown(ExportNote, true);
}

void ReplayControls::ShowEnd(Engine::Message outcome) { SetText(Text_State.get(), std::move(outcome)); }

void ReplayControls::Refresh() {
  SetText(Text_State.get(), paused_ ? Engine::Tr("PAUSED") : (speed_ == 2 ? Engine::Tr("2x") : Engine::Tr("1x")));
}

void ReplayControls::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, Bar);
  BALTRIX_FIELD(v, Text_Stage);
  BALTRIX_FIELD(v, Text_State);
  BALTRIX_FIELD(v, ExportNote);
  BALTRIX_FIELD(v, Text_Export);
}

void ReplayControls::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnClickPause", &ReplayControls::OnClickPause);
  Engine::Method(m, "OnClickSpeed", &ReplayControls::OnClickSpeed);
  Engine::Method(m, "OnClickLeave", &ReplayControls::OnClickLeave);
  Engine::Method(m, "OnClickExport", &ReplayControls::OnClickExport);
}

}  // namespace Baltrix
