#include "app/host/Program.h"

#include <iostream>

#include "app/host/Autoplay.h"
#include "app/host/DesktopHost.h"
#include "app/host/HeadlessHost.h"
#include "app/host/Options.h"
#include "app/host/SaveTools.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "platform/DataFolder.h"

namespace app {
namespace {

/// The scene index the options ask for, or -1 with a message when there is no such scene.
int chooseScene(const Options& options, engine::Engine& engine) {
  if (options.level) return *options.level + 1;
  if (!options.scene.empty()) {
    if (auto* entry = engine.scenes().byName(options.scene)) return entry->index;
    std::cerr << "farwend: no scene named '" << options.scene << "' (try --list-scenes)\n";
    return -1;
  }
  return content::firstSceneIndex();
}

void listScenes(engine::Engine& engine) {
  for (auto* entry : engine.scenes().all()) std::cout << entry->index << "  " << entry->name << "\n";
}

int runHeadless(const Options& options, engine::Engine& engine) {
  HeadlessHost host(options);
  int code = host.run(engine);
  std::cout << host.reportJson() << std::endl;
  return code;
}

}  // namespace

int runProgram(int argc, const char* const* argv) {
  ParseResult parsed = parseOptions(argc, argv);
  if (parsed.status == ParseStatus::Exit) return parsed.exitCode;
  const Options& options = parsed.options;
  if (options.verbose) engine::Log::setStderrLevel(engine::LogLevel::Debug);
  if (!options.saveInfo.empty()) return runSaveInfo(options.saveInfo);
  if (!options.saveNew.empty()) return runSaveNew(options.saveNew);
  if (!options.dataDir.empty()) platform::DataFolder::setOverride(options.dataDir);

  engine::Engine engine;
  content::registerScenes(engine);
  if (options.listScenes) {
    listScenes(engine);
    return 0;
  }
  engine::Random::seed(options.seed.value_or(0));
  int index = chooseScene(options, engine);
  if (index < 0) return 2;
  if (!engine.scenes().byIndex(index)) {
    std::cerr << "farwend: scene " << index << " is not built yet\n";
    return 2;
  }
  // The autoplay player swipes and taps through the input service, in the window as headless.
  if (options.autoplay) engine.installSystem<Autoplay>(std::make_unique<Autoplay>(engine));
  engine.loadScene(index);

  if (options.headless) return runHeadless(options, engine);
  DesktopHost host(options);
  return host.run(engine);
}

}  // namespace app
