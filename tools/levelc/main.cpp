// levelc: compiles the stage sources of a folder into the layout asset the game loads.
//   levelc SOURCE_DIR OUTPUT_FILE
#include "data/load/MapDeployInfoFile.h"
#include "platform/core/Log.h"
#include "tools/level/StageCompiler.h"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: levelc SOURCE_DIR OUTPUT_FILE\n";
    return 2;
  }
  Engine::Debug::SetEcho(false);  // the authoring operations log each stage they add
  try {
    const auto info = Baltrix::Levels::CompileStageFiles(Baltrix::Levels::StageSourceFiles(argv[1]));
    const std::string text = Baltrix::WriteMapDeployInfo(info);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::cerr << "levelc: cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
