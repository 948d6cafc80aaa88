// baltrix-preview [DIR]: builds each theme's preview stage headless and writes the title's
// preview maps, DIR/SampleMap_<THEME>.json (by default the assets' scene/previews folder).
#include "data/tables/ThemaColor.h"
#include "platform/scene/AssetsDir.h"
#include "tools/preview/PreviewMap.h"
#include "tools/solver/SolverGame.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  using namespace Baltrix;
  // Asking for help prints the usage and exits 0, while a second argument prints the same line but
  // exits 2, so a calling script sees it as an error.
  if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
    std::cerr << "usage: baltrix-preview [DIR]  (writes DIR/SampleMap_<THEME>.json)\n";
    return argc > 2 ? 2 : 0;
  }
  try {
    const std::filesystem::path dir = argc == 2 ? std::filesystem::path(argv[1]) : Engine::FindAssetsDir() / "scene" / "previews";
    std::filesystem::create_directories(dir);
    // One game builds the previews of all the themes in turn, and it is made after the folder, so
    // a bad path fails before the game starts.
    Levels::SolverGame game;
    for (int t = 0; t < ThemaColorCount; ++t) {
      const auto thema = static_cast<ThemaColor>(t);
      const std::filesystem::path file = dir / (Levels::PreviewName(thema) + ".json");
      std::ofstream out(file, std::ios::binary);
      out << Levels::PreviewMapText(game, thema);
      // The flush pushes the buffered text out so that a failed write shows here. A file that did
      // not open fails the same test. Files of earlier themes stay written.
      if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
      std::cout << file.string() << "\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "baltrix-preview: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
