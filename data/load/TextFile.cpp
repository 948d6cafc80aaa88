/*
 * Reads a whole file into a string and turns a failed open or read into a DataLoadError.
 */
#include "data/load/TextFile.h"

#include "data/load/DataLoadError.h"

#include <fstream>
#include <sstream>

namespace Baltrix {

std::string ReadTextFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as stored, including \r and any byte-order mark.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataLoadError(file.string(), "", "cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw DataLoadError(file.string(), "", "cannot be read");
  return text.str();
}

}  // namespace Baltrix
