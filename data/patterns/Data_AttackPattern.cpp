/*
 * Keeps numbered patterns in a list without gaps by turning each number into a position.
 */
#include "data/patterns/Data_AttackPattern.h"

#include "platform/core/Log.h"

namespace Baltrix {

void Data_AttackPattern::OnInputData(std::int32_t index, std::vector<AttackPatternSet> data) {
  // Widened before subtracting, so the smallest 32-bit index cannot overflow; index 0 gives -1 and
  // is refused.
  const std::int64_t p = static_cast<std::int64_t>(index) - 1;
  if (p < 0 || p > std::ssize(AttackPatternList)) {
    Engine::Debug::LogError("잘 못 된 접근입니다.");
    return;
  }
  if (p == std::ssize(AttackPatternList)) {
    AttackPatternList.emplace_back(index, std::move(data));
    return;
  }
  AttackPatternList[static_cast<std::size_t>(p)].PatternList = std::move(data);
}

}  // namespace Baltrix
