#pragma once
// A list of shared records as its class's field list hands it out: a slot that a reader (a scene
// file, a template copy) reads into gets a record of its own first, where a plain shared-pointer
// element would only fill what it already points at. Use in Fields():
//   SharedRecordList<AudioClip> clips(SoundResources); v.VisitList("SoundResources", clips);
#include "platform/core/Fields.h"

#include <memory>
#include <vector>

namespace Engine {

template <class T>
class SharedRecordList final : public ListAccess {
 public:
  explicit SharedRecordList(std::vector<std::shared_ptr<T>>& list) : list_(list) {}
  std::size_t Size() const override { return list_.size(); }
  bool Resizable() const override { return true; }
  void Resize(std::size_t n) override { list_.resize(n); }
  void Empty() override { list_.clear(); }
  void VisitElement(std::size_t i, FieldVisitor& v) override {
    if (!list_[i]) list_[i] = std::make_shared<T>();
    VisitField(v, "", *list_[i]);
  }

 private:
  std::vector<std::shared_ptr<T>>& list_;
};

}  // namespace Engine
