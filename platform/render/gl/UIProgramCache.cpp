/*
 * Links programs on demand and keeps them by variant string, with the plain one made first as the
 * fallback for the others.
 */
#include "platform/render/gl/UIProgramCache.h"

#include "platform/core/Log.h"
#include "platform/render/gl/UIShaders.h"

#include <stdexcept>

namespace Engine {

UIProgramCache::UIProgramCache() {
  // The plain program must exist: a failure there is the renderer's and throws.
  const UIDrawState plain = library_.StateOf(nullptr);
  auto& slot = programs_[plain.variant];
  slot = Link(plain);
  // The raw pointer stays good when the map grows, since the program itself lives on the heap
  // behind its unique_ptr.
  plain_ = slot.get();
}

std::unique_ptr<GlProgram> UIProgramCache::Link(const UIDrawState& state) {
  return std::make_unique<GlProgram>(state.Source({UIShaders::Vertex}).c_str(),
                                     state.Source({UIShaders::FragmentCommon, state.shader->fragment}).c_str());
}

std::unique_ptr<GlProgram> UIProgramCache::Compile(const UIDrawState& state) const {
  try {
    return Link(state);
  } catch (const std::runtime_error& e) {
    Debug::LogError("UI shader \"" + state.variant + "\": " + e.what() + "; drawn with the plain shader");
    return nullptr;
  }
}

const GlProgram& UIProgramCache::ProgramOf(const UIDrawState& state) {
  auto it = programs_.find(state.variant);
  // A failed compile is stored as null, so the variant is found next time and neither compiled nor
  // logged again.
  if (it == programs_.end()) it = programs_.emplace(state.variant, Compile(state)).first;
  return it->second ? *it->second : *plain_;
}

}  // namespace Engine
