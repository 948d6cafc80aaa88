/*
 * Checks which links may be opened, how a link reaches the opener program, and what is logged and
 * recorded. The program is a setting of the service, so the tests swap in a missing path, a script
 * that writes down its arguments, or nothing at all. Since the program runs detached, the script's
 * result is awaited through a file.
 */
#include "platform/core/Log.h"
#include "platform/os/UrlOpener.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace Engine;
namespace fs = std::filesystem;

namespace {
// The opener runs its program detached; wait for what it writes.
std::string WaitForFile(const fs::path& p) {
  // Gives up after about 5 seconds, so a program that never writes fails the test instead of
  // hanging it.
  for (int i = 0; i < 500 && !fs::exists(p); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return ReadFile(p);
}
}  // namespace

TEST(UrlOpener, RefusesAllButWebLinks) {
  World w;
  UrlOpener& opener = w.Service<UrlOpener>();
  // A link that got past the check would meet a missing program and miss the expected refusal
  // warning.
  opener.program = "/nonexistent/would-fail-loudly";
  for (const char* url : {"", "javascript:alert(1)", "file:///etc/passwd", "ftp://example.com/", "--help",
                          "-https://example.com", "https://", "http:///path", "https://exa mple.com",
                          "https://example.com/\nsecond", "example.com"}) {
    // A fresh capture for each link keeps an earlier warning from counting for a later one.
    LogCapture log;
    EXPECT_FALSE(UrlOpener::OpenURL(url)) << url;
    EXPECT_TRUE(log.Contains("refused to open", LogLevel::Warning)) << url;
  }
  EXPECT_TRUE(opener.opened.empty());
  for (const char* url : {"https://play.google.com/store/apps/details?id=x", "HTTP://Example.com"})
    EXPECT_TRUE(UrlOpener::IsWebLink(url)) << url;
}

TEST(UrlOpener, HandsTheLinkOverAsOneArgumentWithNoShell) {
  TempDir tmp;
  const fs::path script = tmp.path() / "open";
  const fs::path out = tmp.path() / "args";
  {
    // The inner block closes the script before it is run; Linux refuses to execute a file still
    // open for writing. The script writes to a .part file and renames it, so the awaited file
    // appears complete.
    std::ofstream s(script);
    s << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > " << out.string() << ".part && mv " << out.string() << ".part "
      << out.string() << "\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  World w;
  UrlOpener& opener = w.Service<UrlOpener>();
  opener.program = script.string();
  // A shell would expand these characters and create the file. ${IFS} stands in for a space, which
  // the link check refuses. The leading 1 in the output is the argument count.
  const std::string url = "https://example.com/?q=$(touch${IFS}" + (tmp.path() / "pwned").string() + ")&a=`id`;b='c'|cat";
  ASSERT_TRUE(opener.Open(url));
  EXPECT_EQ(WaitForFile(out), "1|" + url);
  EXPECT_FALSE(fs::exists(tmp.path() / "pwned"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{url});
}

TEST(UrlOpener, MissingProgramIsReportedAndHeadlessOnlyRecords) {
  World w;
  UrlOpener& opener = w.Service<UrlOpener>();
  opener.program = "/nonexistent/xdg-open";
  LogCapture log;
  EXPECT_FALSE(opener.Open("https://example.com"));
  EXPECT_TRUE(log.Contains("could not start /nonexistent/xdg-open", LogLevel::Error));
  // An empty program means nothing is started, yet the link is recorded and the call succeeds.
  opener.program.clear();
  EXPECT_TRUE(opener.Open("https://example.com/b"));
  EXPECT_EQ(opener.opened.back(), "https://example.com/b");
}
