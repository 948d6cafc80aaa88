#pragma once
// An element record of an ID-keyed table: filled from one source record J, keyed by a K.
namespace NorrikLab {

template <class J, class K>
class IAbstractData {
 public:
  virtual ~IAbstractData() = default;
  virtual void Initialization(const J& source) = 0;
  virtual K GetDataID() const = 0;
};

}  // namespace NorrikLab
