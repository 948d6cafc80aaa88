// baltrix: the game. Start-up errors are reported on stderr with a non-zero exit, never a crash;
// a player's window on a desktop also gets them in a message box.
#include "app/shell/Options.h"
#include "app/shell/RunMode.h"
#include "app/shell/QuitSignals.h"
#include "app/shell/Session.h"
#include "platform/window/ErrorBox.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <malloc.h>
#include <vector>

using namespace Baltrix::App;

int main(int argc, char** argv) {
  // A thread's heap otherwise grows a page at a time, each step taking the address space's lock
  // that the GL driver's loading holds for its own mappings: at start-up the loading worker and
  // the driver waited on each other some 800 times. 32 MB at a time costs no memory until used.
  mallopt(M_TOP_PAD, 32 << 20);
  Options options;
  try {
    QuitSignals signals;  // first, so that a quit signal during start-up is a clean quit too
    // A closed standard output (a reader gone away) fails the write, not the process.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
      options = ParseOptions(args);
    } catch (const UsageError& e) {
      std::fprintf(stderr, "baltrix: %s\n%.*s", e.what(), static_cast<int>(UsageText().size()), UsageText().data());
      return kExitUsage;
    }
    // Every loader of the process finds the assets through this one variable, so --assets must
    // reach the game's data as well as the scene.
    if (!options.assetsDir.empty())
      setenv("BALTRIX_ASSETS", std::filesystem::absolute(options.assetsDir).c_str(), 1);
    if (options.help) {
      std::fwrite(UsageText().data(), 1, UsageText().size(), stdout);
      return kExitOk;
    }
    if (options.version) {
      std::fwrite(VersionText().data(), 1, VersionText().size(), stdout);
      return kExitOk;
    }
    Session session(options, signals);
    return session.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "baltrix: cannot start: %s\n", e.what());
    if (StartErrorInWindow(options.mode, DisplayReachable(), !options.script.empty()))
      if (const std::string why = Engine::ShowErrorBox("Baltrix cannot start", e.what()); !why.empty())
        std::fprintf(stderr, "baltrix: no message box either: %s\n", why.c_str());
    return kExitError;
  }
}
