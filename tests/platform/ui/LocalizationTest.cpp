/*
 * Follows a text from the choice of language to the label that shows it. The environment picks one
 * of the languages on offer, a compiled catalogue maps each message to its translation, and the
 * localization service fills in the arguments and rewrites the labels when the language changes.
 * Messages without a translation fall back to their own text and are remembered. The Korean
 * expectations need the catalogue made by the build.
 */
#include "UiWorld.h"

#include "platform/ui/Catalogue.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace UiTest;

namespace {

TEST(LanguageChoice, FollowsTheEnvironmentInGettextsOrder) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* language;
  };
  // LANGUAGE is a list and comes first, provided the locale is not C. In "fr:ko:en" French is not
  // on offer, so Korean is taken. Otherwise LC_ALL and LC_MESSAGES each win over LANG, and a
  // language not on offer gives English.
  const std::vector<Case> cases{
      {{}, "en"},
      {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
      {{{"LANG", "ko"}}, "ko"},
      {{{"LANG", "ko_KR.UTF-8@variant"}}, "ko"},
      {{{"LANG", "fr_FR.UTF-8"}}, "en"},
      {{{"LANG", "C"}}, "en"},
      {{{"LC_ALL", "en_US.UTF-8"}, {"LANG", "ko_KR.UTF-8"}}, "en"},
      {{{"LC_MESSAGES", "ko_KR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "ko"},
      {{{"LC_ALL", ""}, {"LANG", "ko_KR.UTF-8"}}, "ko"},
      {{{"LANGUAGE", "fr:ko:en"}, {"LANG", "en_US.UTF-8"}}, "ko"},
      {{{"LANGUAGE", "en"}, {"LANG", "ko_KR.UTF-8"}}, "en"},
      {{{"LANGUAGE", "ko"}}, "en"},                    // the C locale: LANGUAGE is not read
      {{{"LANGUAGE", "ko"}, {"LANG", "POSIX"}}, "en"},
  };
  for (const Case& c : cases) {
    // Stands in for getenv: null for a name that is not set, otherwise a pointer into the case's
    // own map, which outlives the call.
    const auto env = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    std::string shown;
    for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
    EXPECT_EQ(LanguageFromEnvironment(env, {"en", "ko"}), c.language) << shown;
  }
}

std::string KoreanCatalogueBytes() {
  std::ifstream in(FindLocaleDir() / "ko" / "LC_MESSAGES" / "baltrix.mo", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(MessageCatalogue, ReadsTheBuildsKoreanCatalogueAndRefusesBrokenFiles) {
  const std::string bytes = KoreanCatalogueBytes();
  ASSERT_FALSE(bytes.empty()) << "the build's locale/ko catalogue is missing";
  const Catalogue ko = Catalogue::Parse(bytes, "ko.mo");
  ASSERT_NE(ko.Find("START"), nullptr);
  EXPECT_EQ(*ko.Find("START"), "시작");
  EXPECT_EQ(*ko.Find("CHAPTER {0}"), "챕터 {0}");
  EXPECT_EQ(ko.Find(""), nullptr);  // the header is no text
  EXPECT_EQ(ko.Find("NOT A TEXT OF THE GAME"), nullptr);

  // Three kinds of damage: text that is no catalogue, a file cut in half, and one that ends inside
  // its 28-byte header.
  for (const std::string& broken : {std::string("hello, world"), bytes.substr(0, bytes.size() / 2), bytes.substr(0, 10)}) {
    try {
      Catalogue::Parse(broken, "broken.mo");
      ADD_FAILURE() << "read " << broken.size() << " broken bytes";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("broken.mo"), std::string::npos) << e.what();
    }
  }
}

TEST(Localization, FillsInTheArgumentsOnce) {
  World world;
  Localization& words = world.Service<Localization>();
  struct Case {
    Message message;
    const char* shown;
  };
  // Arguments go in during a single pass: the "{1}" brought in by the first argument of the second
  // case stays as it is. Placeholders without a matching argument are left as written.
  for (const Case& c : {Case{Tr("{0} and {0}", {"a"}), "a and a"}, Case{Tr("{0}{1}", {"{1}", "b"}), "{1}b"},
                        Case{Tr("{2} {x} {} {", {"a"}), "{2} {x} {} {"}, Case{Tr("x {0}", {"1,000"}), "x 1,000"}})
    EXPECT_EQ(words.Render(c.message), c.shown) << c.message.msgid;
}

TEST(Localization, ASwitchRewritesEveryLabelAtOnceHiddenOnesToo) {
  UiWorld ui;
  Localization& words = ui.world.Service<Localization>();
  ASSERT_EQ(words.Languages(), (std::vector<std::string>{"en", "ko"}));
  Text& start = ui.Add<Text>("Start", {});
  start.SetMessage(Tr("START"));
  Text& chapter = ui.Add<Text>("Chapter", {});
  chapter.SetMessage(Tr("CHAPTER {0}", {"12"}));
  chapter.gameObject().SetActive(false);
  Text& amount = ui.Add<Text>("Amount", {});
  // This text is set directly, without a message, so a change of language has nothing to translate
  // and must leave it alone.
  amount.text = "1,000";
  EXPECT_EQ(start.text, "START");
  EXPECT_EQ(chapter.text, "CHAPTER 12");

  ASSERT_TRUE(words.SetLanguage("ko"));
  EXPECT_EQ(start.text, "시작");
  EXPECT_EQ(chapter.text, "챕터 12");
  EXPECT_EQ(amount.text, "1,000");
  // Korean is the last of the two languages, so the next one wraps around to English.
  EXPECT_EQ(words.NextLanguage(), "en");

  Text& later = ui.Add<Text>("Later", {});
  later.SetMessage(Tr("NOT A TEXT OF THE GAME"));
  EXPECT_EQ(later.text, "NOT A TEXT OF THE GAME");
  // The set holds message ids, and just the one that was not found: the two labels translated
  // before it must not appear.
  EXPECT_EQ(words.missing(), (std::set<std::string>{"NOT A TEXT OF THE GAME"}));

  EXPECT_FALSE(words.SetLanguage("xx"));
  EXPECT_EQ(words.language(), "ko");
  ASSERT_TRUE(words.SetLanguage(words.NextLanguage()));
  EXPECT_EQ(start.text, "START");
  EXPECT_EQ(chapter.text, "CHAPTER 12");
}

}  // namespace
