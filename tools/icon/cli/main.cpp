// baltrix-icon OUT_DIR SIZE...: writes OUT_DIR/hicolor/SxS/apps/baltrix.png for each size and
// OUT_DIR/hicolor/scalable/apps/baltrix.svg.
#include "tools/icon/AppIcon.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

// Returns 2 for wrong arguments, 1 when drawing or writing throws, 0 otherwise. Sizes are checked
// one by one as they are drawn, so icons before a bad size are already on disk.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: baltrix-icon OUT_DIR SIZE...\n");
    return 2;
  }
  try {
    const fs::path out = fs::path(argv[1]) / "hicolor";
    for (int i = 2; i < argc; ++i) {
      const std::string_view arg = argv[i];
      int size = 0;
      const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
      // from_chars stops at the first character that is no digit; comparing `end` refuses "48px",
      // which would otherwise pass as 48.
      if (ec != std::errc() || end != arg.data() + arg.size() || size < 1 || size > 4096) {
        std::fprintf(stderr, "baltrix-icon: not a size: %s\n", argv[i]);
        return 2;
      }
      const fs::path dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
      fs::create_directories(dir);
      Engine::WritePng(Baltrix::Tools::DrawAppIcon(size), dir / "baltrix.png");
    }
    const fs::path scalable = out / "scalable" / "apps";
    fs::create_directories(scalable);
    std::ofstream svg(scalable / "baltrix.svg");
    svg << Baltrix::Tools::AppIconSvg(512);
    // Flushing here brings a late write error to light, which the stream's destructor would
    // swallow. A failed open shows here as well.
    if (!svg.flush()) throw std::runtime_error("cannot write " + (scalable / "baltrix.svg").string());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "baltrix-icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
