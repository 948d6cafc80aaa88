/*
 * Checks how numbered patterns are stored in a list: numbers count from 1, a number already
 * present replaces its pattern, and the next free one appends. Other numbers are refused with an
 * error in the log and change nothing.
 */
#include "data/patterns/Data_AttackPattern.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace Baltrix {
namespace {

// Pattern i gets the single angle i, so that each one can be told from the others.
Data_AttackPattern WithPatterns(int count) {
  Data_AttackPattern data;
  for (int i = 1; i <= count; ++i) data.OnInputData(i, {AttackPatternSet(0, float(i))});
  return data;
}

TEST(AttackPatternTest, PatternsAreAddedInOrderOrReplaced) {
  struct Case {
    int existing;
    int index;
    std::size_t size;     // afterwards
    bool refused;
  };
  // With two patterns, 3 appends, 2 replaces, and 5 and 0 are refused, so the accepted numbers run
  // from 1 to the size plus one.
  for (const Case c : {Case{0, 1, 1, false}, Case{2, 3, 3, false}, Case{2, 2, 2, false}, Case{2, 5, 2, true},
                       Case{2, 0, 2, true}, Case{0, 2, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.existing << " patterns, number " << c.index);
    Data_AttackPattern data = WithPatterns(c.existing);
    const Data_AttackPattern before = data;
    Engine::LogCapture log;
    data.OnInputData(c.index, {AttackPatternSet(0.5f, 30), AttackPatternSet(0, -30)});
    EXPECT_EQ(data.AttackPatternList.size(), c.size);
    EXPECT_EQ(log.Contains("잘 못 된 접근입니다.", Engine::LogLevel::Error), c.refused);
    if (c.refused) {
      EXPECT_EQ(data.AttackPatternList, before.AttackPatternList);
      continue;
    }
    const AttackPattern& stored = data.AttackPatternList[std::size_t(c.index - 1)];
    EXPECT_EQ(stored.Index, c.index);
    EXPECT_EQ(stored.PatternList, (std::vector<AttackPatternSet>{{0.5f, 30}, {0, -30}}));
    // For number 1 the first pattern is itself the one just written, so there is no neighbour to
    // compare.
    if (c.index > 1) {
      EXPECT_EQ(data.AttackPatternList[0], before.AttackPatternList[0]) << "others untouched";
    }
  }
}

}  // namespace
}  // namespace Baltrix
