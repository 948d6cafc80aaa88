#include "platform/core/Ref.h"

#include <atomic>

namespace Engine {

namespace {
// Instance numbers only need to be unique per run; negative like the editor's runtime objects.
std::atomic<int> nextInstanceId{-1};
}  // namespace

Object::Object() : life_(std::make_shared<Liveness>()), instanceId_(nextInstanceId.fetch_sub(2)) {}

Object::~Object() { life_->alive = false; }

}  // namespace Engine
