#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scale() const {
  return reference_.y > 0.0f ? static_cast<float>(Screen::height()) / reference_.y : 1.0f;
}

Rect Canvas::rect() const {
  float s = scale();
  float w = static_cast<float>(Screen::width()) / s;
  float h = static_cast<float>(Screen::height()) / s;
  return {-w * 0.5f, -h * 0.5f, w, h};
}

void Canvas::setReferenceResolution(Vec2 reference) {
  reference_ = reference;
  WidgetRaycaster::noteChange();
}

void Canvas::setSortOrder(int order) {
  if (sortOrder_ == order) return;
  sortOrder_ = order;
  if (!isActiveAndEnabled()) return;
  if (auto* ui = engine().findSystem<UiSystem>()) ui->canvasOrderChanged();
}

void Canvas::layout() {
  Transform& t = transform();
  float s = scale();
  Vec2 centre{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
  if (!(t.localScale() == Vec2{s, s})) t.setLocalScale({s, s});
  if (t.localRotation() != 0.0f) t.setLocalRotation(0.0f);
  if (!(t.position() == centre)) t.setPosition(centre);
  GameObject& self = gameObject();
  Rect r = rect();
  // A widget whose subtree has not changed since the last layout in the same rect is passed by
  // without a look at its components (usually one marker moved and the rest stands).
  bool sameRect = r == childrenRect_;
  laidOutChildren_.resize(self.childCount(), {nullptr, 0});
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    GameObject& child = self.child(i);
    LaidOutChild& last = laidOutChildren_[i];
    if (sameRect && last.object == &child && last.treeVersion == child.transform().treeVersion()) continue;
    // A layout stays inside the child's subtree: the versions of the others are not moved by it.
    RectTransform::layoutTree(child, r);
    last = {&child, child.transform().treeVersion()};
  }
  childrenRect_ = r;
  laidOut_ = {Screen::width(), Screen::height(), reference_, t.treeVersion()};
}

void Canvas::layoutIfChanged() {
  const LaidOut& l = laidOut_;
  if (l.screenWidth == Screen::width() && l.screenHeight == Screen::height() && l.reference == reference_ &&
      l.treeVersion == transform().treeVersion())
    return;
  layout();
}

void Canvas::onEnable() {
  layout();
  engine().system<UiSystem>().addCanvas(*this);
}

void Canvas::onDisable() {
  if (auto* ui = engine().findSystem<UiSystem>()) ui->removeCanvas(*this);
}

}  // namespace engine
