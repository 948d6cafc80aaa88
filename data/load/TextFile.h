#pragma once
// The whole text of a data file; a file that cannot be read throws DataLoadError naming it.
#include <filesystem>
#include <string>

namespace Baltrix {

std::string ReadTextFile(const std::filesystem::path& file);

}  // namespace Baltrix
