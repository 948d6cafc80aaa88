#pragma once
// The game services' own screens as one simple panel on the game's canvas: a welcome after a
// sign-in, the achievements with their progress, the best score of each leaderboard. It listens
// to the world's game-services store from its creation to its destruction; Close hides it.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>

namespace NorrikLab {

class GameServicesPanel : public Engine::Component {
  BALTRIX_COMPONENT_NS(NorrikLab, GameServicesPanel)

 public:
  Engine::Ref<Engine::GameObject> Panel;
  Engine::Ref<Engine::Text> TitleText;
  Engine::Ref<Engine::Text> BodyText;

  // Draws the screen named as the store names it and shows the panel; an unknown name is ignored.
  void Show(std::string_view which);
  void Close();

  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  // One line per achievement or board; empty when there is none.
  std::string AchievementsText();
  std::string LeaderboardsText();
};

}  // namespace NorrikLab
