// The brightness control, the vibration service and the share and link buttons over the
// recording device services.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/BrightnessController.h"
#include "game/services/SocialButtons.h"
#include "game/services/VibrationController.h"
#include "platform/DataFolder.h"
#include "platform/KeyValueStore.h"
#include "platform/LinkSettings.h"
#include "platform/RecordingDeviceServices.h"
#include "support/TempFolder.h"
#include "support/EngineFixture.h"

namespace {

class DeviceServicesTest : public testing_support::EngineTest {
 protected:
  // The test's name is part of the folder name, so tests of this class that run in parallel
  // processes keep separate stores.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("farwend-devices-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::shared_ptr<platform::RecordingDeviceServices> device = std::make_shared<platform::RecordingDeviceServices>();

  DeviceServicesTest() {
    testing_support::removeTestFolder(folder);
    platform::DataFolder::setOverride(folder);
    platform::DeviceServices::install(device);
  }
  // Taking the recorder out again keeps later tests from reaching a device that belongs to this
  // one.
  ~DeviceServicesTest() override {
    platform::DeviceServices::install(nullptr);
    platform::DataFolder::setOverride({});
    testing_support::removeTestFolder(folder);
  }

  platform::KeyValueStore& store() { return engine.system<platform::KeyValueStore>(); }

  // Both components sit on one engine object that owns them, so they outlive any
  // BrightnessController a test makes on the stack.
  struct Control {
    engine::Slider* slider;
    engine::Text* text;
  };
  Control control(const std::string& name) {
    engine::GameObject& o = object(name);
    return {&o.addComponent<engine::Slider>(), &o.addComponent<engine::Text>()};
  }
};

// The folder is new, so no brightness is stored and the default of 0.6 applies. Reading the key
// with a fallback of -1 proves that the default was also written, since a missing key would return
// -1.
TEST_F(DeviceServicesTest, AFirstStartShowsAndAppliesSixtyPercent) {
  Control c = control("slider");
  BrightnessController brightness(c.slider, c.text);
  brightness.updateBrightness();
  EXPECT_FLOAT_EQ(c.slider->value(), 0.6f);
  EXPECT_EQ(c.text->text(), "60 %");
  EXPECT_EQ(device->windowBrightness(), 0.6f);
  EXPECT_FLOAT_EQ(store().getFloat("brightness", -1.0f), 0.6f);
}

TEST_F(DeviceServicesTest, MovingTheSliderShowsItAtOnceAndAppliesAndStoresItOnTheUiThread) {
  Control c = control("slider");
  BrightnessController brightness(c.slider, c.text);
  brightness.updateBrightness();
  // Zero is a valid brightness and must be stored as such, not taken for a missing value. The text
  // follows at once, while the window and the store only change when the queued work runs in the
  // next frame.
  c.slider->setValue(0.0f);
  EXPECT_EQ(c.text->text(), "0 %");
  EXPECT_EQ(device->windowBrightness(), 0.6f) << "the window changes on the user-interface thread";
  frames(1);
  EXPECT_EQ(device->windowBrightness(), 0.0f);
  EXPECT_FLOAT_EQ(store().getFloat("brightness", -1.0f), 0.0f);
}

// Each move gets a frame of its own, so the first is applied and stored before the second
// overwrites it: 0.6, then 0.25, then 0.8.
TEST_F(DeviceServicesTest, TwoControllersShareTheStoredValueAndTheLastSliderMovedWins) {
  Control menu = control("menu slider");
  Control hud = control("hud slider");
  BrightnessController first(menu.slider, menu.text);
  BrightnessController second(hud.slider, hud.text);
  first.updateBrightness();
  second.updateBrightness();
  menu.slider->setValue(0.25f);
  frames(1);
  hud.slider->setValue(0.8f);
  frames(1);
  EXPECT_FLOAT_EQ(store().getFloat("brightness", -1.0f), 0.8f);
  EXPECT_EQ(device->windowBrightness(), 0.8f);

  // A controller made later (the next scene) starts from the shared value.
  Control next = control("next slider");
  BrightnessController third(next.slider, next.text);
  third.updateBrightness();
  EXPECT_EQ(next.text->text(), "80 %");
}

// The store is written only after the device has accepted the value, so it keeps 0.4 throughout.
// The two log lines are one for the start and one for the move to 0.9.
TEST_F(DeviceServicesTest, AFailedBrightnessIsLoggedAndLeavesTheStoredValue) {
  store().setFloat("brightness", 0.4f);
  Control c = control("slider");
  BrightnessController brightness(c.slider, c.text);
  device->brightnessFails = true;
  testing_support::LogCapture lines;
  brightness.updateBrightness();
  c.slider->setValue(0.9f);
  frames(1);
  EXPECT_FLOAT_EQ(store().getFloat("brightness", -1.0f), 0.4f);
  EXPECT_EQ(lines.lines().size(), 2u);

  // Now the brightness call itself would work, but handing it to the user-interface thread fails.
  // The store must stay as it was in this case too.
  device->brightnessFails = false;
  device->uiThreadFails = true;
  c.slider->setValue(0.7f);
  frames(1);
  EXPECT_FLOAT_EQ(store().getFloat("brightness", -1.0f), 0.4f);
}

TEST_F(DeviceServicesTest, ASliderThatOutlivesItsControllerChangesNothing) {
  Control c = control("slider");
  {
    BrightnessController brightness(c.slider, c.text);
    brightness.updateBrightness();
  }
  c.slider->setValue(0.2f);
  frames(1);
  EXPECT_EQ(device->windowBrightness(), 0.6f);
}

TEST_F(DeviceServicesTest, PercentTextsRoundToWholeNumbersWithABlankBeforeTheSign) {
  for (auto [value, text] : {std::pair{0.6f, "60 %"}, {0.0f, "0 %"}, {1.0f, "100 %"}, {0.555f, "56 %"}, {0.004f, "0 %"}})
    EXPECT_EQ(BrightnessController::percentText(value), text) << value;
}

// The counts after the vibrator goes missing are compared with those from before, so 1 and 1 mean
// that both later calls were dropped without an error.
TEST_F(DeviceServicesTest, VibrationReachesTheVibratorAndIsDroppedWithoutOne) {
  VibrationController().Vibrate(100);
  EXPECT_EQ(device->vibrations, std::vector<std::int64_t>{100});
  VibrationController().VibrateDefault();
  EXPECT_EQ(device->defaultVibrations, 1);
  device->vibratorMissing = true;
  VibrationController without;
  EXPECT_FALSE(without.hasVibrator());
  without.Vibrate(100);
  without.VibrateDefault();
  EXPECT_EQ(device->vibrations.size(), 1u);
  EXPECT_EQ(device->defaultVibrations, 1);
}

TEST_F(DeviceServicesTest, SocialButtonsOpenTheLinksAndShareTheScreensOwnTexts) {
  platform::LinkSettings links;
  links.facebook = "https://example.org/maker";
  links.twitter = "https://example.org/maker-tweets";
  links.store = "https://example.org/store";
  using SocialButtons::From;
  // Buttons 0, 1 and 3 open the maker, tweet and store links. 4 and -1 belong to no button and do
  // nothing, so five presses leave three links.
  for (int p : {0, 1, 3, 4, -1}) SocialButtons::press(p, From::RunHud, links);
  EXPECT_EQ(device->linksOpened,
            (std::vector<std::string>{links.facebook, links.twitter, links.store}));

  // Button 2 shares instead of opening a link, and it is the one whose result depends on the
  // screen. The texts are compared character by character, down to the blank before the
  // exclamation mark in one subject and not in the other.
  SocialButtons::press(2, From::MainMenu, links);
  SocialButtons::press(2, From::RunHud, links);
  ASSERT_EQ(device->shares.size(), 2u);
  EXPECT_EQ(device->shares[0].subject, "Farwend Game !");
  EXPECT_EQ(device->shares[0].text,
            "I found an addictive side-scroller Game 'Farwend' on PlayStore. You have Farwend ahead of you to reach "
            "your destiney! You have obstacles all around you that drives you back from your goals! DOWNLOAD Farwend "
            "NOW - https://example.org/store .");
  EXPECT_EQ(device->shares[1].subject, "Farwend Game!");
  EXPECT_EQ(device->shares[1].text, "Check Out This Cool Game Farwend ! DOWNLOAD NOW - https://example.org/store .");
}

// Buttons 0 to 3 cover three links and one share. Each fails on its own and logs one line, which
// makes four.
TEST_F(DeviceServicesTest, ALinkOrShareNoAppTakesIsLoggedAndTheGameGoesOn) {
  device->linksFail = true;
  device->sharingFails = true;
  testing_support::LogCapture lines;
  for (int p = 0; p < 4; ++p) SocialButtons::press(p, SocialButtons::From::RunHud, platform::LinkSettings{});
  EXPECT_EQ(lines.lines().size(), 4u);
}

TEST_F(DeviceServicesTest, TheButtonsReadTheLinksFileBesideTheSave) {
  // The fixture removed the folder, so it must be made before the file can be written. The stream
  // is a temporary that closes at the end of its statement, so the file is complete before the
  // first press reads it.
  std::filesystem::create_directories(folder);
  std::ofstream(folder / platform::LinkSettings::fileName) << "farwend links 1\nstore https://example.org/own-store\n";
  SocialButtons::press(3, SocialButtons::From::MainMenu);
  // The file names only the store link, so the first button falls back to the built-in address: a
  // partial file replaces just the links it lists.
  SocialButtons::press(0, SocialButtons::From::MainMenu);
  EXPECT_EQ(device->linksOpened,
            (std::vector<std::string>{"https://example.org/own-store", platform::LinkSettings::defaultFacebook}));
}

}  // namespace
