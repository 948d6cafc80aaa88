#pragma once
// The element record of a game table: the same fields as its source row J, copied one to one by
// Initialization, keyed by INDEX.
#include "foundation/table/IAbstractData.h"

#include <cstdint>

namespace Baltrix {

template <class J>
struct TableElement : J, NorrikLab::IAbstractData<J, std::int32_t> {
  void Initialization(const J& source) override { static_cast<J&>(*this) = source; }
  std::int32_t GetDataID() const override { return this->INDEX; }
};

}  // namespace Baltrix
