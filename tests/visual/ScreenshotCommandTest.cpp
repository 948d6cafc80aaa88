// The console's `screenshot FILE` in the real binary, offscreen: a PNG of the frame at the
// window's size, and clear errors where no picture can be written.
#include "platform/render/gl/Bitmap.h"
#include "tests/app/BaltrixProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class OffscreenGame : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  BaltrixRun Run(const std::string& script) {
    return RunBaltrix(dir, {"--offscreen", "--data-dir", (dir / "data").string(), "--script", "-"}, script);
  }
  fs::path dir = fs::temp_directory_path() / ("baltrix-screenshot-" + std::to_string(::getpid()));
};

TEST_F(OffscreenGame, ScreenshotWritesThePortraitFrame) {
  const BaltrixRun run = Run("frames 10\nscreenshot " + (dir / "title.png").string() + "\nscreenshot " +
                            (dir / "no-such-folder" / "x.png").string() + "\nquit\n");
  if (run.err.find("cannot open a window") != std::string::npos) GTEST_SKIP() << "no GL context here: " << run.err;
  EXPECT_NE(run.out.find("\"ok\":true"), std::string::npos) << run.out;
  const Engine::Bitmap shot = Engine::ReadPng(dir / "title.png");
  EXPECT_EQ(shot.width, 540);
  EXPECT_EQ(shot.height, 960);
  EXPECT_NE(run.out.find("cannot write"), std::string::npos) << "a folder that is not there is an error: " << run.out;
}

}  // namespace
