#pragma once
// A fresh engine with one canvas on the 1920 x 1080 screen, helpers to place widgets in
// reference pixels and to drive the first finger, and a painter that records what it is told.
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace ui_test {

/// Every call, in order, with its geometry.
class RecordingPainter final : public engine::Painter {
 public:
  struct Call {
    std::string kind{};  ///< "rect", "rounded", "circle", "sector", "polygon", "text", "clip", "unclip"
    engine::Rect rect{};
    engine::Vec2 centre{};
    float radius = 0, start = 0, sweep = 0;
    std::vector<engine::Vec2> points{};
    engine::Color color{};
    std::string text{};
    engine::TextStyle style{};
  };
  std::vector<Call> calls;

  void fillPolygon(std::span<const engine::Vec2> pts, engine::Color c) override {
    calls.push_back({.kind = "polygon", .points = {pts.begin(), pts.end()}, .color = c});
  }
  void fillRect(const engine::Rect& r, engine::Color c) override { calls.push_back({.kind = "rect", .rect = r, .color = c}); }
  void fillRoundedRect(const engine::Rect& r, float radius, engine::Color c) override {
    calls.push_back({.kind = "rounded", .rect = r, .radius = radius, .color = c});
  }
  void fillCircle(engine::Vec2 centre, float radius, engine::Color c) override {
    calls.push_back({.kind = "circle", .centre = centre, .radius = radius, .color = c});
  }
  void fillSector(engine::Vec2 centre, float radius, float start, float sweep, engine::Color c) override {
    calls.push_back({.kind = "sector", .centre = centre, .radius = radius, .start = start, .sweep = sweep, .color = c});
  }
  void drawText(std::string_view s, const engine::Rect& box, const engine::TextStyle& style) override {
    calls.push_back({.kind = "text", .rect = box, .color = style.color, .text = std::string(s), .style = style});
  }
  engine::Vec2 measureText(std::string_view s, const engine::TextStyle& style, float) override {
    return {static_cast<float>(s.size()) * style.size * 0.5f, style.size};
  }
  void pushClip(const engine::Rect& r) override { calls.push_back({.kind = "clip", .rect = r}); }
  void popClip() override { calls.push_back({.kind = "unclip"}); }

  std::vector<std::string> kinds() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.kind);
    return out;
  }
};

class WidgetTest : public testing_support::EngineTest {
 protected:
  WidgetTest() {
    engine::Screen::setSize(1920, 1080);
    canvasObject = &object("Canvas");
    canvas = &canvasObject->addComponent<engine::Canvas>();
  }
  ~WidgetTest() override { engine::Screen::setSize(1920, 1080); }

  engine::UiSystem& ui() { return engine.system<engine::UiSystem>(); }
  engine::Input& input() { return engine.system<engine::Input>(); }

  /// A widget with fixed size, anchored and pivoted at `anchor`, `position` from it.
  engine::GameObject& widget(const std::string& name, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                             engine::GameObject* parent = nullptr) {
    engine::GameObject& o = object(name, parent ? parent : canvasObject);
    o.addComponent<engine::RectTransform>().place(anchor, anchor, position, size);
    return o;
  }
  /// A widget with an image, the usual press target.
  engine::GameObject& panel(const std::string& name, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                            engine::GameObject* parent = nullptr) {
    engine::GameObject& o = widget(name, anchor, position, size, parent);
    o.addComponent<engine::Image>();
    return o;
  }

  // The first finger, one frame per step (screen pixels).
  void press(engine::Vec2 at) {
    input().pointerDown(0, at);
    frames(1);
  }
  void moveTo(engine::Vec2 at) {
    input().pointerMove(0, at);
    frames(1);
  }
  void release(engine::Vec2 at) {
    input().pointerUp(0, at);
    frames(1);
  }
  void tap(engine::Vec2 at) {
    press(at);
    release(at);
  }

  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace ui_test
