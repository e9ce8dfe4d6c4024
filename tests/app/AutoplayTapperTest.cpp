/*
 * Checks that a tap asked for by button name ends in that button's click, and that nothing is
 * tapped when the button cannot be pressed. The fixture puts buttons on a canvas and their
 * listeners write to the log, which the tests compare with the taps they asked for. Frames have to
 * run after a tap before its click can be expected in the log.
 */
#include "app/host/AutoplayTapper.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using app::AutoplayTapper;

// Members are public because the case table's lambdas call cover() through a base reference, which
// protected access would refuse even inside a derived test.
class AutoplayTapperTest : public testing_support::EngineTest {
 public:
  AutoplayTapperTest() {
    engine::Screen::setSize(1920, 1080);
    canvas = &object("Canvas");
    canvas->addComponent<engine::Canvas>();
  }

  /// A 200 x 100 button whose clicks are written to the log as "clicked <name>".
  engine::Button& button(const std::string& name, engine::Vec2 position, engine::GameObject* parent = nullptr) {
    engine::GameObject& o = object(name, parent ? parent : canvas);
    // Both anchors sit at the middle, so `position` is an offset from the parent's centre: buttons
    // at x -400 and 300 are 700 apart and, at 200 wide, cannot overlap.
    o.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0.5f, 0.5f}, position, {200, 100});
    o.addComponent<engine::Image>();
    auto& b = o.addComponent<engine::Button>();
    // `name` is captured by copy, since the click comes after this call has returned.
    b.onClick.addListener([this, name] { log.push_back("clicked " + name); });
    return b;
  }
  /// An opaque panel over the whole screen, drawn after everything made before it.
  engine::GameObject& cover() {
    engine::GameObject& o = object("cover", canvas);
    o.addComponent<engine::RectTransform>().stretch(0, 0, 0, 0);
    o.addComponent<engine::Image>();
    return o;
  }

  /// Taps the named button now and lets the press and the release arrive.
  bool tapAndSettle(std::string_view name) {
    frames(1);
    auto lifted = AutoplayTapper::tap(engine, name, engine.time().frameCount);
    frames(3);
    return lifted.has_value();
  }

  engine::GameObject* canvas = nullptr;
};

TEST_F(AutoplayTapperTest, TapsTheNamedButtonAtItsCentreAndNoOther) {
  button("store", {-400, 0});
  button("play", {300, -200});
  EXPECT_TRUE(tapAndSettle("play"));
  EXPECT_EQ(log, std::vector<std::string>{"clicked play"});
  EXPECT_TRUE(tapAndSettle("store"));
  EXPECT_EQ(log.back(), "clicked store");
}

TEST_F(AutoplayTapperTest, LabelsOverTheButtonStillLetItBePressed) {
  engine::Button& play = button("play", {0, 0});
  // The label is a child of the button, unlike cover(), which is a sibling on the canvas and does
  // block the press.
  engine::GameObject& label = object("label", &play.gameObject());
  label.addComponent<engine::RectTransform>().stretch(0, 0, 0, 0);
  label.addComponent<engine::Image>();
  EXPECT_TRUE(tapAndSettle("play"));
  EXPECT_EQ(log, std::vector<std::string>{"clicked play"});
}

// A person cannot press what is hidden, switched off, greyed out or covered; nothing is scripted.
TEST_F(AutoplayTapperTest, AButtonNoPersonCouldPressIsNotTapped) {
  struct Case {
    const char* name;
    void (*spoil)(engine::Button&, AutoplayTapperTest&);
  };
  const Case cases[] = {
      {"missing", [](engine::Button& b, AutoplayTapperTest&) { b.gameObject().setName("other"); }},
      {"hidden", [](engine::Button& b, AutoplayTapperTest&) { b.gameObject().setActive(false); }},
      {"switched off", [](engine::Button& b, AutoplayTapperTest&) { b.setEnabled(false); }},
      {"not interactable", [](engine::Button& b, AutoplayTapperTest&) { b.setInteractable(false); }},
      {"covered", [](engine::Button&, AutoplayTapperTest& t) { t.cover(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps an earlier cover or spoiled button out of the next one;
    // `canvas` must then be set again before button() uses it.
    engine.openScene(0, "test", [](engine::Scene&) {});
    canvas = &object("Canvas");
    canvas->addComponent<engine::Canvas>();
    log.clear();
    engine::Button& play = button("play", {0, 0});
    c.spoil(play, *this);
    EXPECT_EQ(AutoplayTapper::findPressable(engine, "play"), nullptr);
    EXPECT_FALSE(tapAndSettle("play"));
    // An empty log alone would not reveal input still queued for a later frame.
    EXPECT_FALSE(engine.system<engine::Input>().hasPendingScript());
    EXPECT_TRUE(log.empty());
  }
}

}  // namespace
