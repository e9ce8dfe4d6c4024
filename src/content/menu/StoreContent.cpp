/*
 * Builds the store's widgets inside a given panel and hands those that change later to the
 * storepanelscript on the same panel. fillStorePanel adds the script first, because the row
 * builders write into its slots as they go. The boost kind is the common key: it picks the name,
 * the icon, the script's slot and the row's place in its column. Prices, counts and the message
 * start blank here, and a click goes back to the script with the kind it was built for.
 */
#include "content/menu/StoreContent.h"

#include <array>
#include <string>

#include "content/hud/HudIcons.h"
#include "content/hud/HudPalette.h"
#include "content/hud/HudWidgets.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/storepanelscript.h"
#include "game/state/BoostIndex.h"

namespace content {
namespace {

using engine::GameObject;
using engine::TextAlign;
using engine::Vec2;
using namespace hud_widgets;
namespace colours = palette::hud;

// Both columns index this table by kind from 0, so its order must follow the BoostIndex numbering,
// and the timed kinds must be the first entries.
constexpr std::array<const char*, BoostIndex::stockKinds> kNames = {
    "SHIELD", "MAGNET", "BAND-AID", "SPEED RUN", "DOUBLE SCORE", "DOUBLE JUMP", "HEALTH PACK"};
constexpr float kHeaderHeight = 70.0f;
// Height kept free above both columns. The points card and the message line, 78 high and 8 below
// the top, have to fit into it.
constexpr float kTopStrip = 100.0f;
constexpr float kDurationRow = 100.0f;
constexpr float kStockRow = 86.0f;
constexpr float kRowGap = 8.0f;

// The health pack has an icon of its own and must be caught before the lookup; the other kinds are
// used directly as an index into the run icons.
UiSprite iconOf(int kind) {
  return kind == BoostIndex::healthPack ? hud_icons::healthPack() : hud_icons::runIcons()[static_cast<std::size_t>(kind)];
}

/// A column of rows stretched over a share of the panel's width, under a heading.
GameObject& column(GameObject& panel, const std::string& name, float fromX, float toX, const std::string& heading) {
  GameObject& col = node(panel, name);
  auto& rect = col.addComponent<engine::RectTransform>();
  rect.setAnchors({fromX, 0.0f}, {toX, 1.0f});
  rect.setOffsetMin({0, 0});
  // Only the top edge is pulled in, so the column follows the panel's height and leaves the strip
  // above it free.
  rect.setOffsetMax({0, -kTopStrip});
  GameObject& title = box(col, "heading", {0, 1}, {8, -kHeaderHeight / 2.0f}, {600, kHeaderHeight});
  title.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
  // Set again after the pivot has moved to the left edge, so that the 8 is measured to the
  // heading's left side and not to another point of the box.
  title.getComponent<engine::RectTransform>()->setAnchoredPosition({8, -kHeaderHeight / 2.0f});
  label(title, heading, 34, colours::muted, TextAlign::Left, true);
  return col;
}

/// A row card stretched over its column's width at `top` below the column's top.
GameObject& rowCard(GameObject& col, const std::string& name, float top, float height) {
  GameObject& row = node(col, name);
  auto& rect = row.addComponent<engine::RectTransform>();
  rect.setAnchors({0, 1}, {1, 1});
  rect.setPivot({0.5f, 1});
  // With both anchors on the column's top edge, the two offsets alone fix the height. The second
  // duration row has top = 70 + 1 * (100 + 8) = 178, so it runs from -178 down to -278.
  rect.setOffsetMin({0, -top - height});
  rect.setOffsetMax({0, -top});
  rounded(row, colours::card, 22).setRaycastTarget(false);
  return row;
}

// Places a box by the middle of its left edge, measured from the middle of the parent's left edge;
// a positive y is above the row's centre line.
GameObject& leftText(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  GameObject& o = box(parent, name, {0, 0.5f}, position, size);
  o.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
  o.getComponent<engine::RectTransform>()->setAnchoredPosition(position);
  return o;
}

// The mirror of leftText: position counts from the parent's right edge, so a negative x moves the
// box inwards.
GameObject& rightBox(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  GameObject& o = box(parent, name, {1, 0.5f}, position, size);
  o.getComponent<engine::RectTransform>()->setPivot({1, 0.5f});
  o.getComponent<engine::RectTransform>()->setAnchoredPosition(position);
  return o;
}

// price() works out its place from these two values as well as buyButton(), so a wider button
// pushes the price left with it.
constexpr float kButtonWidth = 150.0f;
constexpr float kButtonRight = 22.0f;

/// A price just left of the buy button: the number, with the points star before it (a child,
/// so hiding the price hides the star too).
engine::Text& price(GameObject& row) {
  // The right edge lands 22 + 150 + 14 = 186 in from the row's right side, which leaves a gap of
  // 14 to the button.
  GameObject& value = rightBox(row, "price", {-kButtonRight - kButtonWidth - 14.0f, 0}, {100, 50});
  GameObject& star = box(value, "star", {0, 0.5f}, {-24, 0}, {34, 34});
  star.getComponent<engine::RectTransform>()->setPivot({0.5f, 0.5f});
  icon(star, hud_icons::runIcons()[6]);
  return label(value, "", 32, colours::accent, TextAlign::Left, true);
}

/// The row's buy button, named after what it buys ("upgrade MAGNET", "buy MAGNET").
engine::Button& buyButton(GameObject& row, const std::string& name, const std::string& caption,
                          std::function<void()> onClick) {
  return pillButton(row, name, {1, 0.5f}, {-kButtonRight, 0}, {kButtonWidth, 62}, caption, std::move(onClick));
}

void addDurationRow(GameObject& col, storepanelscript& store, int kind) {
  const auto k = static_cast<std::size_t>(kind);
  // The row's top depends on kind alone, so rows can be built in any order without overlapping.
  GameObject& row = rowCard(col, std::string("duration ") + kNames[k], kHeaderHeight + kind * (kDurationRow + kRowGap), kDurationRow);
  GameObject& glyph = box(row, "icon", {0, 0.5f}, {24, 0}, {70, 70});
  glyph.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
  glyph.getComponent<engine::RectTransform>()->setAnchoredPosition({24, 0});
  icon(glyph, iconOf(kind));
  GameObject& name = leftText(row, "name", {116, 18}, {420, 40});
  label(name, kNames[k], 30, colours::ink, TextAlign::Left, true);
  GameObject& info = leftText(row, "lasts", {116, -20}, {420, 34});
  store.durationInfo[k].reset(&label(info, "", 23, colours::muted, TextAlign::Left));

  // The box is 5 * 34 wide, enough for five pips; a change of maxDurationLevels needs the 5
  // changed too.
  GameObject& pips = leftText(row, "levels", {400, 18}, {5 * 34.0f, 34});
  for (int p = 0; p < BoostIndex::maxDurationLevels; ++p) {
    // Pips stand 34 apart from 17 on: 17, 51, 85, 119, 153. They are created in level order under
    // one parent, which is what the script receives.
    GameObject& pip = box(pips, "pip " + std::to_string(p), {0, 0.5f}, {17.0f + 34.0f * static_cast<float>(p), 0}, {24, 24});
    // A bought pip shows this colour at alpha 0.8; unbought it stays faint.
    rounded(pip, colours::health.withAlpha(0.22f), 12).setRaycastTarget(false);
  }
  store.duration[k].reset(&pips);

  engine::Text& cost = price(row);
  // The script gets the price's object here, not its text, so that switching it off takes the star
  // along. The stock rows hand over the text itself.
  store.durationText[k].reset(&cost.gameObject());
  // The handler keeps a Ref and tests it on each click, so a click with an empty Ref does nothing.
  engine::Ref<storepanelscript> ref(&store);
  engine::Button& buy = buyButton(row, std::string("upgrade ") + kNames[k], "UPGRADE", [ref, kind] {
    if (ref) ref->PwrDuration(kind);
  });
  if (auto* caption = buy.gameObject().getComponentInChildren<engine::Text>(true)) caption->setFontSize(24);
  store.durationPlus[k].reset(&buy.gameObject());
}

void addStockRow(GameObject& col, storepanelscript& store, int kind) {
  const auto k = static_cast<std::size_t>(kind);
  GameObject& row = rowCard(col, std::string("stock ") + kNames[k], kHeaderHeight + kind * (kStockRow + kRowGap), kStockRow);
  GameObject& glyph = box(row, "icon", {0, 0.5f}, {24, 0}, {58, 58});
  glyph.getComponent<engine::RectTransform>()->setPivot({0, 0.5f});
  glyph.getComponent<engine::RectTransform>()->setAnchoredPosition({24, 0});
  icon(glyph, iconOf(kind));
  GameObject& name = leftText(row, "name", {104, 14}, {300, 40});
  label(name, kNames[k], 28, colours::ink, TextAlign::Left, true);
  GameObject& owned = leftText(row, "owned", {104, -22}, {70, 32});
  // Only the number is given to the script; the word OWNED beside it is fixed.
  store.stockNo[k].reset(&label(owned, "", 24, colours::ink, TextAlign::Left, true));
  GameObject& most = leftText(row, "most", {150, -22}, {200, 32});
  label(most, "OWNED", 22, colours::muted, TextAlign::Left);

  store.stockVal[k].reset(&price(row));
  engine::Ref<storepanelscript> ref(&store);
  buyButton(row, std::string("buy ") + kNames[k], "BUY", [ref, kind] {
    if (ref) ref->PwrStock(kind);
  });
}

void addPointsAndMessage(GameObject& panel, storepanelscript& store) {
  GameObject& points = card(panel, "points", {1, 1}, {0, -8}, {480, 78}, colours::card, 39);
  GameObject& caption = leftText(points, "caption", {30, 0}, {160, 40});
  label(caption, "POINTS", 26, colours::muted, TextAlign::Left, true);
  GameObject& star = box(points, "star", {0, 0.5f}, {170, 0}, {44, 44});
  icon(star, hud_icons::runIcons()[6]);
  GameObject& value = rightBox(points, "value", {-30, 0}, {250, 60});
  store.scoreText.reset(&label(value, "0", 40, colours::accent, TextAlign::Right, true));

  GameObject& message = box(panel, "message", {0, 1}, {0, -8}, {1100, 78});
  message.getComponent<engine::RectTransform>()->setPivot({0, 1});
  // Ends up 8 in from the left and, with the pivot at the top, covers 8 to 86 below the panel's
  // top, inside the strip of 100.
  message.getComponent<engine::RectTransform>()->setAnchoredPosition({8, -8});
  store.ErrorText.reset(&label(message, "", 34, colours::accent, TextAlign::Left, true));
}

}  // namespace

void fillStorePanel(GameObject& panel) {
  auto& store = panel.addComponent<storepanelscript>();
  // The columns take 0 to 0.53 and 0.55 to 1 of the width, leaving 2 percent between them.
  GameObject& boosts = column(panel, "upgrades", 0.0f, 0.53f, "BOOST UPGRADES");
  for (int kind = 0; kind < BoostIndex::timedKinds; ++kind) addDurationRow(boosts, store, kind);
  GameObject& stocks = column(panel, "stocks", 0.55f, 1.0f, "STOCK FOR YOUR RUNS");
  for (int kind = 0; kind < BoostIndex::stockKinds; ++kind) addStockRow(stocks, store, kind);
  addPointsAndMessage(panel, store);
}

}  // namespace content
