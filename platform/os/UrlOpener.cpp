/*
 * Checks a link, records it, and passes it to the configured program as a detached process. The
 * static form only finds the current world's opener.
 */
#include "platform/os/UrlOpener.h"

#include "platform/core/Log.h"
#include "platform/os/DetachedProcess.h"

#include <cctype>
#include <cstring>

namespace Engine {

namespace {
// The prefix must be given in lower case, as only the text is folded.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

bool UrlOpener::IsWebLink(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else if (StartsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest.front() == '/') return false;  // no host
  // Spaces, control characters and DEL are refused anywhere in the link; bytes above 0x7f pass.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool UrlOpener::OpenURL(std::string_view url) {
  World* w = World::Current();
  return w && w->Service<UrlOpener>().Open(url);
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsWebLink(url)) {
    Debug::LogWarning("refused to open \"" + std::string(url) + "\": only http and https links are opened");
    return false;
  }
  // Recorded before the start, so a link whose program fails to start is listed too.
  opened.emplace_back(url);
  if (program.empty()) {
    Debug::Log("link not opened in this mode: " + std::string(url));
    return true;
  }
  if (const int err = StartDetached({program, std::string(url)}, withheldEnvironment); err != 0) {
    Debug::LogError("could not start " + program + " for " + std::string(url) + ": " + std::strerror(err));
    return false;
  }
  return true;
}

}  // namespace Engine
