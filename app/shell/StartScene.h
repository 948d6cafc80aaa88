#pragma once
// The scene the game starts with: the file named by --scene, else the assets' scene/game.json
// when there is one (an empty world otherwise, said in the log). The assets' templates are
// loaded first, so the scene may name them with "@". A bad file throws SceneError. With
// --layouts the scene's TableManager reads that file (see StageLayouts.h).
#include "app/shell/Options.h"

namespace Engine {
class World;
}

namespace Baltrix::App {

void LoadStartScene(Engine::World& world, const Options& options);

}  // namespace Baltrix::App
