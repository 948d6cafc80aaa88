#pragma once
// Loads a scene file, {"version": 1, "objects": [ root objects... ]}, each object written as in a
// template. Every object is built and every field and reference set first; then the root
// objects are activated in file order, so creation steps run as each root appears; start steps
// follow before the first frame, by the normal loop. References may be paths from the
// component's object ("Child", "..") or from a root ("/Canvas/Title/StartBtn"), or "@Template"
// for a prototype of the world's TemplateLibrary. A bad file throws SceneError and leaves nothing.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class World;

void LoadScene(World& world, const std::filesystem::path& file);
// The same from text; `file` names it in messages.
void LoadSceneText(World& world, std::string_view text, std::string file);

}  // namespace Engine
