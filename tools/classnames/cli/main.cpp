// classnames ROOT FOLDER...: fails, naming the places, when two files under the folders define
// a type of one qualified name.
#include "tools/classnames/ClassNames.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: classnames ROOT FOLDER...\n";
    return 2;
  }
  try {
    const auto clashes = Baltrix::SourceCheck::FindNameClashes(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    for (const auto& clash : clashes) {
      std::cerr << clash.name << " is defined in";
      for (const std::string& place : clash.places) std::cerr << " " << place;
      std::cerr << "\n";
    }
    return clashes.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "classnames: " << e.what() << "\n";
    return 2;
  }
}
