/*
 * Holds the replay bar's state for a caller that polls it. Clicks only change flags: pause and
 * speed are read through getters, leaving stays set once clicked, and an export request is handed
 * over once by TakeExportRequest. The caller reports back through ShowExported, ShowExportFailed
 * and ShowEnd, which only write texts.
 */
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
  // Cleared first, so a stage that is not in the table gives an empty label and not the previous
  // one.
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

// Reads and clears in one step, so several clicks before the next poll make one export.
bool ReplayControls::TakeExportRequest() { return std::exchange(exportRequested_, false); }

void ReplayControls::ShowExported(const std::string& folder, const std::string& fileName) {
  // Translators: over the replay bar once EXPORT has written the replay: {0} is the folder (as
  // "~/.local/share/baltrix/exported-replays/"), {1} the file's name in it.
  SetText(Text_Export.get(), Engine::Tr("SAVED TO {0}\n{1}", {folder, fileName}));
  SetShown(ExportNote, true);
}

void ReplayControls::ShowExportFailed() {
  SetText(Text_Export.get(), Engine::Tr("THE REPLAY COULD NOT BE SAVED"));
  SetShown(ExportNote, true);
}

// Uses the same label as Refresh, so a later pause or speed click writes over the outcome.
void ReplayControls::ShowEnd(Engine::Message outcome) { SetText(Text_State.get(), std::move(outcome)); }

void ReplayControls::Refresh() {
  // Pause hides the speed but does not change it: paused at 2x shows PAUSED, and 2x again
  // afterwards.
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
