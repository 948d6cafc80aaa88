#pragma once
// The bar over a replay playing in the game's own view: which stage it is, and buttons to export
// the replay to a file, to pause, to play at twice the speed and to leave (E, Space, 2 and Escape
// do the same). The replay run reads the state and writes the file; the bar only shows it.
#include "platform/core/Fields.h"
#include "platform/ui/Localization.h"

#include <cstdint>
#include <string>

namespace Engine {
class Text;
}  // namespace Engine

namespace Baltrix {

class ReplayControls : public Engine::Component {
  BALTRIX_COMPONENT_NS(Baltrix, ReplayControls)

 public:
  Engine::Ref<Engine::GameObject> Bar;
  Engine::Ref<Engine::Text> Text_Stage;
  Engine::Ref<Engine::Text> Text_State;
  Engine::Ref<Engine::GameObject> ExportNote;  // over the bar once the replay was exported
  Engine::Ref<Engine::Text> Text_Export;

  // Shows the bar for a replay of stage `stage` (a DATA_INDEX).
  void Show(std::int32_t stage);
  void OnClickPause();
  void OnClickSpeed();
  void OnClickLeave();
  void OnClickExport();
  // True once after each EXPORT: the run writes the file and tells where it went, or that it
  // could not be written.
  bool TakeExportRequest();
  void ShowExported(const std::string& folder, const std::string& fileName);
  void ShowExportFailed();
  // Shown once the replay has played out: "CLEAR", or why it stopped.
  void ShowEnd(Engine::Message outcome);

  bool paused() const { return paused_; }
  int speed() const { return speed_; }
  bool leaving() const { return leave_; }
  // The stage as the player knows it, "3-2".
  const std::string& stageLabel() const { return stageLabel_; }

  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  void Refresh();
  bool paused_ = false;
  int speed_ = 1;
  bool leave_ = false;
  bool exportRequested_ = false;
  std::string stageLabel_;
};

}  // namespace Baltrix
