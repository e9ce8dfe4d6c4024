#include "content/hud/RunHudCanvas.h"

#include <array>
#include <map>
#include <string>

#include "content/hud/Backing.h"
#include "content/hud/HudAnimations.h"
#include "content/hud/HudIcons.h"
#include "content/hud/HudPalette.h"
#include "content/hud/HudWidgets.h"
#include "content/hud/LevelCompleteBoard.h"
#include "content/hud/LoadingOverlay.h"
#include "content/hud/OverlayShades.h"
#include "content/hud/PausePanels.h"
#include "content/hud/ProgressFill.h"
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
#include "game/menus/poweruppanelscript.h"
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
/// The points card stands left of the pause button in the top right corner.
constexpr float kPointsRight = 36.0f + 92.0f + 20.0f;

/// A band round the screen's edge, `depth` of the width (and proportionally of the height) deep:
/// full-width strips at the top and bottom and the sides between them, so no seams run across.
void frameBand(Image& image, float depth) {
  const float dx = depth;
  const float dy = depth * 16.0f / 9.0f;
  image.setPolygon({{0.0f, 1.0f - dy}, {1.0f, 1.0f - dy}, {1.0f, 1.0f}, {0.0f, 1.0f}});
  image.addPolygon({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, dy}, {0.0f, dy}});
  image.addPolygon({{0.0f, dy}, {dx, dy}, {dx, 1.0f - dy}, {0.0f, 1.0f - dy}});
  image.addPolygon({{1.0f - dx, dy}, {1.0f, dy}, {1.0f, 1.0f - dy}, {1.0f - dx, 1.0f - dy}});
}

/// The red vignette round the screen: its opacity is the HUD's health warning. The overlay's
/// image is the thin outer rim; many wider, fainter shades follow it, each adding a little, so
/// the red fades inward without visible steps.
void addHealthOverlay(GameObject& root, GameUIController& hud) {
  GameObject& overlay = filler(root, "healthIndic");
  Image& rim = overlay.addComponent<Image>(colours::warningRed.withAlpha(0.0f));
  frameBand(rim, 0.004f);
  rim.setRaycastTarget(false);
  auto& shades = overlay.addComponent<OverlayShades>();
  shades.rim.reset(&rim);
  constexpr int kShades = 16;
  for (int i = 0; i < kShades; ++i) {
    const float t = static_cast<float>(i + 1) / static_cast<float>(kShades);
    GameObject& band = filler(overlay, "shade " + std::to_string(i));
    Image& image = band.addComponent<Image>(colours::warningRed.withAlpha(0.0f));
    frameBand(image, 0.004f + 0.075f * t);
    image.setRaycastTarget(false);
    // Strong near the edge, next to nothing at the inner end: the red has no inner edge.
    shades.shades.push_back({engine::Ref<Image>(&image), 0.02f + 0.2f * (1.0f - t) * (1.0f - t)});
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
  // The bar's colour follows the health also while time stands still (tutorial, pause).
  auto& colour = fill.addComponent<engine::Animator>(hud_animations::healthBar());
  colour.setUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  hud.helathbar.reset(&bar);
}

void addSlots(GameObject& root, GameUIController& hud) {
  for (std::size_t i = 0; i < hud.UIobjects.size(); ++i) {
    const float x = kMargin + static_cast<float>(i) * (kSlotSize + kSlotGap);
    GameObject& slot = box(root, "boost slot " + std::to_string(i), {0, 1}, {x, -132.0f}, {kSlotSize, kSlotSize});
    rounded(slot, colours::card, 26).setRaycastTarget(false);
    GameObject& glyph = filler(slot, "icon", 20);
    glyph.getComponent<engine::RectTransform>()->setOffsetMin({20, 36});
    icon(glyph, hud_icons::runIcons()[0]);
    // The time left: a bar on a dark track that shows its full length.
    GameObject& fillArea = box(slot, "time", {0.5f, 0}, {0, 12}, {80, 16});
    fillArea.addComponent<Backing>(colours::track, 4.0f, 12.0f);
    Image& fill = rounded(fillArea, colours::accent, 8);
    fill.setFillMethod(engine::FillMethod::Horizontal);
    fill.setRaycastTarget(false);
    slot.setActive(false);
    hud.UIobjects[i].reset(&slot);
  }
  hud.powerUpsIcon = hud_icons::runIcons();
}

void addPoints(GameObject& root, GameUIController& hud) {
  GameObject& panel = card(root, "points", {1, 1}, {-kPointsRight, -30.0f}, {380, 84}, colours::card, 42);
  GameObject& star = box(panel, "star", {0, 0.5f}, {28, 0}, {50, 50});
  icon(star, hud_icons::runIcons()[6]);
  GameObject& value = box(panel, "value", {1, 0.5f}, {-32, 0}, {270, 70});
  hud.score.reset(&label(value, "0", hud_animations::kPointsFontSize, colours::accent, TextAlign::Right, true));
  value.addComponent<engine::Animator>(hud_animations::points());

  // The badge pops up beside the points when a boost or a bonus is picked up, on a dark disc so
  // that it reads over a pale sky.
  GameObject& badge = box(root, "badge", {1, 1}, {-kPointsRight - 380.0f - 30.0f, -26.0f}, {76, 76});
  badge.addComponent<Backing>(colours::cardSolid, 16.0f, 0.0f, true);
  badge.addComponent<Backing>(colours::ink, 10.0f, 0.0f, true);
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

  // A light track that the run so far fills, and a white runner at the front of the fill.
  GameObject& bar = box(panel, "bar", {0.5f, 0}, {0, 20}, {kWidth, 26});
  rounded(bar, colours::progressTrack, 13);
  GameObject& done = filler(bar, "done", 3);
  Image& doneFill = rounded(done, colours::accentDeep, 10);
  doneFill.setFillMethod(engine::FillMethod::Horizontal);
  doneFill.setFillAmount(0.0f);
  doneFill.setRaycastTarget(false);
  GameObject& area = filler(bar, "area", 1);
  GameObject& handle = filler(area, "runner");
  rounded(handle, colours::ink, 12).setRaycastTarget(false);
  auto& scroll = bar.addComponent<engine::Scrollbar>();
  scroll.setHandleRect(handle.getComponent<engine::RectTransform>());
  scroll.setSize(0.03f);
  scroll.setInteractable(false);
  scroll.setValueWithoutNotify(0.0f);
  hud.distanceScroll.reset(&scroll);
  auto& follow = bar.addComponent<ProgressFill>();
  follow.bar.reset(&scroll);
  follow.fill.reset(&doneFill);
  GameObject& finish = box(panel, "finish", {1, 0}, {-14, 16}, {34, 40});
  icon(finish, hud_icons::flag(colours::ink));
}

/// The in-run stock row: one button per stock kind with the number owned, using a unit of it.
/// Its panel behaviour hides the kinds without stock and closes the row up to the left.
void addStockPanel(GameObject& root, GameUIController& hud) {
  constexpr float kIcon = 84.0f;
  constexpr float kStep = kIcon + 10.0f;
  // Beside the health card, where the thumb that swipes can reach it.
  GameObject& panel = box(root, "powerpanel", {0, 1}, {kMargin + 600.0f + 24.0f, -30}, {7 * kStep, kIcon});
  auto& stockPanel = panel.addComponent<poweruppanelscript>();
  engine::Ref<GameUIController> controller(&hud);
  for (int i = 0; i < BoostIndex::stockKinds; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const float x = static_cast<float>(i) * kStep;
    GameObject& button = box(panel, "stock " + std::to_string(i), {0, 0.5f}, {x, 0}, {kIcon, kIcon});
    rounded(button, colours::card, 22);
    GameObject& glyph = filler(button, "icon", 16);
    icon(glyph, i == BoostIndex::healthPack ? hud_icons::healthPack() : hud_icons::runIcons()[k]);
    GameObject& badge = box(button, "count badge", {1, 0}, {4, -4}, {40, 34});
    badge.getComponent<engine::RectTransform>()->setPivot({1, 0});
    rounded(badge, colours::accent, 17).setRaycastTarget(false);
    GameObject& count = filler(badge, "count");
    stockPanel.stockNo[k].reset(&label(count, "", 24, colours::cardSolid, TextAlign::Center, true));
    stockPanel.icons[k].reset(&button);
    button.addComponent<engine::Button>().onClick.addListener([controller, i] {
      if (!controller) return;
      if (i == BoostIndex::healthPack)
        controller->healthupdate(100.0f);
      else
        controller->stockWithdraw(i);
    });
  }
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
  addPauseButton(root, hud);
  addRunEndPanels(root, hud, level);
  addTutorial(root);
  addPauseScreen(root, hud);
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
