#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetDrawer.h"
#include "engine/ui/WidgetPainter.h"
#include "engine/ui/WidgetRaycaster.h"

namespace engine {

// Asking for the input service here registers it first, so its frameBegin (which publishes the
// frame's touches) runs before ours.
UiSystem::UiSystem(Engine& engine) : engine_(engine), input_(engine.system<Input>()) {
  mouseAtLastLift_ = Input::mousePosition();
  attachOverlay();
}

UiSystem::~UiSystem() {
  // While the engine tears its services down they are no longer found; the renderer may be gone.
  if (renderer_ && engine_.findSystem<Renderer>() == renderer_) renderer_->removeOverlay(overlayId_);
}

void UiSystem::attachOverlay() {
  Renderer* renderer = engine_.findSystem<Renderer>();
  if (renderer == renderer_) return;
  renderer_ = renderer;  // a replaced renderer took its overlays with it
  overlayId_ = renderer ? renderer->addOverlay(kOverlayOrder, [this](Painter& p) { draw(p); }) : 0;
}

void UiSystem::addCanvas(Canvas& canvas) {
  for (auto& c : canvases_)
    if (c.get() == &canvas) return;
  canvases_.emplace_back(canvas);
}

void UiSystem::removeCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void UiSystem::addSelectable(Selectable& selectable) {
  for (auto& s : selectables_)
    if (s.get() == &selectable) return;
  selectables_.emplace_back(selectable);
}

void UiSystem::removeSelectable(Selectable& selectable) {
  std::erase_if(selectables_, [&](const Ref<Selectable>& s) { return !s || s.get() == &selectable; });
}

std::vector<Canvas*> UiSystem::canvasesInOrder() const {
  std::vector<Canvas*> out;
  for (auto& c : canvases_)
    if (Canvas* canvas = c.get(); canvas && canvas->isActiveAndEnabled()) out.push_back(canvas);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); });
  return out;
}

void UiSystem::layout() {
  for (Canvas* canvas : canvasesInOrder()) canvas->layoutIfChanged();
}

Graphic* UiSystem::raycast(Vec2 screenPoint) const {
  auto canvases = canvasesInOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Graphic* hit = WidgetRaycaster::raycast(**it, screenPoint)) return hit;
  return nullptr;
}

bool UiSystem::isPointerOver(const GameObject& object) const {
  GameObject* hovered = hover_.get();
  return hovered && object.isAncestorOf(*hovered);
}

void UiSystem::draw(Painter& painter) {
  WidgetPainter widgets(painter);
  for (Canvas* canvas : canvasesInOrder()) {
    canvas->layoutIfChanged();
    WidgetDrawer::draw(*canvas, widgets);
  }
}

void UiSystem::frameBegin(Engine&) {
  attachOverlay();
  layout();
  routeFirstPointer();
  updateHover();
  updateTints();
}

void UiSystem::sceneUnloading(Engine&, Scene&) {
  router_.cancel();
  hover_.reset();
}

namespace {
GameObject* objectOf(Graphic* graphic) { return graphic ? &graphic->gameObject() : nullptr; }
}  // namespace

void UiSystem::routeFirstPointer() {
  const Touch* touch = input_.rawFirstTouch();
  // The finger we follow is gone without an end we saw (its events went elsewhere).
  if (router_.pressing() && (!touch || touch->fingerId != router_.fingerId())) router_.cancel();
  if (!touch) return;
  PointerEventData event{touch->position, touch->deltaPosition, touch->position, touch->fingerId};
  switch (touch->phase) {
    case TouchPhase::Began:
      if (router_.press(objectOf(raycast(touch->position)), event)) input_.consumePress(touch->fingerId);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      router_.move(event);
      break;
    case TouchPhase::Ended:
      if (router_.pressing()) {
        router_.move(event);
        router_.release(objectOf(raycast(touch->position)), event);
      }
      mouseAtLastLift_ = Input::mousePosition();
      break;
    case TouchPhase::Canceled:
      router_.cancel();
      mouseAtLastLift_ = Input::mousePosition();
      break;
  }
}

// A finger held down hovers where it is. Without one, the desktop mouse hovers once it has
// moved since the last press ended, so a tap on a phone leaves no highlight behind.
void UiSystem::updateHover() {
  const Touch* touch = input_.rawFirstTouch();
  if (touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) {
    hover_.reset(objectOf(raycast(touch->position)));
    return;
  }
  Vec2 mouse = Input::mousePosition();
  hover_.reset(mouse == mouseAtLastLift_ ? nullptr : objectOf(raycast(mouse)));
}

void UiSystem::updateTints() {
  float dt = engine_.time().unscaledDeltaTime;
  auto snapshot = selectables_;
  for (auto& s : snapshot)
    if (Selectable* selectable = s.get(); selectable && selectable->isActiveAndEnabled()) selectable->updateTint(dt);
  std::erase_if(selectables_, [](const Ref<Selectable>& s) { return !s; });
}

}  // namespace engine
