#pragma once
// The advertising network of a run: the host makes one for as long as it runs the engine. It
// reads the ad settings beside the save (ads.txt), hands the unit ids to the placements, and
// installs the simulated provider with its screen (SimulatedAdScreen). In a window the network
// answers on a thread of its own after real seconds; headless it counts frames and draws from
// the run's seed, so runs replay. --ads overrides the settings file's mode.
#include <memory>

#include "app/host/Options.h"
#include "platform/ads/AdSettings.h"

namespace engine {
class Engine;
}
namespace ads {
class SimulatedAdProvider;
}

namespace app {

class AdNetwork {
 public:
  AdNetwork(engine::Engine& engine, const Options& options);
  /// Stops the network's answers; the provider stays installed until the ads made by it are gone.
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  /// Requests the network had so far, and how many it filled.
  int requests() const;
  int filled() const;

  /// The settings the run uses: the file's, with the command line's mode and the host's clock.
  static ads::AdSettings settingsFor(const Options& options);

 private:
  engine::Engine& engine_;
  ads::SimulatedAdProvider* provider_ = nullptr;
};

}  // namespace app
