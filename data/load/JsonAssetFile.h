#pragma once
// The JSON form of a data asset: {"version": N, <the asset's fields>}. Reading is strict: the
// version must be the one this game writes, every field of every record must be present, no
// unknown key is allowed, and each value must have its field's type; a fault throws
// DataLoadError naming the file and the JSON path. Writing puts short values on one line.
#include "data/load/TextFile.h"
#include "platform/core/Fields.h"

#include <filesystem>

#include <string>
#include <string_view>

namespace Baltrix {

void ReadJsonAsset(std::string_view text, const std::string& file, int version, Engine::RecordAccess& asset);
std::string WriteJsonAsset(Engine::RecordAccess& asset, int version);

// The same for an asset class, with `check` for the rules of that asset beyond its JSON form.
template <class Asset, class Check>
Asset ReadJsonAssetAs(std::string_view text, const std::string& file, int version, Check check) {
  Asset asset;
  Engine::detail::RecordAccessOf<Asset> access(asset);
  ReadJsonAsset(text, file, version, access);
  check(asset, file);
  return asset;
}
template <class Asset, class Check>
Asset LoadJsonAssetAs(const std::filesystem::path& file, int version, Check check) {
  return ReadJsonAssetAs<Asset>(ReadTextFile(file), file.string(), version, check);
}
template <class Asset>
std::string WriteJsonAssetOf(Asset asset, int version) {
  Engine::detail::RecordAccessOf<Asset> access(asset);
  return WriteJsonAsset(access, version);
}

}  // namespace Baltrix
