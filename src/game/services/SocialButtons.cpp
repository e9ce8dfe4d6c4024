/*
 * Maps a button number to a device action, either opening a link or sharing a text. The shorter
 * press loads the link settings and forwards to the overload that acts on them, where each device
 * result passes through report and a failure becomes a log line.
 */
#include "game/services/SocialButtons.h"

#include "engine/core/Log.h"
#include "platform/DeviceServices.h"
#include "platform/LinkSettings.h"

namespace SocialButtons {
namespace {

void report(const platform::DeviceResult& result) {
  if (!result.ok) engine::Log::error("share and links: " + result.error);
}

}  // namespace

std::string shareSubject(From from) { return from == From::MainMenu ? "Farwend Game !" : "Farwend Game!"; }

std::string shareText(From from, const std::string& storeLink) {
  if (from == From::MainMenu)
    return "I found an addictive side-scroller Game 'Farwend' on PlayStore. You have Farwend ahead of you to reach "
           "your destiney! You have obstacles all around you that drives you back from your goals! DOWNLOAD Farwend "
           "NOW - " +
           storeLink + " .";
  return "Check Out This Cool Game Farwend ! DOWNLOAD NOW - " + storeLink + " .";
}

void press(int p, From from) {
  // Tested before loading, so an unknown number costs no settings read. The test relies on
  // facebook (0) and store (3) being the lowest and highest button numbers.
  if (p < facebook || p > store) return;
  press(p, from, platform::LinkSettings::load());
}

void press(int p, From from, const platform::LinkSettings& links) {
  platform::DeviceServices& device = platform::DeviceServices::current();
  switch (p) {
    case facebook: report(device.openLink(links.facebook)); break;
    case twitter: report(device.openLink(links.twitter)); break;
    case share: report(device.shareText(shareSubject(from), shareText(from, links.store))); break;
    case store: report(device.openLink(links.store)); break;
    default: break;
  }
}

}  // namespace SocialButtons
