// The ID-keyed table manager: building, lookups, the Korean errors, the field searches.
#include "tests/foundation/CommaDecimalLocale.h"
#include "TableRecords.h"

#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <typeinfo>

using Baltrix::testing::Table_StageJson;
using Baltrix::testing::Table_StageManager;

namespace {

class TableManager : public ::testing::Test {
 protected:
  // The order of these three members matters: the slot is emptied, then the world is built, then
  // Instance() creates the manager in that world.
  struct Reset {
    Reset() { Table_StageManager::ResetForTests(); }
  } reset_;
  Engine::World world_;
  Table_StageManager& manager_ = *Table_StageManager::Instance();
};

// Gives the message of the error an action throws, so it can be compared as a string. Only
// std::runtime_error and its subclasses are caught; another exception fails the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(no error)";
}

// Makes one record for each ID, so ID 5 gets the name "stage5". SPEED is 1.5 in all of them.
std::vector<Table_StageJson> Stages(std::initializer_list<int> ids) {
  std::vector<Table_StageJson> out;
  for (int id : ids) out.push_back({id, "stage" + std::to_string(id), 1.5f});
  return out;
}

TEST_F(TableManager, CreatedOnFirstAccessOnAPersistentRootNamedAfterTheManager) {
  EXPECT_EQ(manager_.gameObject().name, "Baltrix.Table_StageManager");
  EXPECT_TRUE(manager_.gameObject().dontDestroyOnLoad);
}

TEST_F(TableManager, ErrorsNameTheManagerAndTheId) {
  // Before the first build a lookup by ID throws, while the request for the whole list below
  // returns null.
  EXPECT_EQ(ErrorOf([&] { manager_.FindObject(1); }), "아직 초기화 되지 않았습니다.Table_StageManager");
  EXPECT_EQ(manager_.GetAllObjects(), nullptr) << "no list at all before Initialization";

  // The build stops at the second 5: the list has 1, 5, 5 and the map 1 and 5. ID 8 is not
  // reached. A failed build therefore leaves partial contents in the manager.
  EXPECT_EQ(ErrorOf([&] { manager_.Initialization(Stages({1, 5, 5, 8})); }),
            "[Table_StageManager] 이미 정의된 ID:5 입니다.");
  EXPECT_EQ(manager_.Count(), 3) << "the list holds the duplicate, nothing after it";
  EXPECT_TRUE(manager_.ContainsObject(5));
  EXPECT_FALSE(manager_.ContainsObject(8));

  CommaDecimalLocale locale;  // IDs stay plain digits
  // Building again clears the partial contents. An empty source counts as initialized, so the list
  // exists but has no elements.
  manager_.Initialization(Stages({}));
  EXPECT_EQ(manager_.Count(), 0);
  ASSERT_NE(manager_.GetAllObjects(), nullptr);
  EXPECT_TRUE(manager_.GetAllObjects()->empty());
  // A lookup of an unknown ID now gives a different error from the one before initialization. With
  // the locale's grouping the ID would read 12.345.
  EXPECT_EQ(ErrorOf([&] { manager_.FindObject(12345); }), "[Table_StageManager] 정의되지 않은 id:12345 입니다.");
}

TEST_F(TableManager, ListIsOneSharedObjectInSourceOrderAndARebuildReplacesIt) {
  manager_.Initialization(Stages({7, 2, 9}));
  // The caller shares ownership of the list and keeps source order: 7, 2, 9, not sorted by ID.
  auto list = manager_.GetAllObjects();
  EXPECT_EQ(manager_.GetAllObjects(), list) << "the same list object every time";
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0]->INDEX, 7);
  EXPECT_EQ((*list)[2]->INDEX, 9);
  EXPECT_EQ(manager_.FindObject(2), (*list)[1]) << "the map and the list hold the same elements";

  // The rebuild makes a new list and does not touch the old one, so a caller that keeps the list
  // across a rebuild goes on seeing the old records.
  manager_.Initialization(Stages({3}));
  EXPECT_EQ(manager_.Count(), 1);
  EXPECT_FALSE(manager_.ContainsObject(7));
  EXPECT_EQ(list->size(), 3u) << "a holder of the old list keeps it; the manager starts anew";
}

TEST_F(TableManager, FieldSearchesCompareTheNamedFieldByValue) {
  auto sources = Stages({1, 2, 3});
  // Records 1 and 3 now have the same name, so the search for several objects must return both, in
  // source order.
  sources[2].NAME = "stage1";
  manager_.Initialization(sources);
  EXPECT_EQ(manager_.FindObject(2, "INDEX")->INDEX, 2);
  // All three records have this speed, and the single search returns the first in the list.
  EXPECT_EQ(manager_.FindObject(1.5f, "SPEED")->INDEX, 1);
  auto named = manager_.FindObjects("stage1", "NAME");
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[1]->INDEX, 3);
  EXPECT_EQ(manager_.FindObject(42, "INDEX"), nullptr);
  EXPECT_EQ(manager_.FindObject(1, "MISSING"), nullptr);
  EXPECT_TRUE(manager_.FindObjects(1, "MISSING").empty());
  // A field that does not exist means no match, but an existing field of another type than the
  // value is an error.
  EXPECT_THROW(manager_.FindObject(1, "NAME"), std::bad_cast);
}

std::vector<Baltrix::testing::NamedStage> Named(std::initializer_list<const char*> names) {
  std::vector<Baltrix::testing::NamedStage> out;
  for (const char* name : names) {
    out.emplace_back();
    out.back().NAME = name;
    // INDEX is taken after the element is added, so it starts at 1, while GetData(int) counts
    // positions from 0: position 2 is "c", whose INDEX is 3.
    out.back().INDEX = static_cast<int>(out.size());
  }
  return out;
}

TEST(TableAssets, IndexingAssetLooksUpByPositionAndKeyWithoutErrors) {
  Baltrix::testing::NamedStageAsset asset;
  // Before Build there is no data, and a lookup gives null where the table manager would throw.
  EXPECT_EQ(asset.GetData(0), nullptr);
  asset.Build(Named({"a", "b", "c"}));
  // Both sides of the range are tried: with three records the valid positions are 0 to 2.
  for (int index : {-1, 3, 4}) EXPECT_EQ(asset.GetData(index), nullptr) << index;
  EXPECT_EQ(asset.GetData(2)->NAME, "c");
  EXPECT_EQ(asset.GetData(std::string("b"))->INDEX, 2);
  EXPECT_EQ(asset.GetData(std::string("z")), nullptr);

  try {
    asset.Build(Named({"a", "b", "a"}));
    FAIL() << "expected the duplicate-ID error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "[NamedStageAsset] 이미 정의된 ID:a 입니다.");
  }
  // This differs from the manager, which stops filling its list at the duplicate. Here the list
  // has all three records and the map only "a" and "b".
  EXPECT_EQ(asset.objectList()->size(), 3u) << "the whole list is filled before the IDs are checked";
  EXPECT_EQ(asset.objectDic()->size(), 2u);
  asset.Clear();
  EXPECT_EQ(asset.objectList(), nullptr);
}

TEST(TableAssets, SourceAssetBuildsFromSheetTextAndHoldsNoRowsWhenItCannotBeRead) {
  Engine::Debug::SetEcho(false);
  Baltrix::testing::Table_StageAsset asset;
  // The key serves as the source name in error messages, as the last check of this test shows.
  asset.key = "stages.tsv";
  asset.Build("int\tstring\tfloat\nINDEX\tNAME\tSPEED\n4\tFirst\t2.5\n", NorrikLab::ParseType::TAB_DELIMITED,
              NorrikLab::FieldNamingPolicy::NONE);
  ASSERT_EQ(asset.GetDataArray().size(), 1u);
  EXPECT_EQ(asset.datas[0].NAME, "First");
  EXPECT_EQ(asset.datas[0].SPEED, 2.5f);

  Engine::LogCapture log;
  asset.Build("INDEX\tNAME\nfour\tFirst\n", NorrikLab::ParseType::TAB_DELIMITED, NorrikLab::FieldNamingPolicy::NONE);
  EXPECT_TRUE(asset.datas.empty());
  EXPECT_TRUE(log.Contains("stages.tsv line 2, Items[0].INDEX", Engine::LogLevel::Error));
}

}  // namespace
