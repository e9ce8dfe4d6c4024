/*
 * Draws the simulated provider's banners and full-screen card as a renderer overlay, and turns
 * taps into a close request. use() connects the provider and the overlay; from then on
 * frameBegin() advances the provider and tests the close button, while draw() reads the provider's
 * state afresh. When a card opens or closes, the provider calls back into cardShown(), which
 * switches modal input and the volume. Layout numbers are reference pixels scaled by unit(), with
 * y growing upward from the bottom of the screen.
 */
#include "platform/ads/SimulatedAdScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "platform/ads/SimulatedAdProvider.h"

namespace ads {
namespace {

using engine::Color;
using engine::Painter;
using engine::Rect;
using engine::TextAlign;
using engine::TextStyle;
using engine::Vec2;
using Provider = SimulatedAdProvider;

/// Screen pixels per reference pixel of the game's 1920 x 1080 canvas.
float unit() { return static_cast<float>(engine::Screen::height()) / 1080.0f; }
float screenW() { return static_cast<float>(engine::Screen::width()); }
float screenH() { return static_cast<float>(engine::Screen::height()); }
/// A banner's density-independent pixel in reference pixels.
constexpr float kDp = 2.25f;
/// The sound while a card covers the game, as a share of what it was.
constexpr float kDuckedVolume = 0.2f;

const Color kAdInk = Color::hex(0x1b1f2a);
const Color kAdPaper = Color::hex(0xf7f4ec);
const Color kAdAccent = Color::hex(0x2f80ed);
const Color kAdTag = Color::hex(0xf2c94c);
const Color kBackdrop = Color::hex(0x000000, 0.82f);

TextStyle style(float size, Color color, TextAlign align = TextAlign::Center, bool bold = false) {
  TextStyle s;
  s.size = size;
  s.color = color;
  s.align = align;
  s.bold = bold;
  return s;
}

/// The card in the middle of the screen, reference size 1240 x 760.
Rect cardRect() {
  // At 1920 x 1080 the unit is 1 and the card starts at (340, 160). The scale follows the height
  // alone, so a wider window only adds space at the sides.
  const float u = unit();
  const float w = 1240.0f * u;
  const float h = 760.0f * u;
  return {(screenW() - w) / 2.0f, (screenH() - h) / 2.0f, w, h};
}

/// The yellow "Ad" tag every advertisement carries.
void adTag(Painter& p, Vec2 at, float u) {
  const Rect tag{at.x, at.y, 64.0f * u, 34.0f * u};
  p.fillRoundedRect(tag, 6.0f * u, kAdTag);
  p.drawText("Ad", tag, style(24.0f * u, kAdInk, TextAlign::Center, true));
}

/// A made-up product: a lantern rising over hills, drawn in the card's picture area.
void productArt(Painter& p, const Rect& area, double seconds) {
  p.fillRect(area, Color::hex(0x203a5c));
  const float u = unit();
  // Hills and lantern stay inside the picture.
  p.pushClip(area);
  // Three circles with radii of 0.35, 0.47 and 0.59 of the width. Each centre lies 0.55 of its
  // radius below the picture, so only the top 0.45 shows as a hill.
  for (int i = 0; i < 3; ++i) {
    const float r = area.width * (0.35f + 0.12f * static_cast<float>(i));
    p.fillCircle({area.x + area.width * (0.2f + 0.3f * static_cast<float>(i)), area.y - r * 0.55f}, r,
                 Color::hex(i == 1 ? 0x2d6a4f : 0x40916c));
  }
  // The rise restarts every four seconds. At 5 s it is 0.25, which puts the lantern at 0.3875 of
  // the picture's height.
  const float rise = static_cast<float>(std::fmod(seconds * 0.25, 1.0));
  const Vec2 lantern{area.x + area.width * 0.62f, area.y + area.height * (0.25f + 0.55f * rise)};
  p.fillCircle(lantern, 70.0f * u, Color::hex(0xffd166, 0.25f));
  p.fillRoundedRect({lantern.x - 26.0f * u, lantern.y - 34.0f * u, 52.0f * u, 68.0f * u}, 14.0f * u, Color::hex(0xf4a261));
  p.popClip();
}

}  // namespace

SimulatedAdScreen::SimulatedAdScreen(engine::Engine& engine) : engine_(engine) {}

SimulatedAdScreen::~SimulatedAdScreen() {
  // The provider's callback and the renderer's overlay both capture this, so both must be removed
  // before the object goes. That writes to the provider, which must therefore still be alive
  // unless use(nullptr) was called earlier.
  use(nullptr);
}

// The old connections are undone before the new ones are made, so switching providers leaves one
// overlay and one listener. An overlayId_ of 0 means no overlay is registered, as when the engine
// has no renderer.
void SimulatedAdScreen::use(SimulatedAdProvider* provider) {
  if (provider_) provider_->fullScreenChanged = nullptr;
  if (auto* renderer = engine_.findSystem<engine::Renderer>(); renderer && overlayId_ != 0) renderer->removeOverlay(overlayId_);
  overlayId_ = 0;
  provider_ = provider;
  if (!provider_) return;
  provider_->fullScreenChanged = [this](bool shown) { cardShown(shown); };
  if (auto* renderer = engine_.findSystem<engine::Renderer>())
    overlayId_ = renderer->addOverlay(kOverlayOrder, [this](Painter& p) { draw(p); });
}

void SimulatedAdScreen::cardShown(bool shown) {
  engine_.system<engine::Input>().setModal(shown);
  auto& audio = engine_.system<engine::AudioSystem>();
  if (shown) {
    // The old volume is remembered and not worked out again on closing: 0.8 drops to 0.16 and
    // returns to exactly 0.8. A volume change made while the card is up is overwritten when it
    // closes.
    volumeBeforeCard_ = audio.masterVolume();
    audio.setMasterVolume(volumeBeforeCard_ * kDuckedVolume);
  } else {
    audio.setMasterVolume(volumeBeforeCard_);
  }
}

void SimulatedAdScreen::frameBegin(engine::Engine& engine) {
  if (!provider_) return;
  // The provider advances first, so a button that becomes available this frame can already take
  // this frame's tap.
  provider_->frame(engine.time().frameCount, engine.time().unscaledDeltaTime);
  const Rect close = closeButton();
  if (close.width <= 0.0f) return;
  for (const engine::Touch& touch : engine.system<engine::Input>().modalTouches()) {
    // Only the release counts, wherever the touch began. The loop ends after close() because that
    // call has switched modal input off through cardShown().
    if (touch.phase == engine::TouchPhase::Ended && close.contains(touch.position)) {
      provider_->close();
      return;
    }
  }
}

// Tap test and drawing share this rectangle, so what is seen is what can be pressed. It is empty
// while nothing can be closed, and callers test for that by its width.
Rect SimulatedAdScreen::closeButton() const {
  if (!provider_ || !provider_->canClose()) return {};
  const auto shown = provider_->fullScreen();
  const Rect card = cardRect();
  const float u = unit();
  // At unit 1 on a 1920-wide screen the video's button is 340 x 90 at (790, 200), centred near the
  // card's bottom. The interstitial's is an 84-pixel square at (1470, 810), in the top right
  // corner.
  if (shown && shown->kind == Provider::FullScreenKind::RewardedVideo)
    return {card.center().x - 170.0f * u, card.y + 40.0f * u, 340.0f * u, 90.0f * u};
  return {card.xMax() - 110.0f * u, card.yMax() - 110.0f * u, 84.0f * u, 84.0f * u};
}

// A standard 320 x 50 banner becomes 720 x 112.5 on a 1920 x 1080 screen, starting at x = 600 when
// centred.
Rect SimulatedAdScreen::bannerRect(int width, int height, bool bottomLeft) {
  const float u = unit();
  const float w = static_cast<float>(width) * kDp * u;
  const float h = static_cast<float>(height) * kDp * u;
  return {bottomLeft ? 0.0f : (screenW() - w) / 2.0f, 0.0f, w, h};
}

// Drawing -------------------------------------------------------------------------------------

void SimulatedAdScreen::draw(Painter& painter) const {
  if (!provider_) return;
  // Banners are drawn first so that a full-screen card and its backdrop cover them.
  drawBanners(painter);
  const auto shown = provider_->fullScreen();
  if (!shown) return;
  if (shown->kind == Provider::FullScreenKind::Interstitial)
    drawInterstitial(painter, shown->shownSeconds);
  else
    drawVideo(painter, shown->shownSeconds, shown->rewardGranted);
}

void SimulatedAdScreen::drawBanners(Painter& p) const {
  const float u = unit();
  for (const auto& banner : provider_->banners()) {
    const Rect r = bannerRect(banner.size.width, banner.size.height, banner.position == BannerPosition::BottomLeft);
    p.fillRect(r, kAdPaper);
    p.fillRect({r.x, r.yMax() - 3.0f * u, r.width, 3.0f * u}, kAdAccent);
    adTag(p, {r.x + 12.0f * u, r.y + (r.height - 34.0f * u) / 2.0f}, u);
    // The 300 taken off the width is 90 for the tag on the left and 210 for the install button
    // with its gap. In a 720-wide banner the words run from 90 to 510 and the button starts at
    // 530.
    const Rect words{r.x + 90.0f * u, r.y, r.width - 300.0f * u, r.height};
    p.drawText("Sky Lanterns", {words.x, words.center().y, words.width, words.height / 2.0f},
               style(28.0f * u, kAdInk, TextAlign::Left, true));
    p.drawText("A calm puzzle game", {words.x, words.y + 8.0f * u, words.width, words.height / 2.0f - 8.0f * u},
               style(22.0f * u, Color::hex(0x4b5563), TextAlign::Left));
    const Rect install{r.xMax() - 190.0f * u, r.y + 24.0f * u, 170.0f * u, r.height - 48.0f * u};
    p.fillRoundedRect(install, install.height / 2.0f, kAdAccent);
    p.drawText("INSTALL", install, style(24.0f * u, kAdPaper, TextAlign::Center, true));
  }
}

void SimulatedAdScreen::drawInterstitial(Painter& p, double seconds) const {
  const float u = unit();
  p.fillRect({0, 0, screenW(), screenH()}, kBackdrop);
  const Rect card = cardRect();
  p.fillRoundedRect(card, 28.0f * u, kAdPaper);
  // At unit 1 the picture is 620 x 440, leaving 200 below it for the play button and 120 above it
  // for the tag line.
  const Rect art{card.x + 40.0f * u, card.y + 200.0f * u, card.width * 0.5f, card.height - 320.0f * u};
  productArt(p, art, seconds);
  adTag(p, {card.x + 40.0f * u, card.yMax() - 80.0f * u}, u);
  p.drawText("ADVERTISEMENT", {card.x + 120.0f * u, card.yMax() - 84.0f * u, 600.0f * u, 42.0f * u},
             style(26.0f * u, Color::hex(0x6b7280), TextAlign::Left, true));
  // The text takes what is right of the picture less a margin of 40 on each side, which is 500 at
  // unit 1.
  const Rect text{art.xMax() + 40.0f * u, art.y, card.xMax() - art.xMax() - 80.0f * u, art.height};
  p.drawText("Sky Lanterns", {text.x, text.yMax() - 90.0f * u, text.width, 80.0f * u},
             style(60.0f * u, kAdInk, TextAlign::Left, true));
  TextStyle body = style(30.0f * u, Color::hex(0x374151), TextAlign::Left);
  body.wrap = true;
  p.drawText("Light a lantern, guide it home. Hundreds of calm puzzles, no timers.",
             {text.x, text.y + text.height * 0.25f, text.width, text.height * 0.45f}, body);
  const Rect play{text.x, card.y + 70.0f * u, 360.0f * u, 96.0f * u};
  p.fillRoundedRect(play, 48.0f * u, kAdAccent);
  p.drawText("PLAY FREE", play, style(34.0f * u, kAdPaper, TextAlign::Center, true));

  if (provider_->canClose()) {
    drawCloseButton(p, "\xc3\x97");
  } else {
    // A small countdown where the close button will be.
    const int left = static_cast<int>(std::ceil(Provider::kInterstitialCloseAfter - seconds));
    // These are the numbers of the interstitial's rectangle in closeButton(), repeated because
    // that returns an empty one until the ad can be closed. Change both together.
    const Rect where{card.xMax() - 110.0f * u, card.yMax() - 110.0f * u, 84.0f * u, 84.0f * u};
    p.fillCircle(where.center(), 36.0f * u, Color::hex(0xe5e7eb));
    // Rounding up shows 2 at 0.5 s and 1 at 1.2 s, and the floor of 1 keeps a zero from appearing.
    p.drawText(std::to_string(std::max(left, 1)), where, style(32.0f * u, Color::hex(0x6b7280), TextAlign::Center, true));
  }
}

void SimulatedAdScreen::drawVideo(Painter& p, double seconds, bool granted) const {
  const float u = unit();
  p.fillRect({0, 0, screenW(), screenH()}, Color::hex(0x000000, 0.92f));
  const Rect card = cardRect();
  p.fillRoundedRect(card, 28.0f * u, Color::hex(0x111827));
  // From the top: the tag, the picture, the progress bar, the words, the close button.
  const Rect art{card.x + 40.0f * u, card.y + 230.0f * u, card.width - 80.0f * u, card.height - 340.0f * u};
  productArt(p, art, seconds);
  adTag(p, {card.x + 40.0f * u, card.yMax() - 80.0f * u}, u);
  p.drawText("REWARDED VIDEO", {card.x + 120.0f * u, card.yMax() - 84.0f * u, 600.0f * u, 42.0f * u},
             style(26.0f * u, Color::hex(0x9ca3af), TextAlign::Left, true));

  // The clamp matters because the seconds go on counting while the finished video waits to be
  // closed. At 2 s the bar is 0.4 full.
  const float share = static_cast<float>(std::clamp(seconds / Provider::kVideoSeconds, 0.0, 1.0));
  // The bar is 14 high and starts 34 below the picture, which leaves a gap of 20 between them.
  const Rect track{art.x, art.y - 34.0f * u, art.width, 14.0f * u};
  p.fillRoundedRect(track, 7.0f * u, Color::hex(0x374151));
  p.fillRoundedRect({track.x, track.y, track.width * share, track.height}, 7.0f * u, kAdTag);

  if (granted) {
    // The wording is fixed and does not read AdReward, so a change of the reward's amount needs a
    // change here too.
    p.drawText("Reward granted: +2 lives", {card.x, card.y + 136.0f * u, card.width, 50.0f * u},
               style(34.0f * u, kAdTag, TextAlign::Center, true));
    drawCloseButton(p, "CLOSE");
  } else {
    // At 3.2 s the remaining 1.8 is rounded up and shown as 2.
    const int left = static_cast<int>(std::ceil(Provider::kVideoSeconds - seconds));
    p.drawText("Reward in " + std::to_string(std::max(left, 1)) + " s", {card.x, card.y + 136.0f * u, card.width, 50.0f * u},
               style(34.0f * u, Color::hex(0xe5e7eb), TextAlign::Center, true));
  }
}

void SimulatedAdScreen::drawCloseButton(Painter& p, const char* caption) const {
  const Rect r = closeButton();
  if (r.width <= 0.0f) return;
  // The shape follows from the rectangle: the interstitial's square gives a disc and the video's
  // wide one a pill. The tolerance of one pixel absorbs rounding in the scaled sizes.
  const bool round = std::abs(r.width - r.height) < 1.0f;
  if (round)
    p.fillCircle(r.center(), r.width / 2.0f, Color::hex(0x1f2937));
  else
    p.fillRoundedRect(r, r.height / 2.0f, kAdTag);
  // The caption scales with the button: at unit 1 it is 50.4 on the disc and 37.8 on the pill.
  p.drawText(caption, r, style(r.height * (round ? 0.6f : 0.42f), round ? kAdPaper : kAdInk, TextAlign::Center, true));
}

}  // namespace ads
