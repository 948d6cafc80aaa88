#pragma once
// The compiled interface programs, one per shader variant, each compiled the first time a batch
// asks for it. A variant that does not compile is logged once and draws with the plain program.
// Needs a current GL context.
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/UIShaderLibrary.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class UIProgramCache {
 public:
  UIProgramCache();

  UIShaderLibrary& library() { return library_; }
  const GlProgram& ProgramOf(const UIDrawState& state);
  // "UI/Default" without a material, linked at construction.
  const GlProgram& plain() const { return *plain_; }
  // How many variants have been compiled (or tried).
  int compiled() const { return static_cast<int>(programs_.size()); }

 private:
  // Throws when the variant does not compile; Compile logs that and answers null.
  static std::unique_ptr<GlProgram> Link(const UIDrawState& state);
  std::unique_ptr<GlProgram> Compile(const UIDrawState& state) const;

  UIShaderLibrary library_;
  const GlProgram* plain_ = nullptr;
  std::unordered_map<std::string, std::unique_ptr<GlProgram>> programs_;  // null: failed
};

}  // namespace Engine
