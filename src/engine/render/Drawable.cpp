/*
 * Connects a drawable to the renderer that lists it. Waking hands it over; while renderer_ is set,
 * changes and queries go through its slot there.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void Drawable::setSortingLayer(std::string_view name) { sortingLayer_ = SortingLayers::value(name); }

void Drawable::awake() { engine().system<Renderer>().add(*this); }

// Leaves the list before the memory goes, so the renderer keeps no dangling entry.
Drawable::~Drawable() {
  if (renderer_) renderer_->forget(*this);
}

void Drawable::liveChanged(bool live) {
  if (renderer_) renderer_->drawableLiveChanged(slot_, live);
}

void Drawable::boundsChanged() {
  if (renderer_) renderer_->drawableBoundsChanged(slot_);
}

bool Drawable::isVisible() const { return renderer_ ? renderer_->isVisible(slot_) : visible_; }

// Unlisted, it measures on the spot.
Rect Drawable::worldBounds() const { return renderer_ ? renderer_->boundsOf(slot_) : measureBounds(); }

Rect transformBounds(const Rect& local, const Affine& world) { return world.boundsOf(local); }

}  // namespace engine
