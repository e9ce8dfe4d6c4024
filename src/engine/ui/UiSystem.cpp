#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetDrawer.h"
#include "engine/ui/WidgetPainter.h"

namespace engine {

// Asking for the input service here registers it first, so its frameBegin (which publishes the
// frame's touches) runs before ours.
UiSystem::UiSystem(Engine& engine) : engine_(engine), input_(engine.system<Input>()) {
  mouseAtLastLift_ = input_.lastPointerPosition();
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
    if (c.canvas.get() == &canvas) return;
  canvases_.push_back({Ref<Canvas>(canvas), ++canvasesListed_});
  sortCanvases();
}

void UiSystem::removeCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const ListedCanvas& c) { return !c.canvas || c.canvas.get() == &canvas; });
}

void UiSystem::canvasOrderChanged() { sortCanvases(); }

void UiSystem::sortCanvases() {
  std::erase_if(canvases_, [](const ListedCanvas& c) { return !c.canvas; });
  std::sort(canvases_.begin(), canvases_.end(), [](const ListedCanvas& a, const ListedCanvas& b) {
    int orderA = a.canvas->sortOrder(), orderB = b.canvas->sortOrder();
    return orderA != orderB ? orderA < orderB : a.listedAs < b.listedAs;
  });
}

void UiSystem::addSelectable(Selectable& selectable) {
  for (auto& s : selectables_)
    if (s.get() == &selectable) return;
  selectables_.emplace_back(selectable);
}

void UiSystem::removeSelectable(Selectable& selectable) {
  std::erase_if(selectables_, [&](const Ref<Selectable>& s) { return !s || s.get() == &selectable; });
}

// By index: nothing a canvas does while laid out, hit or drawn switches canvases on or off, but
// the list is read afresh at each step all the same.
template <class F>
void UiSystem::forEachCanvas(F&& visit) const {
  for (std::size_t i = 0; i < canvases_.size(); ++i)
    if (Canvas* canvas = canvases_[i].canvas.get(); canvas && canvas->isActiveAndEnabled()) visit(*canvas);
}

void UiSystem::layout() {
  forEachCanvas([](Canvas& canvas) { canvas.layoutIfChanged(); });
}

Graphic* UiSystem::raycast(Vec2 screenPoint) const {
  for (std::size_t i = canvases_.size(); i-- > 0;)
    if (Canvas* canvas = canvases_[i].canvas.get(); canvas && canvas->isActiveAndEnabled())
      if (Graphic* hit = canvas->raycast(screenPoint)) return hit;
  return nullptr;
}

bool UiSystem::isPointerOver(const GameObject& object) const {
  GameObject* hovered = hover_.get();
  return hovered && object.isAncestorOf(*hovered);
}

void UiSystem::draw(Painter& painter) {
  WidgetPainter widgets(painter);
  forEachCanvas([&](Canvas& canvas) {
    canvas.layoutIfChanged();
    WidgetDrawer::draw(canvas, widgets);
  });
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
  noteHover();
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
      mouseAtLastLift_ = input_.lastPointerPosition();
      break;
    case TouchPhase::Canceled:
      router_.cancel();
      mouseAtLastLift_ = input_.lastPointerPosition();
      break;
  }
}

// A finger held down hovers where it is. Without one, the desktop mouse hovers once it has
// moved since the last press ended, so a tap on a phone leaves no highlight behind.
void UiSystem::updateHover() {
  const Touch* touch = input_.rawFirstTouch();
  if (touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) {
    hover_.reset(objectOf(raycast(touch->position)));
  } else {
    Vec2 mouse = input_.lastPointerPosition();
    hover_.reset(mouse == mouseAtLastLift_ ? nullptr : objectOf(raycast(mouse)));
  }
  noteHover();
}

// Compared by address and by life: the object last hovered may have been destroyed since and
// another made in its place.
void UiSystem::noteHover() {
  GameObject* now = hover_.get();
  if (now == lastHover_ && lastHoverRef_.get() == now) return;
  lastHover_ = now;
  lastHoverRef_.reset(now);
  ++hoverChanges_;
}

void UiSystem::updateTints() {
  float dt = engine_.time().unscaledDeltaTime;
  const Selectable::TintSource shared{hoverChanges_, GameObject::parentChanges(), CanvasGroup::changes(),
                                      Graphic::liveChanges()};
  // By index: a tint update only reads widgets and writes a colour, it switches nothing on or off.
  bool anyGone = false;
  for (std::size_t i = 0; i < selectables_.size(); ++i) {
    Selectable* selectable = selectables_[i].get();
    anyGone = anyGone || !selectable;
    if (!selectable || !selectable->isActiveAndEnabled() || selectable->tintSettled(shared)) continue;
    selectable->updateTint(dt);
    selectable->settleTint(shared);
  }
  if (anyGone) std::erase_if(selectables_, [](const Ref<Selectable>& s) { return !s; });
}

}  // namespace engine
