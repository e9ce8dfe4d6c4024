/*
 * Sends presses, moves and releases at screen points and checks who hears them: buttons, drag
 * handlers, or the world input behind the UI. Listeners and recorder components append strings to
 * a shared log, so comparing logs checks the order of events as well as their content. The later
 * tests read button tints instead, which depend on press, hover, interactability and the canvas
 * groups above. The parameterised suite at the end lets a tint settle, makes one change and
 * expects the new colour a frame later.
 */
#include <SDL.h>

#include <functional>
#include <sstream>

#include "WidgetFixture.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::PointerEventData;
using engine::Vec2;

// A stream prints whole floats without decimals, so 900.0 appears as "900" and the expected logs
// stay short.
std::string at(Vec2 p) {
  std::ostringstream s;
  s << p.x << "," << p.y;
  return s.str();
}

/// Writes every pointer event it hears into a shared log.
class Recorder final : public engine::Behaviour, public engine::PointerHandler {
 public:
  // The log is held by reference and must outlive the component. The tests pass the fixture's own.
  explicit Recorder(std::vector<std::string>& log) : log_(log) {}
  void onPointerDown(const PointerEventData& e) override { log_.push_back("down " + at(e.position)); }
  void onPointerUp(const PointerEventData& e) override { log_.push_back("up " + at(e.position)); }
  void onPointerClick(const PointerEventData& e) override { log_.push_back("click " + at(e.position)); }
  void onBeginDrag(const PointerEventData& e) override {
    log_.push_back("begin " + at(e.position) + " from " + at(e.pressPosition));
  }
  void onDrag(const PointerEventData& e) override { log_.push_back("drag " + at(e.position) + " by " + at(e.delta)); }
  void onEndDrag(const PointerEventData& e) override { log_.push_back("end " + at(e.position)); }

 private:
  std::vector<std::string>& log_;
};

/// A swipe area: hears drags only.
class SwipeReader final : public engine::Behaviour, public engine::DragHandler {
 public:
  // Has drag callbacks but none for press or click, and that difference decides whether a press on
  // it is kept from the world.
  explicit SwipeReader(std::vector<std::string>& log) : log_(log) {}
  void onBeginDrag(const PointerEventData& e) override { log_.push_back("swipe begin " + at(e.position)); }
  void onEndDrag(const PointerEventData& e) override { log_.push_back("swipe end " + at(e.position)); }

 private:
  std::vector<std::string>& log_;
};

class PointerEventsTest : public ui_test::WidgetTest {
 protected:
  engine::Button& button(const std::string& name, Vec2 position) {
    auto& b = panel(name, {0.5f, 0.5f}, position, {200, 100}).addComponent<engine::Button>();
    // The name is captured by value because the listener runs long after this call has returned.
    // `this` gives it access to the fixture's log.
    b.onClick.addListener([this, name] { log.push_back("clicked " + name); });
    return b;
  }
};

// "play" spans 860..1060 x 490..590 on the screen, "quit" 860..1060 x 190..290.
TEST_F(PointerEventsTest, AClickNeedsPressAndReleaseOnTheSameButton) {
  button("play", {0, 0});
  button("quit", {0, -300});
  struct Case {
    Vec2 pressAt, releaseAt;
    std::vector<std::string> expected;
  };
  // `playEdge` lies near the corner of "play" but inside it, so a release some way from the press
  // still clicks. `empty` is over neither button, and the cases that start or end there expect no
  // click.
  const Vec2 play{960, 540}, playEdge{1050, 580}, quit{960, 240}, empty{200, 900};
  for (const Case& c : {Case{play, play, {"clicked play"}}, Case{play, playEdge, {"clicked play"}},
                        Case{quit, quit, {"clicked quit"}}, Case{play, quit, {}}, Case{play, empty, {}},
                        Case{empty, play, {}}}) {
    SCOPED_TRACE(at(c.pressAt) + " -> " + at(c.releaseAt));
    // The buttons and the log carry over from case to case, so entries of the last one have to go
    // first.
    log.clear();
    press(c.pressAt);
    release(c.releaseAt);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(PointerEventsTest, AButtonThatIsOffOrNotInteractableDoesNotClick) {
  auto& b = button("play", {0, 0});
  b.setInteractable(false);
  // Two separate switches are tried one at a time: not interactable but enabled, then interactable
  // but disabled. The last tap shows that the button recovers once both are on.
  tap({960, 540});
  b.setInteractable(true);
  b.setEnabled(false);
  tap({960, 540});
  EXPECT_TRUE(log.empty());
  b.setEnabled(true);
  tap({960, 540});
  EXPECT_EQ(log, std::vector<std::string>{"clicked play"});
}

TEST_F(PointerEventsTest, DragEventsCarryScreenPositions) {
  auto& area = panel("area", {0.5f, 0.5f}, {0, 0}, {800, 800});
  // Listens for presses, clicks and drags on one widget, which shows how the two kinds of event
  // interleave.
  area.addComponent<Recorder>(log);
  press({900, 500});
  moveTo({905, 500});  // within the drag threshold: still a press
  // The drag starts here, 60 pixels above the press. Its delta is measured from the last position,
  // 905,500, giving -5,60, while the begin event still carries the press point 900,500.
  moveTo({900, 560});
  moveTo({900, 600});
  // The release point differs from the last move, so a final drag by 0,10 comes before the up. The
  // click arrives despite the drag, because press and drag belong to the same object, and the end
  // of the drag comes last.
  release({900, 610});
  EXPECT_EQ(log, (std::vector<std::string>{"down 900,500", "begin 900,560 from 900,500", "drag 900,560 by -5,60",
                                           "drag 900,600 by 0,40", "drag 900,610 by 0,10", "up 900,610",
                                           "click 900,610", "end 900,610"}));
}

TEST_F(PointerEventsTest, ADragOnTheParentTakesThePressFromTheButton) {
  auto& list = panel("list", {0.5f, 0.5f}, {0, 0}, {800, 800});
  // The row's button takes the press first, so the list logs no "down". It enters the log once the
  // pointer has moved far enough to drag.
  list.addComponent<Recorder>(log);
  auto& row = panel("row", {0.5f, 0.5f}, {0, 0}, {400, 100}, &list);
  auto& b = row.addComponent<engine::Button>();
  b.onClick.addListener([this] { log.push_back("clicked row"); });

  press({960, 540});
  EXPECT_TRUE(b.isPressed());
  moveTo({960, 600});
  EXPECT_FALSE(b.isPressed());  // the list's drag took the press over
  // The second drag's delta is 0,-60, back to the press point. The list gets neither an up nor a
  // click, since the press was never its own.
  release({960, 540});          // back over the row: still no click
  EXPECT_EQ(log, (std::vector<std::string>{"begin 960,600 from 960,540", "drag 960,600 by 0,60", "drag 960,540 by 0,-60",
                                           "end 960,540"}));
}

TEST_F(PointerEventsTest, APressOnAWidgetIsNotAWorldTouch) {
  button("play", {0, 0});
  // Anchored at the bottom-left corner. Hearing drags alone does not claim the press, so the world
  // still sees the touch.
  panel("swipeArea", {0, 0}, {0, 0}, {400, 400}).addComponent<SwipeReader>(log);  // 0..400 x 0..400
  panel("picture", {1, 0}, {0, 0}, {400, 400});                                    // 1520..1920 x 0..400
  struct Case {
    Vec2 point;
    int worldTouches;
  };
  // The points are the button, the swipe area, a picture without any handler, and bare screen. The
  // button is the one that keeps the touch from the world.
  for (const Case& c : {Case{{960, 540}, 0}, Case{{200, 200}, 1}, Case{{1700, 200}, 1}, Case{{960, 900}, 1}}) {
    SCOPED_TRACE(at(c.point));
    press(c.point);
    EXPECT_EQ(engine::Input::touchCount(), c.worldTouches);
    // A move of 5 pixels stays a press rather than a drag, so the count shows who owns the touch
    // before any drag begins.
    moveTo(c.point + Vec2{0, 5});
    EXPECT_EQ(engine::Input::touchCount(), c.worldTouches);  // claimed until lifted
    release(c.point);
  }
}

TEST_F(PointerEventsTest, AWidgetRemovedDuringAPressHearsNothingMore) {
  auto& area = panel("area", {0.5f, 0.5f}, {0, 0}, {800, 800});
  area.addComponent<Recorder>(log);
  press({960, 540});
  moveTo({960, 600});
  // Destroyed in the middle of a drag. The log stops at the last drag before this: no end, up or
  // click is sent to the removed widget.
  engine.destroy(area);
  moveTo({960, 650});
  release({960, 650});
  EXPECT_EQ(log, (std::vector<std::string>{"down 960,540", "begin 960,600 from 960,540", "drag 960,600 by 0,60"}));
}

TEST_F(PointerEventsTest, AButtonShowsItsPressedTintWhileHeldOverIt) {
  auto& b = button("play", {0, 0});
  engine::ColorTint tint;
  // Without a fade the image takes the new colour at once; with one, these checks could catch a
  // blend between two colours.
  tint.fadeSeconds = 0;
  b.setColors(tint);
  auto& image = *b.gameObject().getComponent<engine::Image>();
  press({960, 540});
  EXPECT_EQ(image.tint(), tint.pressed);
  moveTo({960, 900});
  EXPECT_EQ(image.tint(), tint.normal);  // slid off: no longer shown pressed
  release({960, 900});
  b.setInteractable(false);
  frames(1);
  // The tint follows the interactable flag as well as the pointer, with no press involved.
  EXPECT_EQ(image.tint(), tint.disabled);
}

TEST_F(PointerEventsTest, TheDesktopMouseHighlightsButRecentTapsDoNot) {
  auto& b = button("play", {0, 0});
  engine::ColorTint tint;
  tint.fadeSeconds = 0;
  b.setColors(tint);
  auto& image = *b.gameObject().getComponent<engine::Image>();
  // The tap ends on the button at the very point it pressed, so a leftover hover would show as a
  // highlight in the next frame.
  tap({960, 540});
  frames(1);
  EXPECT_EQ(image.tint(), tint.normal);  // a finger lifted leaves no highlight

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 1000;
  // 560 above the bottom is 520 below the top of a 1080 high window. With x at 1000 the mouse is
  // inside "play", whose area is 860..1060 x 490..590.
  motion.motion.y = 1080 - 560;  // window coordinates run downwards
  input().handleSdlEvent(motion);
  frames(1);
  EXPECT_EQ(image.tint(), tint.highlighted);
  // The y stays the same; at x = 100 the pointer is left of the button and the highlight must go.
  motion.motion.x = 100;
  input().handleSdlEvent(motion);
  frames(1);
  EXPECT_EQ(image.tint(), tint.normal);
}

// A tint that has settled is not worked out again until something it depends on changes; each
// change below must show in the next frame. "play" sits in "holder"; "locked" (a root panel
// elsewhere on the canvas) has a group that lets nothing below it react.
struct TintCase {
  const char* name;
  // The elaborated `class` declares the fixture in this namespace ahead of its definition, which
  // itself needs `TintCase` complete as its parameter.
  std::function<void(class TintChangeTest&)> change;
  const char* after;  ///< the colour "play" shows: normal, highlighted, pressed or disabled
};

void PrintTo(const TintCase& c, std::ostream* out) { *out << c.name; }

// The case lambdas live outside the class, so what they touch has to be public. The
// using-declarations at the end open up the inherited members they call.
class TintChangeTest : public PointerEventsTest, public testing::WithParamInterface<TintCase> {
 public:
  TintChangeTest() {
    holder = &widget("holder", {0.5f, 0.5f}, {0, 0}, {400, 400});
    group = &holder->addComponent<engine::CanvasGroup>();
    locked = &widget("locked", {0.5f, 0.5f}, {0, 300}, {100, 100});
    locked->addComponent<engine::CanvasGroup>().setInteractable(false);
    play = &button("play", {0, 0});
    // Built as a root panel and then moved under `holder`. Both are centred on the screen, so the
    // button stays at 960,540, where the "Pressed" case presses.
    play->gameObject().setParent(holder, false);
    tint.fadeSeconds = 0;
    play->setColors(tint);
    // Enough frames for the tint to settle on normal. A change that is then overlooked would leave
    // the old colour in place and fail the test.
    frames(3);
  }
  // Any other name gives the normal tint, so a misspelt `after` in a case would be compared with
  // normal.
  engine::Color tintNamed(const std::string& name) const {
    if (name == "highlighted") return tint.highlighted;
    if (name == "pressed") return tint.pressed;
    if (name == "disabled") return tint.disabled;
    return tint.normal;
  }
  engine::Image& image() { return *play->gameObject().getComponent<engine::Image>(); }

  engine::GameObject* holder = nullptr;
  engine::GameObject* locked = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Button* play = nullptr;
  engine::ColorTint tint;
  using PointerEventsTest::frames;
  using PointerEventsTest::engine;
  using PointerEventsTest::press;
  using PointerEventsTest::panel;
};

TEST_P(TintChangeTest, TheNextFrameShowsTheChange) {
  // Guards the starting point: a case that expects "normal" would prove nothing if the tint had
  // been something else before.
  ASSERT_EQ(image().tint(), tint.normal);
  GetParam().change(*this);
  frames(1);
  EXPECT_EQ(image().tint(), tintNamed(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TintChangeTest,
    testing::Values(
        TintCase{"Pressed", [](TintChangeTest& t) { t.press({960, 540}); }, "pressed"},
        TintCase{"GroupLocks", [](TintChangeTest& t) { t.group->setInteractable(false); }, "disabled"},
        TintCase{"LockingGroupSwitchedOff",
                 [](TintChangeTest& t) {
                   // Locks first and lets that settle, so that switching the group off is the
                   // change under test: a disabled group must stop counting.
                   t.group->setInteractable(false);
                   t.frames(1);
                   // A failed ASSERT here leaves just the lambda; the test body still goes on to
                   // its own check.
                   ASSERT_EQ(t.image().tint(), t.tint.disabled);
                   t.group->setEnabled(false);
                 },
                 "normal"},
        TintCase{"LockingGroupAdded", [](TintChangeTest& t) { t.holder->addComponent<engine::CanvasGroup>().setInteractable(false); },
                 "disabled"},
        TintCase{"MovedUnderALockedPanel", [](TintChangeTest& t) { t.play->gameObject().setParent(t.locked); },
                 "disabled"},
        TintCase{"ParentMovedUnderALockedPanel", [](TintChangeTest& t) { t.holder->setParent(t.locked); }, "disabled"},
        TintCase{"TargetGone",
                 [](TintChangeTest& t) {
                   // Shown on another graphic, which is switched off and then destroyed: the
                   // button falls back on its own image.
                   auto& face = t.panel("face", {0.5f, 0.5f}, {0, 0}, {10, 10});
                   t.play->setTargetGraphic(face.getComponent<engine::Image>());
                   t.play->setInteractable(false);
                   face.getComponent<engine::Image>()->setEnabled(false);
                   t.frames(1);
                   // The button is not interactable, yet its own image still shows normal, because
                   // the tint goes to `face` while that is the target.
                   ASSERT_EQ(t.image().tint(), t.tint.normal);
                   t.engine.destroy(face);
                   // The destroyed target goes away in this frame; the frame run by the test body
                   // then tints the button's own image with the disabled colour.
                   t.frames(1);  // gone at the end of this frame
                 },
                 "disabled"}),
    [](const testing::TestParamInfo<TintCase>& info) { return std::string(info.param.name); });

}  // namespace
