#pragma once
// The records a headless run keeps of what it would have played or felt (sounds, vibrations)
// hold only their latest entries, so a long run does not grow: once a record reaches twice its
// limit, the oldest half goes and is counted.
#include <cstddef>
#include <vector>

namespace Engine {

inline constexpr std::size_t kRecentRecordLimit = 1024;

template <class T>
void KeepRecent(std::vector<T>& record, std::size_t& dropped, std::size_t limit = kRecentRecordLimit) {
  if (record.size() < 2 * limit) return;
  const std::size_t extra = record.size() - limit;
  record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(extra));
  dropped += extra;
}

}  // namespace Engine
