#pragma once
// The designer's --layouts FILE: the scene's TableManager reads its stage layouts from FILE
// instead of the file the scene names. The file must hold no more layouts than the stage table
// has rows (layout p belongs to the stage at position p); a stage past the last layout reports
// "has no layout" when it is started. Faults throw std::runtime_error naming the file.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {
class World;
}

namespace Baltrix::App {

// The scene text with every TableManager's MapDataFile pointing at `layouts` (an absolute
// path). Text that is not a JSON object comes back as it is, for the scene loader to report.
std::string SceneWithLayouts(std::string_view sceneText, const std::filesystem::path& sceneFile,
                             const std::filesystem::path& layouts);
// After the scene is loaded: the layouts against the stage table.
void CheckLayoutsFitStages(const std::filesystem::path& layouts);

}  // namespace Baltrix::App
