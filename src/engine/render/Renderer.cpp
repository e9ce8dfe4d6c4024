/*
 * Keeps the list of drawables, tells behaviours when their object enters or leaves the main
 * camera's view, and draws the frame. Each drawable has a slot holding its cached bounds and
 * visibility, and knows that slot by index. animate() steps the particles, visibility() walks the
 * slots and calls back into the game, and render() draws the world, then the overlays, into a 16:9
 * viewport. A target and its text cache are made and released together, and nothing is drawn
 * without them.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Fonts.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ScreenPainter.h"
#include "engine/render/TextCache.h"
#include "engine/render/ViewMapping.h"

namespace engine {
namespace {

constexpr int kCompactEveryFrames = 120;

SDL_FRect toFRect(const PixelRect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

/// A drawable's visibility may change only once every live behaviour of its object has
/// started, so that no behaviour hears of it before its start.
bool hasBehaviour(const GameObject& object) {
  for (auto& c : object.components())
    if (componentCast<Behaviour>(c.get())) return true;
  return false;
}

bool behavioursReady(const GameObject& object) {
  for (auto& c : object.components())
    if (auto* b = componentCast<Behaviour>(c.get()); b && b->isActiveAndEnabled() && !b->hasStarted()) return false;
  return true;
}

void announceVisibility(GameObject& object, bool visible) {
  auto& components = object.components();
  // Indexed, with the size read again each turn, because a callback may add components and so move
  // the list's storage.
  for (std::size_t i = 0; i < components.size(); ++i) {
    auto* b = componentCast<Behaviour>(components[i].get());
    if (!b || !b->isActiveAndEnabled()) continue;
    if (visible)
      BehaviourCallbacks::becameVisible(*b);
    else
      BehaviourCallbacks::becameInvisible(*b);
  }
}

}  // namespace

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer::~Renderer() {
  // Drawables may outlive the renderer, so their pointers back to it are cleared.
  for (Slot& slot : slots_)
    if (slot.drawable) slot.drawable->renderer_ = nullptr;
  releaseTarget();
}

// Targets -----------------------------------------------------------------------------------

bool Renderer::useWindow(SDL_Window* window, bool vsync) {
  releaseTarget();
  target_ = RenderTarget::forWindow(window, vsync);
  if (!target_) {
    Log::error(std::string("cannot create a renderer for the window: ") + SDL_GetError());
    return false;
  }
  texts_ = std::make_unique<TextCache>(target_->renderer());
  return true;
}

bool Renderer::useOffscreen(int width, int height) {
  releaseTarget();
  target_ = RenderTarget::offscreen(width, height);
  if (!target_) {
    Log::error(std::string("cannot create an offscreen target: ") + SDL_GetError());
    return false;
  }
  texts_ = std::make_unique<TextCache>(target_->renderer());
  return true;
}

void Renderer::releaseTarget() {
  // The text cache was built on the target's SDL renderer, so it goes first, while that renderer
  // still exists.
  texts_.reset();
  target_.reset();
}

bool Renderer::hasVsync() const { return target_ && target_->hasVsync(); }

void Renderer::outputSize(int& width, int& height) const {
  width = height = 0;
  if (target_) target_->outputSize(width, height);
}

// The next drawFrame() takes the path and clears it, so one request makes one attempt.
void Renderer::requestCapture(std::string path) { capturePath_ = std::move(path); }

PixelRect Renderer::letterbox(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  // Integer arithmetic keeps the bars symmetric to the pixel.
  int w = width, h = width * 9 / 16;
  if (h > height) {
    h = height;
    w = height * 16 / 9;
  }
  return {(width - w) / 2, (height - h) / 2, w, h};
}

// Overlays ----------------------------------------------------------------------------------

int Renderer::addOverlay(int order, std::function<void(Painter&)> draw) {
  int id = nextOverlayId_++;
  overlays_.push_back({id, order, std::move(draw)});
  std::stable_sort(overlays_.begin(), overlays_.end(), [](const Overlay& a, const Overlay& b) {
    // Ids only grow, so overlays of equal order draw in the order they were added.
    return a.order != b.order ? a.order < b.order : a.id < b.id;
  });
  return id;
}

void Renderer::removeOverlay(int id) {
  std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

Vec2 Renderer::measureText(std::string_view utf8, const TextStyle& style, float wrapWidth) {
  return Fonts::measure(utf8, style, wrapWidth);
}

// Cameras and drawables -----------------------------------------------------------------------

Camera* Renderer::mainCamera() {
  // The cached camera is checked anew on each call, as it may have been disabled, destroyed or
  // renamed since.
  if (Camera* c = mainCache_.get();
      c && c->isActiveAndEnabled() && !c->isMarkedForDestroy() && c->gameObject().name() == "Main Camera") {
    return c;
  }
  mainCache_.reset();
  if (GameObject* o = engine_.find("Main Camera")) {
    if (Camera* c = o->getComponent<Camera>(); c && c->isActiveAndEnabled()) {
      mainCache_.reset(c);
      return c;
    }
  }
  // Any active camera serves when the named one is absent. It is not cached, so a "Main Camera"
  // that appears later takes over at once.
  for (auto& ref : cameras_)
    if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

void Renderer::add(Drawable& drawable) {
  drawable.renderer_ = this;
  drawable.slot_ = slots_.size();
  Slot slot;
  slot.drawable = &drawable;
  slot.transform = &drawable.transform();
  slot.live = drawable.isActiveAndEnabled();
  slot.visible = drawable.visible_;
  slot.followsPose = drawable.boundsFollowPose();
  slot.heard = hasBehaviour(drawable.gameObject());
  // If passes_ is 7 during a walk, the slot records 8. That walk ends with passes_ at 8, which is
  // not greater, so the drawable counts as seen only after the following walk.
  slot.listedAtPass = passes_ + (inPass_ ? 1 : 0);  // one listed during a walk waits for the next
  slots_.push_back(slot);
}

void Renderer::forget(Drawable& drawable) {
  // The slot is emptied rather than erased, which keeps the indexes of other drawables and of a
  // walk in progress valid until compact().
  slots_[drawable.slot_].drawable = nullptr;
  drawable.renderer_ = nullptr;
}

// Inline: the visibility walk asks it of every live drawable, and most of them kept still.
inline const Rect& Renderer::currentBounds(Slot& slot) {
  // Bounds that do not follow the pose can change while the transform rests, so no stamp can vouch
  // for them and they are measured on every call.
  if (!slot.followsPose) {
    slot.bounds = slot.drawable->measureBounds();
    return slot.bounds;
  }
  const std::uint64_t stamp = slot.transform->poseStamp();
  if (!slot.boundsKnown || stamp != slot.boundsStamp) rememberBounds(slot, stamp);
  return slot.bounds;
}

void Renderer::rememberBounds(Slot& slot, std::uint64_t stamp) {
  // The drawable is asked for a carried rectangle only while its bounds are unknown. If it has
  // one, later moves just put that rectangle through the world matrix, without measuring again.
  if (!slot.boundsKnown) slot.carries = slot.drawable->carriedRect(slot.carried);
  slot.bounds = slot.carries ? carriedBounds(slot.carried, slot.transform->worldMatrix()) : slot.drawable->measureBounds();
  slot.boundsStamp = stamp;
  slot.boundsKnown = true;
}

Rect Renderer::boundsOf(std::size_t slot) { return currentBounds(slots_[slot]); }

bool Renderer::isVisible(std::size_t index) {
  Slot& slot = slots_[index];
  // Slots with a behaviour hold the state last announced; the others are skipped by the walk and
  // worked out on request.
  return slot.heard ? slot.visible : seenByLastPass(slot);
}

// From where the drawable stands now: it is passed over because nothing on its object can
// hear of its visibility, and nothing of the game asks it otherwise.
bool Renderer::seenByLastPass(Slot& slot) {
  return passes_ > slot.listedAtPass && slot.live && currentBounds(slot).overlaps(lastView_);
}

// An object that gains a behaviour is walked from now on, from the state the last walk would
// have left it in: a change the next walk finds is told as it would have been.
void Renderer::noteListeners() {
  behavioursSeen_ = BehaviourCallbacks::behavioursMade();
  for (Slot& slot : slots_) {
    if (!slot.drawable || slot.heard) continue;
    if (!hasBehaviour(slot.drawable->gameObject())) continue;
    slot.visible = slot.drawable->visible_ = seenByLastPass(slot);
    slot.heard = true;
  }
}

void Renderer::add(Camera& camera) { cameras_.emplace_back(camera); }
void Renderer::add(ParticleSystem& particles) { particles_.emplace_back(particles); }

void Renderer::compact() {
  // Empty slots must go before the renumbering, which follows every drawable pointer. Since
  // indexes change here, this runs before the visibility walk and not within it.
  std::erase_if(slots_, [](const Slot& slot) { return !slot.drawable; });
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].drawable->slot_ = i;
  std::erase_if(cameras_, [](auto& r) { return !r; });
  std::erase_if(particles_, [](auto& r) { return !r; });
}

// The frame ---------------------------------------------------------------------------------

void Renderer::animate(Engine&, float dt) {
  // The count is fixed first, so a system added during the loop waits for the next frame.
  const std::size_t n = particles_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (ParticleSystem* p = particles_[i].get(); p && p->isActiveAndEnabled()) p->simulate(dt);
}

void Renderer::visibility(Engine&) {
  if (--compactCountdown_ <= 0) {
    compact();
    compactCountdown_ = kCompactEveryFrames;
  }
  Camera* camera = mainCamera();
  if (!camera) return;  // nothing to see through: states stay as they are
  const Rect view = camera->viewRect();
  if (BehaviourCallbacks::behavioursMade() != behavioursSeen_) noteListeners();
  // Callbacks may create drawables; those wait for the next pass.
  // (They may also list drawables and so move the slots: none is held across one.)
  inPass_ = true;
  const std::size_t n = slots_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Slot& slot = slots_[i];
    if (!slot.drawable || !slot.heard) continue;
    // A drawable that is not live counts as unseen, so switching one off while in view is a change
    // to announce.
    const bool seen = slot.live && currentBounds(slot).overlaps(view);
    if (seen == slot.visible) continue;
    Drawable& d = *slot.drawable;
    GameObject& object = d.gameObject();
    // The stored state stays as it was, so the next walk finds the same difference and tries
    // again.
    if (!behavioursReady(object)) continue;
    // Both copies are written before the callbacks, which may grow slots_ and leave the slot
    // reference dangling.
    slot.visible = d.visible_ = seen;
    announceVisibility(object, seen);
  }
  inPass_ = false;
  // seenByLastPass() relies on this pair: the view the last finished walk used, and the number of
  // walks finished.
  lastView_ = view;
  ++passes_;
}

bool Renderer::collectWorld(DrawList& list, const PixelRect& viewport) {
  // Cleared before the camera check, so without a camera the caller gets an empty list and not the
  // last frame's.
  list.clear();
  Camera* camera = mainCamera();
  if (!camera) return false;
  ViewMapping mapping(camera->viewRect(), toFRect(viewport));
  collect(list, mapping, texts_.get());
  return true;
}

void Renderer::collect(DrawList& list, const ViewMapping& mapping, TextCache* texts) {
  DrawContext context{list, mapping, texts};
  int drawn = 0;
  for (Slot& slot : slots_) {
    if (!slot.drawable || !slot.live) continue;
    // Drawing tests the bounds itself and ignores the announced visibility, so a drawable whose
    // announcement is still held back is drawn all the same.
    if (!currentBounds(slot).overlaps(mapping.view)) continue;
    slot.drawable->draw(context);
    ++drawn;
  }
  list.sort();
  stats_.drawables = drawn;
}

void Renderer::render(Engine&) {
  if (!target_) return;
  // With automatic drawing off, a pending capture still forces a frame.
  if (!autoDraw_ && capturePath_.empty()) return;
  drawFrame();
}

void Renderer::drawFrame() {
  if (!target_) return;
  SDL_Renderer* r = target_->renderer();
  int w = 0, h = 0;
  target_->outputSize(w, h);
  const PixelRect viewport = letterbox(w, h);
  // Reset before collecting, because collect() sets the drawable count and the later steps add to
  // the other totals.
  stats_ = {};

  SDL_RenderSetClipRect(r, nullptr);
  // The whole output turns black first, which leaves the bars; the clip then keeps the world and
  // overlays inside the viewport. Without a camera the viewport stays black, but overlays are
  // still drawn.
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);

  const SDL_Rect vp{viewport.x, viewport.y, viewport.w, viewport.h};
  SDL_RenderSetClipRect(r, &vp);
  if (Camera* camera = mainCamera()) {
    SDL_Color bg = DrawList::toSdl(camera->backgroundColor());
    SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(r, &vp);
    collectWorld(world_, viewport);
    stats_.triangles += world_.triangleCount();
    stats_.drawCalls += world_.submit(r);
  }
  drawOverlays(viewport);
  SDL_RenderSetClipRect(r, nullptr);

  if (!capturePath_.empty()) {
    // Read before presenting, since SDL does not keep the back buffer's contents valid after a
    // present.
    lastCaptureOk_ = target_->savePng(capturePath_, lastCaptureError_);
    if (lastCaptureOk_) lastCaptureError_.clear();
    capturePath_.clear();
  }
  texts_->endFrame();
  target_->present();
}

void Renderer::drawOverlays(const PixelRect& viewport) {
  if (overlays_.empty()) return;
  // Overlays may add or remove overlays while drawing; this frame draws the ones there now.
  std::vector<Overlay> snapshot = overlays_;
  Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  ScreenPainter painter(target_->renderer(), *texts_, toFRect(viewport), screen);
  for (auto& overlay : snapshot) {
    if (overlay.draw) overlay.draw(painter);
  }
  // Flushed while drawFrame() still has the viewport clip set, and before the draw calls are read.
  painter.flush();
  stats_.drawCalls += painter.drawCalls();
}

}  // namespace engine
