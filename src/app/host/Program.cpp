#include "app/host/Program.h"

#include <iostream>

#include "app/host/TimedAutoplay.h"
#include "app/host/DesktopHost.h"
#include "app/host/HeadlessHost.h"
#include "app/host/Options.h"
#include "app/host/QuitSignals.h"
#include "app/host/SaveTools.h"
#include "content/Content.h"
#include "content/SaveNoticeToast.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/state/DataSaver.h"
#include "game/state/SaveNotice.h"
#include "platform/DataFolder.h"
#include "platform/FileIo.h"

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

/// A folder the player named must work: exit 2 when it cannot be used. When the default folder
/// cannot, the game plays on and the save notice says so. A save file that is not a regular
/// file (a FIFO, a device) is refused with exit 4 rather than waited on or replaced.
int checkDataFolder() {
  if (std::optional<platform::DataFolder::Problem> problem = platform::DataFolder::check()) {
    if (platform::DataFolder::isExplicit()) {
      std::cerr << "farwend: cannot use the data folder: " << problem->detail << "\n";
      return 2;
    }
    engine::Log::error("progress cannot be saved: " + problem->detail);
    DataSaver::reportProblem(DataSaver::plainReason(problem->errorNumber, problem->folder));
    return 0;
  }
  if (std::optional<std::filesystem::path> save = DataSaver::savePath()) {
    if (std::string odd = platform::notRegularFile(*save); !odd.empty()) {
      std::cerr << "farwend: cannot use the save file: " << odd << "\n";
      return 4;
    }
  }
  return 0;
}

int runGame(const Options& options, engine::Engine& engine, int index) {
  // The autoplay player swipes and taps through the input service, in the window as headless;
  // its own time is counted apart from the game's.
  if (options.autoplay) engine.installSystem<TimedAutoplay>(std::make_unique<TimedAutoplay>(engine));
  engine.installSystem<SaveNotice>(std::make_unique<SaveNotice>(engine, content::buildSaveNoticeToast));
  engine.loadScene(index);
  if (options.headless) return runHeadless(options, engine);
  DesktopHost host(options);
  return host.run(engine);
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
  if (int code = checkDataFolder(); code != 0) return code;
  // Before SDL starts, so that SDL leaves these handlers in place.
  QuitSignals::install();
  int code = runGame(options, engine, index);
  // The quit saved the record; the program ends only once it is on the disk.
  DataSaver::finishWrites();
  return code;
}

}  // namespace app
