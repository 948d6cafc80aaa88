/*
 * Each level of nesting gets its own selector on the stack, one path part further on, and its
 * result is carried back to the level above.
 */
#include "platform/scene/FieldSelector.h"

#include <charconv>
#include <optional>

namespace Engine {

namespace {
std::optional<std::size_t> Index(std::string_view text) {
  std::size_t i = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
  // The whole text must be digits: "2" gives 2, while "2x", "-1" and "" give nothing.
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
  return i;
}
}  // namespace

void FieldSelector::Deeper(const FieldSelector& inner) {
  found_ = inner.found_;
  // For "Patterns.0.Bogus" the record level counts 1 + 0 and the list level 1 + 1 = 2, so the
  // caller can name part 2 as the broken one.
  matched_ = 1 + inner.matched_;
}

void FieldSelector::VisitShared(std::string_view name, SharedAccess& value) {
  if (!Matches(name)) return;
  if (value.HasTarget()) {
    // The value pointed at stands for the field itself.
    FieldSelector inner(parts_, at_, leaf_, true);
    value.VisitTarget(inner);
    found_ = inner.found_;
    matched_ = inner.matched_;
    return;
  }
  Step(name, [&](std::string_view n) { leaf_.VisitShared(n, value); });
}

void FieldSelector::VisitList(std::string_view name, ListAccess& value) {
  if (!Step(name, [&](std::string_view n) { leaf_.VisitList(n, value); })) return;
  const auto i = Index(parts_[at_ + 1]);
  // found_ stays false with matched_ at 1, which blames the item number.
  if (!i || *i >= value.Size()) return;
  FieldSelector inner(parts_, at_ + 1, leaf_, true);
  value.VisitElement(*i, inner);
  Deeper(inner);
}

void FieldSelector::VisitRecord(std::string_view name, RecordAccess& value) {
  if (!Step(name, [&](std::string_view n) { leaf_.VisitRecord(n, value); })) return;
  FieldSelector inner(parts_, at_ + 1, leaf_, false);
  value.Fields(inner);
  Deeper(inner);
}

}  // namespace Engine
