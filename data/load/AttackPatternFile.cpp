/*
 * Reads attack patterns from text or from a file and writes them back, leaving the JSON work to
 * the shared asset functions. Both ways of reading hand over CheckPatterns, which throws a
 * DataLoadError at the first bad entry; writing does not run it.
 */
#include "data/load/AttackPatternFile.h"

#include "data/load/DataLoadError.h"
#include "data/load/JsonAssetFile.h"

namespace Baltrix {

namespace {

void CheckPatterns(const Data_AttackPattern& data, const std::string& file) {
  for (std::size_t i = 0; i < data.AttackPatternList.size(); ++i) {
    const AttackPattern& pattern = data.AttackPatternList[i];
    const std::string path = "/AttackPatternList/" + std::to_string(i);
    // The list counts from 0 and Index from 1. With indices 1, 3 the second entry fails at
    // /AttackPatternList/1/Index, so a gap, a duplicate or a swap is caught where it begins.
    if (pattern.Index != static_cast<std::int32_t>(i + 1))
      throw DataLoadError(file, path + "/Index",
                          std::to_string(pattern.Index) + " where pattern " + std::to_string(i + 1) + " stands");
    for (std::size_t s = 0; s < pattern.PatternList.size(); ++s)
      if (pattern.PatternList[s].Delay_Time < 0)
        throw DataLoadError(file, path + "/PatternList/" + std::to_string(s) + "/Delay_Time", "must not be negative");
  }
}

}  // namespace

Data_AttackPattern ReadAttackPatterns(std::string_view text, const std::string& file) {
  return ReadJsonAssetAs<Data_AttackPattern>(text, file, AttackPatternVersion, CheckPatterns);
}

Data_AttackPattern LoadAttackPatterns(const std::filesystem::path& file) {
  return LoadJsonAssetAs<Data_AttackPattern>(file, AttackPatternVersion, CheckPatterns);
}

std::string WriteAttackPatterns(const Data_AttackPattern& patterns) {
  return WriteJsonAssetOf(patterns, AttackPatternVersion);
}

}  // namespace Baltrix
