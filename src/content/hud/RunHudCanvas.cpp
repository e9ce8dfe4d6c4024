#include "content/hud/RunHudCanvas.h"

#include <array>
#include <map>
#include <string>

#include "content/hud/HudAnimations.h"
#include "content/hud/HudIcons.h"
#include "content/hud/HudPalette.h"
#include "content/hud/HudWidgets.h"
#include "content/hud/LevelCompleteBoard.h"
#include "content/hud/LoadingOverlay.h"
#include "content/hud/OverlayShades.h"
#include "content/hud/RunEndPanels.h"
#include "content/hud/TutorialPanels.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/hud/GameUIController.h"
#include "game/run/touchInputScript.h"
#include "game/state/BoostIndex.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::TextAlign;
using engine::Vec2;
using namespace hud_widgets;
namespace colours = palette::hud;
namespace sounds = engine::sounds;

constexpr float kMargin = 36.0f;
constexpr float kSlotSize = 108.0f;
constexpr float kSlotGap = 14.0f;

/// A band round the screen's edge, `depth` of the width (and proportionally of the height) deep.
void frameBand(Image& image, float depth) {
  const float dx = depth;
  const float dy = depth * 16.0f / 9.0f;
  image.setPolygon({{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f - dx, 1.0f - dy}, {dx, 1.0f - dy}});
  image.addPolygon({{0.0f, 0.0f}, {dx, dy}, {1.0f - dx, dy}, {1.0f, 0.0f}});
  image.addPolygon({{0.0f, 0.0f}, {0.0f, 1.0f}, {dx, 1.0f - dy}, {dx, dy}});
  image.addPolygon({{1.0f, 0.0f}, {1.0f - dx, dy}, {1.0f - dx, 1.0f - dy}, {1.0f, 1.0f}});
}

/// The red vignette round the screen: its opacity is the HUD's health warning. The overlay's
/// image is the outer rim; wider, fainter shades follow it.
void addHealthOverlay(GameObject& root, GameUIController& hud) {
  GameObject& overlay = filler(root, "healthIndic");
  Image& rim = overlay.addComponent<Image>(colours::warningRed.withAlpha(0.0f));
  frameBand(rim, 0.012f);
  rim.setRaycastTarget(false);
  auto& shades = overlay.addComponent<OverlayShades>();
  shades.rim.reset(&rim);
  const float depths[] = {0.022f, 0.034f, 0.048f, 0.064f, 0.082f};
  const float shares[] = {0.5f, 0.3f, 0.18f, 0.1f, 0.05f};
  for (int i = 0; i < 5; ++i) {
    GameObject& band = filler(overlay, "shade " + std::to_string(i));
    Image& image = band.addComponent<Image>(colours::warningRed.withAlpha(0.0f));
    frameBand(image, depths[i]);
    image.setRaycastTarget(false);
    shades.shades.push_back({engine::Ref<Image>(&image), shares[i]});
  }
  auto& group = overlay.addComponent<engine::CanvasGroup>();
  group.setAlpha(0.0f);
  shades.group.reset(&group);
  overlay.addComponent<touchInputScript>();
  hud.healthIndic.reset(&rim);
}

/// The second swipe reader: off while the health overlay's reader is on, so one swipe is one
/// command (the revive flow switches both).
void addSecondSwipeReader(GameObject& root) {
  GameObject& swipes = filler(root, "swipes");
  swipes.addComponent<touchInputScript>().setEnabled(false);
}

void addHealth(GameObject& root, GameUIController& hud) {
  GameObject& panel = card(root, "health", {0, 1}, {kMargin, -30.0f}, {600, 84}, colours::card, 42);
  GameObject& heartIcon = box(panel, "heart", {0, 0.5f}, {53, 0}, {58, 58});
  heartIcon.getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  icon(heartIcon, hud_icons::heart(colours::healthLow));

  GameObject& beat = box(panel, "heartbeat", {0, 0.5f}, {53, 0}, {58, 58});
  beat.getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  icon(beat, hud_icons::heart(colours::hurt));
  beat.addComponent<engine::Animator>(hud_animations::heartbeat());
  beat.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(sounds::kHeartbeat), 0.8f, true, true);
  beat.setActive(false);
  hud.heartbeat.reset(&beat);

  GameObject& track = box(panel, "track", {0, 0.5f}, {96, 0}, {470, 32});
  rounded(track, colours::track, 16);
  GameObject& fill = filler(track, "healthbar", 4);
  Image& bar = rounded(fill, colours::health, 12);
  bar.setFillMethod(engine::FillMethod::Horizontal);
  bar.setRaycastTarget(false);
  fill.addComponent<engine::Animator>(hud_animations::healthBar());
  hud.helathbar.reset(&bar);
}

void addSlots(GameObject& root, GameUIController& hud) {
  for (std::size_t i = 0; i < hud.UIobjects.size(); ++i) {
    const float x = kMargin + static_cast<float>(i) * (kSlotSize + kSlotGap);
    GameObject& slot = box(root, "boost slot " + std::to_string(i), {0, 1}, {x, -132.0f}, {kSlotSize, kSlotSize});
    rounded(slot, colours::card, 26).setRaycastTarget(false);
    GameObject& glyph = filler(slot, "icon", 20);
    glyph.getComponent<engine::RectTransform>()->setOffsetMin({20, 28});
    icon(glyph, hud_icons::runIcons()[0]);
    GameObject& fillArea = box(slot, "time", {0.5f, 0}, {0, 10}, {80, 10});
    Image& fill = rounded(fillArea, colours::accent, 5);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setRaycastTarget(false);
    slot.setActive(false);
    hud.UIobjects[i].reset(&slot);
  }
  hud.powerUpsIcon = hud_icons::runIcons();
}

void addPoints(GameObject& root, GameUIController& hud) {
  GameObject& panel = card(root, "points", {1, 1}, {-kMargin, -30.0f}, {380, 84}, colours::card, 42);
  GameObject& star = box(panel, "star", {0, 0.5f}, {28, 0}, {50, 50});
  icon(star, hud_icons::runIcons()[6]);
  GameObject& value = box(panel, "value", {1, 0.5f}, {-32, 0}, {270, 70});
  hud.score.reset(&label(value, "0", hud_animations::kPointsFontSize, colours::accent, TextAlign::Right, true));
  value.addComponent<engine::Animator>(hud_animations::points());

  // The badge pops up beside the points when a boost or a bonus is picked up.
  GameObject& badge = box(root, "badge", {1, 1}, {-kMargin - 380.0f - 70.0f, -72.0f}, {96, 96});
  badge.addComponent<Image>().setRaycastTarget(false);
  hud_icons::runIcons()[4].applyTo(*badge.getComponent<Image>());
  badge.transform().setLocalScale({0.0f, 0.0f});
  hud.x2.reset(&badge.addComponent<engine::Animator>(hud_animations::badge()));
}

void addProgress(GameObject& root, GameUIController& hud, int level) {
  constexpr float kWidth = 900.0f;
  GameObject& panel = card(root, "progress", {0.5f, 0}, {0, 66}, {kWidth + 80.0f, 104}, colours::card, 30);
  GameObject& caption = box(panel, "level", {0, 1}, {36, -30}, {360, 44});
  caption.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
  caption.getComponent<engine::RectTransform>()->setAnchoredPosition({40, -30});
  label(caption, "LEVEL " + std::to_string(level + 1), 30, colours::ink, TextAlign::Left, true);
  GameObject& distance = box(panel, "distance", {1, 1}, {-40, -30}, {360, 44});
  distance.getComponent<engine::RectTransform>()->setPivot({1, 0.5f});
  distance.getComponent<engine::RectTransform>()->setAnchoredPosition({-40, -30});
  hud.bottomDistance.reset(&label(distance, "0.00 m", 30, colours::accent, TextAlign::Right, true));

  GameObject& bar = box(panel, "bar", {0.5f, 0}, {0, 22}, {kWidth, 22});
  rounded(bar, colours::track, 11);
  GameObject& area = filler(bar, "area", 3);
  GameObject& handle = filler(area, "runner");
  rounded(handle, colours::accent, 8);
  auto& scroll = bar.addComponent<engine::Scrollbar>();
  scroll.setHandleRect(handle.getComponent<engine::RectTransform>());
  scroll.setSize(0.05f);
  scroll.setInteractable(false);
  scroll.setValueWithoutNotify(0.0f);
  hud.distanceScroll.reset(&scroll);
  GameObject& finish = box(panel, "finish", {1, 0}, {-14, 16}, {34, 40});
  icon(finish, hud_icons::flag(colours::ink));
}

/// Where the store's in-run stock row goes: one button per stock kind, using a unit of it.
/// The store's panel behaviour shows the counts and closes up the empty kinds; until it is in
/// the scene the row stays hidden.
void addStockPanel(GameObject& root, GameUIController& hud) {
  constexpr float kIcon = 84.0f;
  GameObject& panel = box(root, "powerpanel", {0.5f, 1}, {0, -30}, {7 * (kIcon + 10.0f), kIcon});
  engine::Ref<GameUIController> controller(&hud);
  for (int i = 0; i < BoostIndex::stockKinds; ++i) {
    const float x = -3.0f * (kIcon + 10.0f) + static_cast<float>(i) * (kIcon + 10.0f);
    GameObject& button = box(panel, "stock " + std::to_string(i), {0.5f, 0.5f}, {x, 0}, {kIcon, kIcon});
    rounded(button, colours::card, 22);
    GameObject& glyph = filler(button, "icon", 16);
    icon(glyph, i == BoostIndex::healthPack ? hud_icons::healthPack() : hud_icons::runIcons()[static_cast<std::size_t>(i)]);
    GameObject& count = box(button, "count", {1, 0}, {-6, 4}, {40, 30});
    label(count, "", 24, colours::ink, TextAlign::Right, true);
    button.addComponent<engine::Button>().onClick.addListener([controller, i] {
      if (!controller) return;
      if (i == BoostIndex::healthPack)
        controller->healthupdate(100.0f);
      else
        controller->stockWithdraw(i);
    });
  }
  panel.setActive(false);
  hud.powerpanel.reset(&panel);
}

void addSounds(GameObject& root) {
  root.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(sounds::kClick), 0.8f);
  // The run music plays whenever its source is switched on.
  auto& music = root.addComponent<engine::AudioSource>(engine::SoundLibrary::clip(sounds::kMusic), 0.45f, true, true);
  music.setEnabled(false);
}

void build(GameObject& root, int level) {
  root.addComponent<engine::Canvas>();
  addSounds(root);
  auto& hud = root.addComponent<GameUIController>();
  addHealthOverlay(root, hud);
  addSecondSwipeReader(root);
  addHealth(root, hud);
  addSlots(root, hud);
  addPoints(root, hud);
  addProgress(root, hud, level);
  addStockPanel(root, hud);
  addRunEndPanels(root, hud, level);
  addTutorial(root);
  addLoadingOverlay(root, hud);
  hud.levelComplete = levelCompleteBoard(level);
}

}  // namespace

const engine::TemplatePtr& runHudCanvas(int level) {
  static std::map<int, engine::TemplatePtr> byLevel;
  engine::TemplatePtr& tmpl = byLevel[level];
  if (!tmpl) tmpl = engine::makeTemplate("runHud", [level](GameObject& root) { build(root, level); });
  return tmpl;
}

}  // namespace content
