/*
 * Keeps a slider, its percentage text, the window brightness and the stored value in step.
 * updateBrightness pushes the stored value out to the text, slider and window, while a slider move
 * travels the other way, through the listener to the text and the window. Both paths end in apply,
 * which stores a value only after the device has accepted it.
 */
#include "game/services/BrightnessController.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/state/NumberText.h"
#include "platform/DeviceServices.h"
#include "platform/KeyValueStore.h"

namespace {

// Null while no engine exists; updateBrightness then falls back to the default and apply skips the
// write.
platform::KeyValueStore* store() {
  return engine::Engine::exists() ? &engine::Engine::current().system<platform::KeyValueStore>() : nullptr;
}

/// Sets the window's brightness and, when that worked, remembers it.
void apply(float brightness) {
  platform::DeviceResult result = platform::DeviceServices::current().setWindowBrightness(brightness);
  if (!result.ok) {
    engine::Log::error("brightness: " + result.error);
    return;
  }
  if (platform::KeyValueStore* kv = store()) kv->setFloat(BrightnessController::storeKey, brightness);
}

}  // namespace

/// What the slider's listener reaches; it outlives the controller only as an empty shell.
struct BrightnessController::Binding {
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> text;
  BrightnessController* owner = nullptr;
};

BrightnessController::BrightnessController(engine::Slider* slider, engine::Text* text)
    : binding_(std::make_shared<Binding>()) {
  binding_->slider.reset(slider);
  binding_->text.reset(text);
  binding_->owner = this;
  if (slider) {
    // The listener holds the binding weakly, so a slider that outlives the controller neither
    // keeps the binding alive nor calls into a destroyed owner.
    std::weak_ptr<Binding> weak = binding_;
    slider->onValueChanged.addListener([weak](float) {
      if (auto binding = weak.lock(); binding && binding->owner) binding->owner->brightnessValueChangeCheck();
    });
  }
}

BrightnessController::~BrightnessController() { binding_->owner = nullptr; }

engine::Slider* BrightnessController::slider() const { return binding_->slider.get(); }
engine::Text* BrightnessController::text() const { return binding_->text.get(); }

void BrightnessController::updateBrightness() {
  const platform::KeyValueStore* kv = store();
  const float value = kv ? kv->getFloat(storeKey, defaultBrightness) : defaultBrightness;
  setTextPercent(value);
  // Set without notification, because the listener would otherwise apply and store the same value
  // a second time.
  if (engine::Slider* s = slider()) s->setValueWithoutNotify(value);
  setAppBrightness(value, true);
}

void BrightnessController::brightnessValueChangeCheck() {
  engine::Slider* s = slider();
  if (!s) return;
  setTextPercent(s->value());
  setAppBrightness(s->value(), false);
}

std::string BrightnessController::percentText(float value) {
  return NumberText::percent(value);
}

void BrightnessController::setTextPercent(float value) {
  if (engine::Text* t = text()) t->setText(percentText(value));
}

void BrightnessController::setAppBrightness(float brightness, bool isOnMainThread) {
  if (isOnMainThread) {
    apply(brightness);
    return;
  }
  // The value is captured by copy because the task may run after this call has returned. The
  // result here covers the posting; apply logs a refused brightness itself.
  platform::DeviceResult posted = platform::DeviceServices::current().runOnUiThread([brightness] { apply(brightness); });
  if (!posted.ok) engine::Log::error("brightness: " + posted.error);
}
