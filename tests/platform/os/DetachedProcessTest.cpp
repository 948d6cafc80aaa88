/*
 * Checks the search for a program along a path list and the result of starting one detached. The
 * search runs on files made in a temporary folder, while the start tests look at the returned
 * error number, with 0 for success.
 */
#include "platform/os/DetachedProcess.h"
#include "tests/platform/prefs/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace Engine;
namespace fs = std::filesystem;

namespace {
void WriteFile(const fs::path& p, fs::perms perms) {
  std::ofstream(p) << "#!/bin/sh\n";
  fs::permissions(p, perms);
}
}  // namespace

TEST(DetachedProcess, FindsOnlyExecutableFilesAlongThePath) {
  TempDir tmp;
  const fs::path a = tmp.path() / "a", b = tmp.path() / "b";
  fs::create_directories(a / "tool");  // a folder of that name is no program
  fs::create_directories(b);
  WriteFile(a / "plain", fs::perms::owner_read | fs::perms::owner_write);
  WriteFile(b / "plain", fs::perms::owner_all);
  WriteFile(b / "tool", fs::perms::owner_all);
  // The doubled colon leaves an empty entry between a and b, which must be skipped without ending
  // the search.
  const std::string path = a.string() + "::" + b.string();
  struct Case {
    std::string program, searchPath;
    std::optional<fs::path> found;
  };
  // A name with a slash is taken as a path: b/tool is found with an empty search path, and the
  // non-executable a/plain is not replaced by the one in b.
  const Case cases[] = {
      {"tool", path, b / "tool"},
      {"plain", path, b / "plain"},  // not executable in a, so the one in b
      {"missing", path, std::nullopt},
      {"tool", "", std::nullopt},
      {"tool", ":" + a.string(), std::nullopt},  // the current folder is never searched
      {(b / "tool").string(), "", b / "tool"},
      {(a / "plain").string(), path, std::nullopt},
      {"", path, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FindOnPath(c.program, c.searchPath), c.found) << c.program << " in " << c.searchPath;
}

TEST(DetachedProcess, AMissingProgramOrAnEmptyVectorIsReported) {
  // The caller gets the start failure as a return value, although the process would run detached.
  EXPECT_EQ(StartDetached({"/nonexistent/program", "x"}), ENOENT);
  EXPECT_EQ(StartDetached({}), EINVAL);
  EXPECT_EQ(StartDetached({"true"}), 0);
}
