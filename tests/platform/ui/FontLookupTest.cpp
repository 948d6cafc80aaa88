#include "platform/ui/FontLookup.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Engine;
namespace fs = std::filesystem;

// DejaVu Sans is installed with the game's dependencies; no family below exists anywhere.
TEST(FontLookup, FamiliesInOrderOfPreferenceOnlyByTheirName) {
  EXPECT_EQ(fs::path(MatchSystemFont({{"DejaVu Sans"}, ""})).filename(), "DejaVuSans.ttf");
  EXPECT_EQ(fs::path(MatchSystemFont({{"No Such Family Baltrix", "DejaVu Sans"}, ""})).filename(), "DejaVuSans.ttf");
  // fontconfig would offer a substitute: a family asked for by name is that family or nothing.
  EXPECT_EQ(MatchSystemFont({{"No Such Family Baltrix"}, ""}), "");
}

TEST(FontLookup, ALanguageMustBeCovered) {
  // Any installed font will do for English when the families are missing...
  EXPECT_NE(MatchSystemFont({{"No Such Family Baltrix"}, "en"}), "");
  // ...but DejaVu has no Hangul: asked for Korean, it is never the answer.
  EXPECT_NE(fs::path(MatchSystemFont({{"DejaVu Sans"}, "ko"})).filename(), "DejaVuSans.ttf");
}

TEST(FontLookup, WithoutASystemFontTheShippedOneIsTaken) {
  TempDir tmp;
  for (const char* name : {"b.ttf", "a.otf", "0.txt"}) std::ofstream(tmp.path() / name) << "x";
  const FontRequest missing{{"No Such Family Baltrix"}, ""};
  EXPECT_EQ(FindFontFile(missing, tmp.path()), (tmp.path() / "a.otf").string());
  EXPECT_EQ(FindFontFile(missing, tmp.path() / "none"), "");
  EXPECT_EQ(fs::path(FindFontFile({{"DejaVu Sans"}, ""}, tmp.path())).filename(), "DejaVuSans.ttf");
}
