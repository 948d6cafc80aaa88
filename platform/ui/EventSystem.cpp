/*
 * Finds the topmost graphic under a point and turns pointer events into presses, drags, clicks and
 * hovers on the Selectable it belongs to. Hit tests go through RaycastTop, which walks canvases
 * and graphics from front to back. OnPointerDown records the control under the pointer's id, and
 * OnDrag and OnPointerUp work from that record, so without a preceding down they do nothing.
 * CanPress and Press offer the same click without a pointer, with a reason when it is refused.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace Engine {

namespace {

// Adds the object's enabled graphics, then its children's, each placed in its parent.
void Collect(const GameObject& go, const Placement& place, std::vector<PlacedGraphic>& out) {
  // A parent goes in before its children, so later entries lie on top.
  for (const auto& c : go.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsAlive() && g->enabled()) out.push_back({g, place});
  for (Transform* child : go.transform().children()) {
    const GameObject& next = child->gameObject();
    // An inactive child drops its whole subtree; a nested canvas is left out because its graphics
    // are collected for that canvas itself.
    if (!next.activeSelf() || next.GetComponent<Canvas>()) continue;
    const auto* rect = next.GetComponent<RectTransform>();
    Collect(next, rect ? rect->PlaceIn(place) : place, out);
  }
}

// Climbs from the graphic hit to the nearest enabled control, so a label inside a button finds the
// button. A control that is enabled but not interactable is still returned and so blocks what lies
// behind it.
Selectable* ControlOf(const GameObject& hit) {
  for (const Transform* t = &hit.transform(); t; t = t->parent())
    for (Selectable* s : t->gameObject().GetComponents<Selectable>())
      if (s->enabled()) return s;
  return nullptr;
}

}  // namespace

void EventSystem::AddCanvas(Canvas& canvas) {
  // Removing first keeps a canvas listed once and moves it to the end, on top of others with an
  // equal sortingOrder.
  RemoveCanvas(canvas);
  canvases_.emplace_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> EventSystem::Canvases() const {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& c : canvases_)
    if (c && c->isActiveAndEnabled()) canvases.push_back(c.get());
  // The sort must be stable so that equal orders keep the order of registration.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

std::vector<PlacedGraphic> EventSystem::GraphicsOf(const Canvas& canvas) const {
  std::vector<PlacedGraphic> out;
  // Relies on the RectTransform that Canvas::Awake makes sure of.
  Collect(canvas.gameObject(), canvas.gameObject().GetComponent<RectTransform>()->Place(), out);
  return out;
}

Graphic* EventSystem::RaycastTop(Vector2 p) const {
  const std::vector<Canvas*> canvases = Canvases();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const std::vector<PlacedGraphic> graphics = GraphicsOf(**c);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if (g->graphic->raycastTarget && PlacedContains(g->place, p)) return g->graphic;
  }
  return nullptr;
}

Canvas* EventSystem::CanvasUnder(Vector2 p) const {
  Graphic* hit = RaycastTop(p);
  if (!hit) return nullptr;
  // The pointer is taken by the root canvas, the one the input service knows.
  Canvas* root = nullptr;
  for (Transform* t = &hit->transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

Selectable* EventSystem::SelectableAt(Vector2 p) const {
  Graphic* hit = RaycastTop(p);
  return hit ? ControlOf(hit->gameObject()) : nullptr;
}

void EventSystem::OnPointerDown(const PointerEvent& e) {
  Selectable* s = SelectableAt(e.position);
  // A press on nothing is stored too, as null, and replaces what an earlier press left under this
  // id.
  pressed_[e.pointerId] = s;
  if (s) s->SetPressed(s->IsInteractable());
  if (s && s->IsInteractable()) s->OnPointerDownAt(e.position);
}

void EventSystem::OnDrag(const PointerEvent& e) {
  auto it = pressed_.find(e.pointerId);
  if (it == pressed_.end() || !it->second) return;
  Selectable* s = it->second.get();
  // Sliding off a control lets it go up; sliding back presses it again.
  s->SetPressed(s->IsInteractable() && SelectableAt(e.position) == s);
  // Drags are still passed on after the pointer has slid off the control, though it no longer
  // shows as pressed.
  if (s->IsInteractable()) s->OnDragAt(e.position);
}

void EventSystem::OnPointerUp(const PointerEvent& e) {
  auto it = pressed_.find(e.pointerId);
  if (it == pressed_.end()) return;
  Selectable* s = it->second.get();
  // The record goes before the callbacks below run, with the control already copied out of it.
  pressed_.erase(it);
  if (!s) return;
  s->SetPressed(false);
  // Releasing anywhere but over the control pressed gives no click.
  if (SelectableAt(e.position) == s) s->OnPointerClick();
}

void EventSystem::PointerHover(Vector2 p) {
  Selectable* now = SelectableAt(p);
  // Staying on the same control calls nothing; on a change the old one is told before the new.
  if (hovered_.get() == now) return;
  if (hovered_) hovered_->SetHovered(false);
  hovered_ = now;
  if (now) now->SetHovered(true);
}

// The checks run from the control's own state to what covers it, and the first that fails supplies
// the reason. Climbing from the control names the nearest hidden parent.
PressResult EventSystem::CanPress(const Selectable& control) const {
  if (!control.IsAlive()) return {false, "the control is destroyed"};
  const GameObject& own = control.gameObject();
  for (const Transform* t = &own.transform(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    if (go.activeSelf()) continue;
    if (&go == &own) return {false, own.name + " is hidden"};
    return {false, own.name + " is hidden: its parent " + go.name + " is hidden"};
  }
  if (!control.enabled()) return {false, own.name + " is disabled"};
  if (!control.interactable) return {false, own.name + " is not interactable"};
  auto* rect = own.GetComponent<RectTransform>();
  if (!rect || !rect->canvas()) return {false, own.name + " is not on a canvas"};
  const Vector2 centre = rect->ScreenCenter();
  Graphic* top = RaycastTop(centre);
  if (!top) return {false, own.name + " has nothing to press at its centre (off screen or no raycast target)"};
  // Only the centre is tested, so a control covered elsewhere still passes. Its own label on top
  // is no obstacle, since ControlOf climbs back to the control.
  if (ControlOf(top->gameObject()) != &control) return {false, own.name + " is covered by " + top->gameObject().name};
  return {true, {}};
}

PressResult EventSystem::Press(Selectable& control) {
  // The answer is taken before the click, whose handlers may hide or destroy the control.
  PressResult can = CanPress(control);
  if (!can) return can;
  control.gameObject().GetComponent<RectTransform>()->displayScale = {control.pressScale, control.pressScale};
  control.OnPointerClick();
  return can;
}

}  // namespace Engine
