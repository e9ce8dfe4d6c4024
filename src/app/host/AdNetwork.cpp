#include "app/host/AdNetwork.h"

#include <random>

#include "app/host/DeviceOverlays.h"
#include "engine/core/Engine.h"
#include "game/state/playerinfo.h"
#include "platform/ads/SimulatedAdProvider.h"
#include "platform/ads/SimulatedAdScreen.h"

namespace app {

// The window's brightness dims the advertisements too, as it dims the rest of the window.
static_assert(DeviceOverlays::kOverlayOrder > ads::SimulatedAdScreen::kOverlayOrder);

ads::AdSettings AdNetwork::settingsFor(const Options& options) {
  ads::AdSettings settings = ads::AdSettings::load();
  if (auto mode = ads::SimulatedAdSettings::parseMode(options.ads)) settings.network.mode = *mode;
  settings.network.frameCounted = options.headless;
  // Headless runs replay under their seed; a window draws afresh unless given one.
  settings.network.seed = options.seed ? *options.seed : options.headless ? 0 : std::random_device{}();
  return settings;
}

AdNetwork::AdNetwork(engine::Engine& engine, const Options& options) : engine_(engine) {
  const ads::AdSettings settings = settingsFor(options);
  playerinfo::useAdUnits(settings.units);
  auto provider = std::make_unique<ads::SimulatedAdProvider>(settings.network, engine.mainThread());
  provider_ = provider.get();
  ads::AdProvider::install(std::move(provider));
  engine.system<ads::SimulatedAdScreen>().use(provider_);
}

int AdNetwork::requests() const { return provider_->requests(); }
int AdNetwork::filled() const { return provider_->filled(); }

AdNetwork::~AdNetwork() {
  if (auto* screen = engine_.findSystem<ads::SimulatedAdScreen>()) screen->use(nullptr);
  provider_->shutDown();
}

}  // namespace app
