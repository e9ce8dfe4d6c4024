#include "app/host/DeviceOverlays.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

constexpr engine::Color kNoteCard = engine::Color::hex(0x14213a, 0.94f);
constexpr engine::Color kNoteInk = engine::Color::hex(0xf3f6fb);

}  // namespace

DeviceOverlays::DeviceOverlays(engine::Engine& engine) : engine_(engine) {
  overlayId_ = engine.system<engine::Renderer>().addOverlay(kOverlayOrder, [this](engine::Painter& p) { draw(p); });
}

DeviceOverlays::~DeviceOverlays() {
  if (auto* renderer = engine_.findSystem<engine::Renderer>()) renderer->removeOverlay(overlayId_);
}

float DeviceOverlays::dimmingFor(float brightness) {
  // The light left grows with the square root of the setting, as the eye judges brightness:
  // the first start's 0.6 dims the window a little, 0.3 clearly, 0 to the floor.
  const float light = kBrightnessFloor + (1.0f - kBrightnessFloor) * std::sqrt(std::clamp(brightness, 0.0f, 1.0f));
  return 1.0f - light;
}

void DeviceOverlays::setBrightness(float brightness) { brightness_ = std::clamp(brightness, 0.0f, 1.0f); }

void DeviceOverlays::toast(std::string note) {
  note_ = std::move(note);
  noteUntil_ = engine_.time().realtimeSinceStartup + kToastSeconds;
}

void DeviceOverlays::draw(engine::Painter& painter) {
  const engine::Vec2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
  // The note is drawn first, so that it dims with the rest of the window.
  const double left = noteUntil_ - engine_.time().realtimeSinceStartup;
  if (!note_.empty() && left > 0.0) {
    const float fade = static_cast<float>(std::min(1.0, left / (kToastSeconds / 2.0)));
    const float unit = screen.y / 1080.0f;
    engine::TextStyle style;
    style.size = 34.0f * unit;
    style.bold = true;
    style.color = kNoteInk.withAlpha(fade);
    const engine::Vec2 text = painter.measureText(note_, style);
    const engine::Rect card{(screen.x - text.x) / 2.0f - 40.0f * unit, 150.0f * unit, text.x + 80.0f * unit,
                            text.y + 36.0f * unit};
    painter.fillRoundedRect(card, card.height / 2.0f, kNoteCard.withAlpha(kNoteCard.a * fade));
    painter.drawText(note_, card, style);
  }
  const float dim = dimmingFor(brightness_);
  if (dim > 0.0f) painter.fillRect({0.0f, 0.0f, screen.x, screen.y}, engine::Color(0.0f, 0.0f, 0.0f, dim));
}

}  // namespace app
