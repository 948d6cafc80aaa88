#include "foundation/singleton/FieldCleaner.h"

namespace NorrikLab {

namespace {

// Looks through a shared pointer: only a container is emptied there; a shared record is left
// as it is (other holders still use it), only this holder's pointer is dropped.
class SharedContainerEmptier final : public Engine::FieldVisitor {
 public:
  void VisitList(std::string_view, Engine::ListAccess& value) override { value.Empty(); }
  void VisitOpaque(std::string_view, Engine::OpaqueAccess& value) override {
    if (value.IsContainer()) value.Reset();
  }

 protected:
  void Unhandled(std::string_view, std::string_view) override {}  // anything but a container stays
};

}  // namespace

// The zero value, as an unset field holds it: all four components 0, not the identity.
void FieldCleaner::Visit(std::string_view, Engine::Quaternion& value) { value = Engine::Quaternion(0, 0, 0, 0); }

void FieldCleaner::VisitShared(std::string_view, Engine::SharedAccess& value) {
  SharedContainerEmptier emptier;
  value.VisitTarget(emptier);
  value.Reset();
}

}  // namespace NorrikLab
