/*
 * Turns the argument list into an Options value in one pass, throwing UsageError at the first
 * argument it cannot accept. Small lambdas made for each argument settle whether it takes a value
 * and where that value comes from. Rules between options are checked after the loop, so the order
 * on the command line does not matter to them. Help and version only set flags; acting on them is
 * left to the caller.
 */
#include "app/shell/Options.h"

#include <charconv>

namespace Baltrix::App {

std::string_view UsageText() {
  return "usage: baltrix [--headless | --offscreen] [--fullscreen] [--data-dir DIR] [--assets DIR] [--scene FILE]\n"
         "               [--layouts FILE] [--seed N] [--script FILE|-] [--replay FILE] [--debug [--stage N]]\n"
         "               [--frame-states FILE] [--help] [--version]\n"
         "  --headless       no window, audio or GL; the game steps at a fixed 1/60 s\n"
         "  --offscreen      render into an offscreen surface (for screenshots)\n"
         "  --fullscreen     open the window fullscreen (F11 toggles it)\n"
         "  --data-dir DIR   keep the profile and all state here (default $XDG_DATA_HOME/baltrix)\n"
         "  --assets DIR     the game's assets folder\n"
         "  --scene FILE     start with this scene file (default: the assets' scene/game.json)\n"
         "  --layouts FILE   play these stage layouts instead of the scene's (at most one per stage row)\n"
         "  --seed N         seed of the game's random numbers (default: from the clock)\n"
         "  --script FILE|-  run console commands from FILE or standard input, one JSON reply a line\n"
         "  --replay FILE    play a recorded attempt (headless: check it and print its outcome as JSON);\n"
         "                   the profile is left untouched\n"
         "  --frame-states FILE  with --replay: write each frame's state (a hash of what moves), one a line\n"
         "  --debug          the test controls: free gold and points, clearing the profile\n"
         "  --stage N        with --debug: start straight in stage N (its DATA_INDEX), for designers\n"
         "  --help           show this text\n"
         "  --version        show the version\n";
}

std::string_view VersionText() { return "baltrix " BALTRIX_VERSION "\n"; }

Options ParseOptions(std::span<const std::string_view> args) {
  Options o;
  bool modeGiven = false;
  // modeGiven is needed because the default mode, Windowed, has no option of its own. "--headless
  // --headless" is reported as given twice, "--headless --offscreen" as a clash.
  auto setMode = [&](Mode m, std::string_view name) {
    if (modeGiven && o.mode != m) throw UsageError("--headless and --offscreen cannot be combined");
    if (modeGiven) throw UsageError(std::string(name) + " given twice");
    o.mode = m;
    modeGiven = true;
  };
  // Other than the modes, an option may be repeated, and its last value stands.
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> inlineValue;
    // Split at the first "=", so "--data-dir=a=b" has the value "a=b". Arguments without the two
    // dashes are left whole: "-h=1" ends as an unknown option.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    // Call it at most once for an option: without an inline value it moves i on, so that the loop
    // skips the argument just used. That argument is taken whatever it looks like, which is how
    // "--script -" works.
    auto value = [&]() -> std::string {
      if (inlineValue) return std::string(*inlineValue);
      if (i + 1 >= args.size()) throw UsageError(std::string(arg) + " needs a value");
      return std::string(args[++i]);
    };
    auto flag = [&] {
      // "--debug=" is refused as well, since an empty inline value is still a value.
      if (inlineValue) throw UsageError(std::string(arg) + " takes no value");
    };
    auto nonEmpty = [&](std::string v) {
      // An empty string in Options means "not given", so accepting "--scene=" would silently drop
      // the player's option.
      if (v.empty()) throw UsageError(std::string(arg) + " needs a non-empty value");
      return v;
    };
    if (arg == "--headless") {
      flag();
      setMode(Mode::Headless, arg);
    } else if (arg == "--offscreen") {
      flag();
      setMode(Mode::Offscreen, arg);
    } else if (arg == "--fullscreen") {
      flag();
      o.fullscreen = true;
    } else if (arg == "--data-dir") {
      o.dataDir = nonEmpty(value());
    } else if (arg == "--assets") {
      o.assetsDir = nonEmpty(value());
    } else if (arg == "--scene") {
      o.scene = nonEmpty(value());
    } else if (arg == "--layouts") {
      o.layouts = nonEmpty(value());
    } else if (arg == "--script") {
      o.script = nonEmpty(value());
    } else if (arg == "--replay") {
      o.replay = nonEmpty(value());
    } else if (arg == "--frame-states") {
      o.frameStates = nonEmpty(value());
    } else if (arg == "--seed") {
      const std::string v = value();
      std::uint64_t n = 0;
      // from_chars skips no spaces and takes no sign for an unsigned number. "12x" stops at the
      // "x", short of the end, and a number past 64 bits sets ec; both are refused.
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (v.empty() || ec != std::errc() || end != v.data() + v.size())
        throw UsageError("--seed needs a whole number from 0 to 18446744073709551615, not \"" + v + "\"");
      o.seed = n;
    } else if (arg == "--debug") {
      flag();
      o.debug = true;
    } else if (arg == "--stage") {
      const std::string v = value();
      std::int32_t n = 0;
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      // The number is signed, so "-1" parses and has to be turned away by the range test.
      if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n < 0)
        throw UsageError("--stage needs a stage number from 0, not \"" + v + "\"");
      o.stage = n;
    } else if (arg == "--help" || arg == "-h") {
      flag();
      o.help = true;
    } else if (arg == "--version") {
      flag();
      o.version = true;
    } else {
      // Quotes args[i] rather than arg, so the player sees "--foo=1" as typed, with its value.
      throw UsageError("unknown option \"" + std::string(args[i]) + "\"");
    }
  }
  // Tests whether a stage was given, not its number, so stage 0 counts here and in the next check.
  if (o.stage && !o.debug) throw UsageError("--stage is a designer's option: give --debug too");
  if (!o.replay.empty() && (!o.script.empty() || o.stage))
    throw UsageError("--replay plays on its own: not with --script or --stage");
  if (!o.frameStates.empty() && o.replay.empty()) throw UsageError("--frame-states is for --replay");
  return o;
}

}  // namespace Baltrix::App
