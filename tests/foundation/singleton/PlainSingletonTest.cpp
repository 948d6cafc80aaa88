// The plain-object singleton bases.
#include "foundation/singleton/NorrikLab/Singleton.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/singleton/SingletonDontCreate.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Has a public default constructor, which this base accepts; the base used by Open refuses it.
class Settings : public Singleton<Settings> {
 public:
  int value = 0;
};

class Registry : public SingletonDontCreate<Registry> {};

// The constructor is private, as this base demands, and the friend line lets the base call it.
class Guarded : public NorrikLab::Singleton<Guarded> {
  friend class NorrikLab::Singleton<Guarded>;
  Guarded() = default;
};

class Open : public NorrikLab::Singleton<Open> {
 public:
  Open() = default;
};

TEST(PlainSingleton, CreatedOnFirstAccessAndMadeAgainAfterClear) {
  // The slot belongs to the class and outlives a test, so it is emptied before anything is
  // checked.
  Settings::ResetForTests();
  EXPECT_FALSE(Settings::IsValid());
  auto first = Settings::Instance();
  first->value = 7;
  EXPECT_TRUE(Settings::IsValid());
  EXPECT_EQ(Settings::Instance(), first);
  first->Clear();
  EXPECT_FALSE(Settings::IsValid());
  EXPECT_EQ(first->value, 7) << "a caller's instance survives Clear";
  // Because first still holds the old instance, the new one cannot be given the same address, and
  // the comparison is reliable.
  EXPECT_NE(Settings::Instance(), first);
}

TEST(PlainSingleton, DontCreateKeepsTheFirstConstructedUntilItGoes) {
  Registry::ResetForTests();
  EXPECT_EQ(Registry::Instance(), nullptr);
  {
    Registry first;
    // A second object may be constructed, but it does not take over the slot. Locals are destroyed
    // in reverse order, so it also goes before first.
    Registry second;
    EXPECT_EQ(Registry::Instance(), &first);
  }
  EXPECT_EQ(Registry::Instance(), nullptr) << "no dangling instance once it is gone";
  EXPECT_FALSE(Registry::IsValid());
}

TEST(PlainSingleton, NorrikSingletonIsCreatedOnceEvenWhenAskedFromManyThreads) {
  Guarded::ResetForTests();
  std::vector<Guarded*> seen(8);
  std::vector<std::thread> threads;
  // Each thread writes only its own element of a vector that no longer changes size, so the
  // results need no lock; they are read after every join.
  for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = Guarded::Instance(); });
  for (auto& t : threads) t.join();
  ASSERT_NE(seen[0], nullptr);
  for (Guarded* g : seen) EXPECT_EQ(g, seen[0]);
}

TEST(PlainSingleton, NorrikSingletonRefusesAClassWithAnAccessibleConstructor) {
  Open::ResetForTests();
  // The second attempt shows that the refusal repeats and that the first one left no usable
  // instance behind.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      Open::Instance();
      FAIL() << "expected an invalid-operation error";
    } catch (const NorrikLab::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Open has at least one accesible ctor making it impossible to enforce singleton behaviour");
    }
  }
}

}  // namespace
