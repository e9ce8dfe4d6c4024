/*
 * Builds a screen of widgets from a few layout helpers and then animates part of it. buildUiDemo
 * makes the camera and canvas, adds HudPlayback to the canvas and passes it to the builders of the
 * moving parts, which store pointers to the widgets they create. From then on its update derives
 * the shown values from the engine's clock alone, so no state carries over between frames. The
 * settings panel works apart from this: its toggles and slider change their own widgets through
 * listeners. Builder order matters, because siblings made later draw on top.
 */
#include "content/UiDemoScene.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/state/NumberText.h"

namespace content {
namespace {

using engine::Color;
using engine::FillMethod;
using engine::GameObject;
using engine::Image;
using engine::ImageShape;
using engine::RectTransform;
using engine::Text;
using engine::TextAlign;
using engine::Vec2;

namespace palette {
// The HUD and the settings panel share these colours, so a change to one entry shows in several
// widgets: accent, for instance, paints the score, the pause button, the speed ring, the progress
// handle and the resume button.
constexpr Color backdrop = Color::hex(0x24364f);
constexpr Color dusk = Color::hex(0x3b5a80);
constexpr Color panel = Color::hex(0x14213a);
constexpr Color panelEdge = Color::hex(0x2e4670);
constexpr Color row = Color::hex(0x1d2e4d);
constexpr Color track = Color::hex(0x0b1424);
// These two are the ends of the health bar's blend; health also colours the bandaid ring and
// healthLow the heart.
constexpr Color health = Color::hex(0x4fd17a);
constexpr Color healthLow = Color::hex(0xe8584f);
constexpr Color accent = Color::hex(0xffb23f);
constexpr Color accentDeep = Color::hex(0xe08a12);
constexpr Color teal = Color::hex(0x3ec6c9);
constexpr Color off = Color::hex(0x56607a);
constexpr Color ink = Color::hex(0xf3f6fb);
constexpr Color muted = Color::hex(0x9fb0cc);
// The second argument is the opacity, so the panel's surroundings show through its shadow.
constexpr Color shadow = Color::hex(0x000000, 0.35f);
}  // namespace palette

// Building blocks ---------------------------------------------------------------------------

GameObject& node(GameObject& parent, const char* name) { return parent.engine().createObject(name, &parent); }

/// A fixed-size widget: anchor and pivot at `anchor`, `position` from it (reference pixels).
GameObject& box(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
  GameObject& o = node(parent, name);
  // The anchor is passed twice to serve as the pivot too: {1, 1} with position {-40, -40} leaves
  // the widget's top right corner 40 units in from the parent's.
  o.addComponent<RectTransform>().place(anchor, anchor, position, size);
  return o;
}

// Covers the parent less the same inset on all four sides, so the size follows the parent: an
// inset of 4 in a 340 by 30 track leaves 332 by 22.
GameObject& filler(GameObject& parent, const char* name, float inset = 0.0f) {
  GameObject& o = node(parent, name);
  o.addComponent<RectTransform>().stretch(inset, inset, inset, inset);
  return o;
}

// Adds the image and returns it, so callers can adjust it further or keep its address. A radius of
// half the height gives a pill, as with the 72 high cards and their radius of 36.
Image& rounded(GameObject& o, Color color, float radius) {
  Image& i = o.addComponent<Image>(color);
  i.setRounded(radius);
  return i;
}

// The returned text lives on the given object; callers that update it later keep a pointer or a
// Ref to it.
Text& label(GameObject& o, std::string s, float size, Color color, TextAlign align = TextAlign::Center,
            bool bold = false) {
  Text& t = o.addComponent<Text>(std::move(s), size, color);
  t.setAlignment(align);
  t.setBold(bold);
  return t;
}

/// A rounded panel with a soft shadow below it.
GameObject& card(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                 float radius) {
  // The shadow is made first so that the panel draws over it, and sits 8 units lower so that its
  // bottom edge shows. It is a sibling of the returned panel, not a child, so moving or hiding the
  // panel alone leaves it behind.
  GameObject& shade = box(parent, "shadow", anchor, position + Vec2{0, -8}, size);
  rounded(shade, palette::shadow, radius).setRaycastTarget(false);
  GameObject& o = box(parent, name, anchor, position, size);
  rounded(o, color, radius);
  return o;
}

// Glyphs in rect coordinates ------------------------------------------------------------------

void pauseGlyph(Image& i) {
  // Points are fractions of the image's rect with y pointing up, so the glyph scales with its
  // object. setPolygon gives the first bar and addPolygon joins the second to it.
  i.setPolygon({{0.30f, 0.25f}, {0.44f, 0.25f}, {0.44f, 0.75f}, {0.30f, 0.75f}});
  i.addPolygon({{0.56f, 0.25f}, {0.70f, 0.25f}, {0.70f, 0.75f}, {0.56f, 0.75f}});
}

void shieldGlyph(Image& i) {
  // The lowest point, at y 0.14, is the shield's tip; the top edge rises to 0.88 in the middle.
  i.setPolygon({{0.22f, 0.78f}, {0.5f, 0.88f}, {0.78f, 0.78f}, {0.74f, 0.42f}, {0.5f, 0.14f}, {0.26f, 0.42f}});
}

void boltGlyph(Image& i) {
  // The bolt is two convex pieces that overlap between y 0.47 and 0.56, which closes the zigzag
  // without a gap.
  i.setPolygon({{0.55f, 0.92f}, {0.28f, 0.47f}, {0.52f, 0.47f}, {0.76f, 0.92f}});
  i.addPolygon({{0.40f, 0.56f}, {0.74f, 0.56f}, {0.34f, 0.06f}});
}

void crossGlyph(Image& i) {
  // An upright and a crossbar, each 0.20 thick, share the square from 0.40 to 0.60 in the middle.
  i.setPolygon({{0.40f, 0.18f}, {0.60f, 0.18f}, {0.60f, 0.82f}, {0.40f, 0.82f}});
  i.addPolygon({{0.18f, 0.40f}, {0.82f, 0.40f}, {0.82f, 0.60f}, {0.18f, 0.60f}});
}

void heartGlyph(GameObject& parent) {
  // The lobes span x 0.11 to 0.55 and 0.45 to 0.89, so they overlap in the middle, and the
  // triangle added below covers the notch under them. Circles are a shape of the whole image, so
  // each lobe needs its own object.
  for (float x : {0.33f, 0.67f}) {
    GameObject& lobe = node(parent, "lobe");
    auto& r = lobe.addComponent<RectTransform>();
    r.setAnchors({x - 0.22f, 0.44f}, {x + 0.22f, 0.88f});
    // With no size beyond the anchors, the lobe fills exactly the span between them and scales
    // with the parent.
    r.setSizeDelta({0, 0});
    lobe.addComponent<Image>(palette::healthLow).setShape(ImageShape::Circle);
  }
  GameObject& point = filler(parent, "point");
  point.addComponent<Image>(palette::healthLow)
      .setPolygon({{0.13f, 0.62f}, {0.87f, 0.62f}, {0.5f, 0.12f}});
}

// Moving parts ------------------------------------------------------------------------------

/// Runs the HUD by itself: health drains and refills, boost timers run down, the distance
/// climbs and the progress bar follows.
class HudPlayback final : public engine::Behaviour {
 public:
  // These pointers own nothing. The builders fill them while the scene is built, and update uses
  // them without a check, so a new builder arrangement must still set each one before the first
  // frame.
  Image* healthFill = nullptr;
  Text* healthText = nullptr;
  std::vector<Image*> timers;
  Text* distanceText = nullptr;
  engine::Scrollbar* progress = nullptr;

 protected:
  void update() override {
    float t = static_cast<float>(engine::Time::time());
    // Health swings between 34 and 94 in about 9 seconds.
    float health = 64.0f + 30.0f * std::sin(t * 0.7f);
    healthFill->setFillAmount(health / 100.0f);
    // The colour is fully green from 65 upwards and blends towards red below that: at the lowest
    // value, 34, the blend is 9 / 40, or 0.225.
    healthFill->setColor(Color::lerp(palette::healthLow, palette::health, engine::clamp01((health - 25.0f) / 40.0f)));
    healthText->setText(std::to_string(static_cast<int>(health)));
    for (std::size_t i = 0; i < timers.size(); ++i) {
      // Periods of 9, 13 and 17 seconds with different head starts keep the rings from running out
      // together. At time 0 the first has used 1.5 of its 9 seconds and shows about 0.83.
      float period = 9.0f + 4.0f * static_cast<float>(i);
      float phase = std::fmod(t + 2.5f * static_cast<float>(i) + 1.5f, period);
      timers[i]->setFillAmount(1.0f - phase / period);
    }
    float distance = 37.5f + 1.9f * t;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f m", distance);
    distanceText->setText(buffer);
    // The bar restarts every 12.5 m, roughly every 6.6 seconds, while the distance text keeps
    // climbing. Setting the value without notifying keeps this playback from firing the
    // scrollbar's change listeners.
    progress->setValueWithoutNotify(std::fmod(distance - 37.5f, 12.5f) / 12.5f);
  }
};

// The HUD ---------------------------------------------------------------------------------

void buildHealth(GameObject& canvas, HudPlayback& playback) {
  GameObject& frame = card(canvas, "health", {0, 1}, {40, -40}, {520, 72}, palette::panel, 36);
  GameObject& heart = box(frame, "heart", {0, 0.5f}, {14, 0}, {54, 54});
  heart.getComponent<RectTransform>()->setPivot({0, 0.5f});
  heartGlyph(heart);
  GameObject& track = box(frame, "track", {0, 0.5f}, {84, 0}, {340, 30});
  track.getComponent<RectTransform>()->setPivot({0, 0.5f});
  rounded(track, palette::track, 15);
  // The fill's radius of 11 is the track's 15 less the inset of 4, so the two curves run parallel.
  GameObject& fill = filler(track, "fill", 4);
  playback.healthFill = &rounded(fill, palette::health, 11);
  // The horizontal method makes the fill amount set in update act as the bar's length, so the rect
  // itself never has to be resized.
  playback.healthFill->setFillMethod(FillMethod::Horizontal);
  GameObject& value = box(frame, "value", {1, 0.5f}, {-22, 0}, {80, 50});
  playback.healthText = &label(value, "100", 34, palette::ink, TextAlign::Right, true);
}

void buildScore(GameObject& canvas) {
  // The card's right edge is 150 units in from the screen's, which clears the pause button: that
  // covers 40 to 120 and leaves a gap of 30.
  GameObject& frame = card(canvas, "score", {1, 1}, {-150, -40}, {380, 72}, palette::panel, 36);
  GameObject& caption = box(frame, "caption", {0, 0.5f}, {30, 0}, {140, 50});
  caption.getComponent<RectTransform>()->setPivot({0, 0.5f});
  label(caption, "SCORE", 26, palette::muted, TextAlign::Left, true);
  GameObject& value = box(frame, "value", {1, 0.5f}, {-30, 0}, {220, 50});
  label(value, "12840", 40, palette::accent, TextAlign::Right, true);

  GameObject& pause = box(canvas, "pause", {1, 1}, {-40, -40}, {80, 80});
  pause.addComponent<Image>(palette::accent).setShape(ImageShape::Circle);
  pause.addComponent<engine::Button>();
  pauseGlyph(filler(pause, "glyph").addComponent<Image>(palette::panel));
}

void buildBoosts(GameObject& canvas, HudPlayback& playback) {
  struct Boost {
    const char* name;
    Color color;
    // Each boost brings the function that draws its symbol, so the loop below needs no case for
    // each kind.
    void (*glyph)(Image&);
  };
  const Boost boosts[] = {{"shield", palette::teal, shieldGlyph},
                          {"speed", palette::accent, boltGlyph},
                          {"bandaid", palette::health, crossGlyph}};
  // The first slot starts below the health card, whose bottom is at -112. Each step of 124 is a
  // slot's 104 plus a gap of 20, giving tops at -150, -274 and -398.
  float y = -150.0f;
  for (const Boost& b : boosts) {
    GameObject& slot = box(canvas, b.name, {0, 1}, {40, y}, {104, 104});
    slot.addComponent<Image>(palette::panel).setShape(ImageShape::Circle);
    // Stacked circles make the ring: the timer disc is 92 across and the inner disc 72, which
    // leaves a coloured band 10 wide. The inner disc must come after the timer to cover its
    // middle.
    GameObject& ring = filler(slot, "timer", 6);
    Image& timer = ring.addComponent<Image>(b.color);
    timer.setShape(ImageShape::Circle);
    timer.setFillMethod(FillMethod::Radial360);
    // The order of this list sets the periods in update: shield runs 9 seconds, speed 13 and
    // bandaid 17.
    playback.timers.push_back(&timer);
    GameObject& inner = filler(slot, "inner", 16);
    inner.addComponent<Image>(palette::panel).setShape(ImageShape::Circle);
    b.glyph(filler(inner, "glyph", 8).addComponent<Image>(palette::ink));
    y -= 124.0f;
  }
}

void buildProgress(GameObject& canvas, HudPlayback& playback) {
  GameObject& bar = node(canvas, "progress");
  auto& r = bar.addComponent<RectTransform>();
  // Anchors at a quarter and three quarters make the bar half the canvas wide, with a size delta
  // of 0 adding nothing. Both y anchors are equal, so 26 is the plain height. box cannot express
  // this, as it pins to a single point.
  r.setAnchors({0.25f, 0}, {0.75f, 0});
  r.setPivot({0.5f, 0});
  r.setSizeDelta({0, 26});
  r.setAnchoredPosition({0, 44});
  rounded(bar, palette::track.withAlpha(0.8f), 13);
  GameObject& area = filler(bar, "area", 3);
  GameObject& handle = filler(area, "handle");
  rounded(handle, palette::accent, 10);
  auto& scroll = bar.addComponent<engine::Scrollbar>();
  // The scrollbar moves this rect inside its parent, area, whose inset of 3 keeps the handle off
  // the bar's rim.
  scroll.setHandleRect(handle.getComponent<RectTransform>());
  scroll.setSize(0.08f);
  playback.progress = &scroll;

  GameObject& level = box(canvas, "level", {0.25f, 0}, {0, 84}, {300, 44});
  label(level, "LEVEL 3  ·  FOG", 30, palette::ink, TextAlign::Left, true);
  GameObject& distance = box(canvas, "distance", {0.75f, 0}, {0, 84}, {300, 44});
  playback.distanceText = &label(distance, "37.50 m", 30, palette::ink, TextAlign::Right, true);
}

// The settings panel -----------------------------------------------------------------------

/// One setting row with an ON / OFF pill that flips when pressed.
void toggleRow(GameObject& panel, const char* name, float y, bool on) {
  // y is the row's top measured from the panel's top edge, so it is negative and falls from row to
  // row.
  GameObject& row = box(panel, name, {0.5f, 1}, {0, y}, {640, 84});
  rounded(row, palette::row, 20);
  GameObject& caption = box(row, "caption", {0, 0.5f}, {32, 0}, {360, 60});
  caption.getComponent<RectTransform>()->setPivot({0, 0.5f});
  label(caption, name, 32, palette::ink, TextAlign::Left, true);

  GameObject& pill = box(row, "toggle", {1, 0.5f}, {-20, 0}, {150, 56});
  Image& pillImage = rounded(pill, on ? palette::teal : palette::off, 28);
  GameObject& state = filler(pill, "state");
  Text& stateText = label(state, on ? "ON" : "OFF", 28, palette::ink, TextAlign::Center, true);
  auto& button = pill.addComponent<engine::Button>();
  // The listener outlives this function, so the state lives on the heap and is kept alive by the
  // listener's own copy of the pointer. Each row gets its own value.
  auto value = std::make_shared<bool>(on);
  // The widgets are held as Refs and tested before use, so a press after either is destroyed still
  // flips the value and skips only the missing one.
  button.onClick.addListener([value, image = engine::Ref<Image>(pillImage), text = engine::Ref<Text>(stateText)] {
    *value = !*value;
    if (image) image->setColor(*value ? palette::teal : palette::off);
    if (text) text->setText(*value ? "ON" : "OFF");
  });
}

void brightnessRow(GameObject& panel, float y) {
  GameObject& row = box(panel, "brightness", {0.5f, 1}, {0, y}, {640, 120});
  rounded(row, palette::row, 20);
  GameObject& caption = box(row, "caption", {0, 1}, {32, -14}, {360, 44});
  label(caption, "BRIGHTNESS", 32, palette::ink, TextAlign::Left, true);
  GameObject& percent = box(row, "percent", {1, 1}, {-32, -14}, {160, 44});
  Text& percentText = label(percent, "60 %", 30, palette::accent, TextAlign::Right, true);

  GameObject& sliderObject = box(row, "slider", {0.5f, 0}, {0, 22}, {576, 22});
  rounded(sliderObject, palette::track, 11);
  GameObject& fillArea = filler(sliderObject, "fillArea");
  GameObject& fill = filler(fillArea, "fill");
  rounded(fill, palette::accentDeep, 11);
  // Made after the fill area so that the knob draws over the fill.
  GameObject& handleArea = filler(sliderObject, "handleArea");
  GameObject& handle = box(handleArea, "handle", {0, 0.5f}, {0, 0}, {44, 44});
  // box has put the pivot on the left edge; moving it to the centre lets the middle of the knob,
  // not its side, mark the value.
  handle.getComponent<RectTransform>()->setPivot({0.5f, 0.5f});
  handle.addComponent<Image>(palette::ink).setShape(ImageShape::Circle);
  GameObject& dot = filler(handle, "dot", 12);
  dot.addComponent<Image>(palette::accent).setShape(ImageShape::Circle);

  auto& slider = sliderObject.addComponent<engine::Slider>();
  slider.setFillRect(fill.getComponent<RectTransform>());
  slider.setHandleRect(handle.getComponent<RectTransform>());
  slider.setTargetGraphic(handle.getComponent<Image>());
  // The label already reads 60 %, so this start is set silently; change the two together.
  slider.setValueWithoutNotify(0.6f);
  slider.onValueChanged.addListener([text = engine::Ref<Text>(percentText)](float v) {
    if (text) text->setText(NumberText::percent(v));
  });
}

void buildSettings(GameObject& canvas) {
  // Covers the HUD built before it with a dark tint, while the settings card, made next, stays
  // bright on top.
  GameObject& dim = filler(canvas, "dim");
  dim.addComponent<Image>(Color::hex(0x050a14, 0.35f));

  GameObject& panel = card(canvas, "settings", {0.5f, 0.5f}, {0, 10}, {720, 700}, palette::panel, 36);
  GameObject& header = box(panel, "header", {0.5f, 1}, {0, 0}, {720, 110});
  rounded(header, palette::panelEdge, 36).setRaycastTarget(false);
  // The header is rounded at all four corners. This plain strip, 40 high against a radius of 36,
  // squares off the lower two so that the header meets the panel in a straight line.
  GameObject& headerBase = box(header, "base", {0.5f, 0}, {0, 0}, {720, 40});
  headerBase.addComponent<Image>(palette::panelEdge).setRaycastTarget(false);
  GameObject& title = filler(header, "title");
  label(title, "SETTINGS", 48, palette::ink, TextAlign::Center, true);

  // The header takes the top 110 units. Rows of 84 follow every 100, the brightness row ends at
  // -560, and the resume button starts at -572 in the 700 high panel, so another row needs a
  // taller panel.
  toggleRow(panel, "MUSIC", -140, true);
  toggleRow(panel, "SOUND EFFECTS", -240, true);
  toggleRow(panel, "VIBRATION", -340, false);
  brightnessRow(panel, -440);

  GameObject& resume = box(panel, "resume", {0.5f, 0}, {0, 36}, {360, 92});
  rounded(resume, palette::accent, 46);
  resume.addComponent<engine::Button>();
  GameObject& resumeText = filler(resume, "label");
  label(resumeText, "RESUME", 40, palette::panel, TextAlign::Center, true);
}

void buildUiDemo(engine::Scene& scene) {
  auto& camera = scene.createObject("Main Camera").addComponent<engine::Camera>();
  camera.setBackgroundColor(palette::backdrop);

  GameObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<engine::Canvas>();
  // Hangs 900 units below the bottom edge, so only its upper 1100 show, as a wide dome behind the
  // widgets. It takes no raycasts because it lies under so much of the screen.
  GameObject& glow = box(canvas, "glow", {0.5f, 0}, {0, -900}, {2600, 2000});
  glow.addComponent<Image>(palette::dusk).setShape(ImageShape::Circle);
  glow.getComponent<Image>()->setRaycastTarget(false);

  // Must exist before the builders run, since they write their pointers into it.
  auto& playback = canvas.addComponent<HudPlayback>();
  buildHealth(canvas, playback);
  buildScore(canvas);
  buildBoosts(canvas, playback);
  buildProgress(canvas, playback);
  buildSettings(canvas);
}

}  // namespace

void registerUiDemoScene(engine::SceneRegistry& registry) { registry.add(kUiDemoScene, "ui-demo", buildUiDemo); }

}  // namespace content
