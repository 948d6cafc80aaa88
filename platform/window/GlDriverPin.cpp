/*
 * Walks the libraries loaded in the process, picks the OpenGL ones by file name and reopens each
 * with a flag that forbids unloading it.
 */
#include "platform/window/GlDriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace {
bool IsGlLibrary(std::string_view path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  const std::string_view name = path.substr(path.find_last_of('/') + 1);
  for (std::string_view prefix : {"libEGL", "libGL", "libglapi", "libgallium"})
    if (name.starts_with(prefix)) return true;
  return name.find("_dri.so") != std::string_view::npos;
}
}  // namespace

int PinGlDriver() {
  std::vector<std::string> found;
  // Paths are only copied during the walk; dlopen waits until it has ended.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        if (info->dlpi_name && IsGlLibrary(info->dlpi_name)) static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
        return 0;
      },
      &found);
  // RTLD_NOLOAD yields null for a library that is not loaded, so nothing new is brought in or
  // counted.
  int pinned = 0;
  // The handles stay open on purpose: with RTLD_NODELETE no dlclose unloads the library.
  for (const std::string& path : found) pinned += dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE) != nullptr;
  return pinned;
}

}  // namespace Engine
