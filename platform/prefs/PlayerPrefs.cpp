/*
 * Forwards each static call to the method of the same name on the store that is current at that
 * moment, so switching the current store redirects the very next call.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <stdexcept>

namespace Engine {

PrefsStore& PlayerPrefs::Store() {
  // Looked up on every call because the current store is a thread-local pointer: a thread that has
  // made no store current gets null here, even while another thread has one.
  PrefsStore* s = PrefsStore::Current();
  if (!s) throw std::logic_error("PlayerPrefs used with no preference store open");
  return *s;
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t d) { return Store().GetInt(key, d); }
float PlayerPrefs::GetFloat(std::string_view key, float d) { return Store().GetFloat(key, d); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) { return Store().GetString(key, d); }
void PlayerPrefs::SetInt(std::string_view key, std::int32_t v) { Store().SetInt(key, v); }
void PlayerPrefs::SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
void PlayerPrefs::SetString(std::string_view key, std::string_view v) { Store().SetString(key, v); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace Engine
