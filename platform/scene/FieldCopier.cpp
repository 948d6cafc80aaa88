/*
 * Flattens a component's fields into one run of variants and writes such a run back into a
 * component. Recording and replaying are two visitors over the same field list, and names are
 * ignored, so a value's position is its only link to its field. What one visitor pushes for a kind
 * of field, the other must pull in the same order, so a change to one needs the matching change in
 * the other. During the replay a table of original and copy pairs redirects references.
 */
#include "platform/scene/FieldCopier.h"

#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"

#include <algorithm>

namespace Engine {

// Must run after the last Add and before the first Find, whose binary search misses pairs in an
// unsorted table. An empty table needs no sealing, so Replay's default argument works as it is.
void Remap::Seal() { std::sort(pairs_.begin(), pairs_.end()); }

Object* Remap::Find(const Object* original) const {
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), original,
                             [](const auto& pair, const Object* o) { return pair.first < o; });
  // The search stops at the first pair not below `original`, which may be another object's pair or
  // the end, hence both tests.
  return it != pairs_.end() && it->first == original ? it->second : nullptr;
}

class FieldRecorder final : public FieldVisitor {
 public:
  explicit FieldRecorder(std::vector<FieldCopier::Value>& out) : out_(out) {}
  void Visit(std::string_view, bool& v) override { out_.emplace_back(v); }
  void Visit(std::string_view, std::int32_t& v) override { out_.emplace_back(v); }
  void Visit(std::string_view, float& v) override { out_.emplace_back(v); }
  void Visit(std::string_view, double& v) override { out_.emplace_back(v); }
  void Visit(std::string_view, std::string& v) override { out_.emplace_back(v); }
  void Visit(std::string_view, Vector2& v) override { out_.emplace_back(v); }
  void Visit(std::string_view, Vector3& v) override { out_.emplace_back(v); }
  void Visit(std::string_view, Vector4& v) override { out_.emplace_back(v); }
  void Visit(std::string_view, Quaternion& v) override { out_.emplace_back(v); }
  void Visit(std::string_view, Color& v) override { out_.emplace_back(v); }
  void VisitEnum(std::string_view, EnumAccess& e) override { out_.emplace_back(std::int32_t{e.Get()}); }
  void VisitRef(std::string_view, RefAccess& r) override { out_.emplace_back(r.Get()); }
  void VisitList(std::string_view, ListAccess& l) override {
    // The size goes in ahead of the items, since the replay has to resize its list before it can
    // fill it.
    out_.emplace_back(l.Size());
    for (std::size_t i = 0; i < l.Size(); ++i) l.VisitElement(i, *this);
  }
  void VisitRecord(std::string_view, RecordAccess& r) override { r.Fields(*this); }
  // Dictionaries, sets and callbacks belong to the running original: a copy starts with them empty.
  void VisitOpaque(std::string_view, OpaqueAccess&) override {}
  // How many values the pointee took, so that a copy without one can pass over them.
  void VisitShared(std::string_view, SharedAccess& s) override {
    // Remembered as an index, because pushing the pointee's values may reallocate the vector. With
    // at = 5 and three values landing in 6 to 8, the size becomes 9 and the slot gets 9 - 5 - 1 =
    // 3.
    const std::size_t at = out_.size();
    out_.emplace_back(std::size_t{0});
    s.VisitTarget(*this);
    out_[at] = out_.size() - at - 1;
  }

 private:
  std::vector<FieldCopier::Value>& out_;
};

class FieldReplayer final : public FieldVisitor {
 public:
  FieldReplayer(std::vector<FieldCopier::Value>& in, const Remap& remap) : in_(in), remap_(remap) {}
  void Visit(std::string_view, bool& v) override { v = Next<bool>(); }
  void Visit(std::string_view, std::int32_t& v) override { v = Next<std::int32_t>(); }
  void Visit(std::string_view, float& v) override { v = Next<float>(); }
  void Visit(std::string_view, double& v) override { v = Next<double>(); }
  // Moves the text out of the recording, so one Record serves one Replay.
  void Visit(std::string_view, std::string& v) override { v = std::move(Next<std::string>()); }
  void Visit(std::string_view, Vector2& v) override { v = Next<Vector2>(); }
  void Visit(std::string_view, Vector3& v) override { v = Next<Vector3>(); }
  void Visit(std::string_view, Vector4& v) override { v = Next<Vector4>(); }
  void Visit(std::string_view, Quaternion& v) override { v = Next<Quaternion>(); }
  void Visit(std::string_view, Color& v) override { v = Next<Color>(); }
  void VisitEnum(std::string_view, EnumAccess& e) override { e.Set(Next<std::int32_t>()); }
  void VisitRef(std::string_view, RefAccess& r) override {
    Object* target = Next<Object*>();
    // A null target or one outside the copied subtree has no entry and is set unchanged.
    if (Object* copy = remap_.Find(target)) target = copy;
    r.Set(target);
  }
  void VisitList(std::string_view, ListAccess& l) override {
    const std::size_t n = Next<std::size_t>();
    if (l.Resizable()) l.Resize(n);
    for (std::size_t i = 0; i < n && i < l.Size(); ++i) l.VisitElement(i, *this);
  }
  void VisitRecord(std::string_view, RecordAccess& r) override { r.Fields(*this); }
  void VisitOpaque(std::string_view, OpaqueAccess&) override {}
  // The copy gets its own copy of what the original's pointer points at, as the editor
  // copies lists; a copy whose pointer is empty keeps it so.
  void VisitShared(std::string_view, SharedAccess& s) override {
    const std::size_t count = Next<std::size_t>();
    // Fixed before the visit, which itself moves next_. With the count 3 read from index 5, next_
    // is 6 and end is 9, so the following field starts at 9 whether or not the pointee was
    // visited.
    const std::size_t end = next_ + count;
    if (count > 0 && s.HasTarget()) s.VisitTarget(*this);
    next_ = end;
  }

 private:
  // Same class, same field list: the kinds line up; std::get throws if a list ever changed.
  template <class T>
  T& Next() {
    // at() throws when the recording holds fewer values than the field list asks for.
    return std::get<T>(in_.at(next_++));
  }

  std::vector<FieldCopier::Value>& in_;
  const Remap& remap_;
  std::size_t next_ = 0;
};

void FieldCopier::Record(Component& from) {
  values_.clear();
  FieldRecorder recorder(values_);
  from.Fields(recorder);
}

void FieldCopier::Replay(Component& to, const Remap& remap) {
  FieldReplayer replayer(values_, remap);
  to.Fields(replayer);
}

}  // namespace Engine
