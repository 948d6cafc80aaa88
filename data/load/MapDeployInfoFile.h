#pragma once
// The layout asset the game loads (assets/stages/map_deploy_info.json) and the level tools
// write: {"version": 1, "StageDeployList": [...]}. Besides the strict JSON form, every piece must
// name a template, every track a track row (from 1), and each stage must have static pieces and
// stored bounds equal to what SetMapSize computes from them.
#include "data/stages/MapDeployInfo.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Baltrix {

inline constexpr int MapDeployInfoVersion = 1;

MapDeployInfo ReadMapDeployInfo(std::string_view text, const std::string& file);
MapDeployInfo LoadMapDeployInfo(const std::filesystem::path& file);
std::string WriteMapDeployInfo(const MapDeployInfo& info);

}  // namespace Baltrix
