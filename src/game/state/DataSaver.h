#pragma once
// Reads and writes the saved record, holds the loading-screen tips, and carries the run's points
// into the next level scene.
//
// The save file is "dataFile1.farwend" in the data folder. A save copies the record at once and
// writes it on the writer thread (AtomicFileWriter), so the frame that asks does not wait for
// the disk; saves keep their order and the newest wins. A save replaces the file as a whole or
// not at all: a failed save (no folder, a full disk) writes an error line, leaves the previous
// file as it was, and raises a problem that the save notice shows to the player.
//
// Until the file holds the newest record asked to be saved (while the write is under way, or
// after it failed) that record stays the truth: getData returns it instead of the older file,
// and the next save tries again.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/GameData.h"
#include "game/state/GameDataCodec.h"

class DataSaver {
 public:
  static constexpr std::string_view fileName = "dataFile1.farwend";

  /// Points carried into the next level scene; taken over and zeroed by its player-info object.
  static int caryforward;
  /// The run score handed to the next level scene in the same way.
  static int score;
  /// The loading-screen tips, shown at random while a scene loads.
  static const std::array<std::string_view, 12> tips;

  /// Saves a copy of `info` (debug line "Saving !!!"). False when there is no data folder to
  /// save in; the write itself finishes later (see problem()).
  static bool saveData(const GameData& info);
  /// Saves a new record, in the same way.
  static bool saveData();
  /// The newest record asked to be saved while the file is behind it; otherwise the stored
  /// record, a new record when the file is missing or unreadable (the file is left as it is),
  /// or nothing when the file holds an object of another kind.
  static std::optional<GameData> getData();

  /// Waits until every save asked for is written (or has failed). Quitting calls it.
  static void finishWrites();
  /// True while the file is behind the newest record asked to be saved.
  static bool fileIsBehind();
  /// Why the newest save failed, in plain words for the player ("the disk is full"); empty
  /// once a save succeeds again.
  static const std::string& problem();
  /// Counts the failures that followed a success (or the start): a new one is told once.
  static int problemCount();
  /// Raises a problem found elsewhere (a data folder that cannot be made).
  static void reportProblem(const std::string& plainReason);
  /// Plain words for a failure with the system's `errorNumber` in `folder`.
  static std::string plainReason(int errorNumber, const std::string& folder);

  /// The save file's path, or nothing when there is no data folder.
  static std::optional<std::filesystem::path> savePath();

  /// What a save file holds (also used by the command line's save tools).
  struct FileRead {
    enum class Kind { Record, OtherKind, Unreadable, Missing } kind = Kind::Missing;
    GameData data;
    std::string detail;  ///< why it is not a record, for the log
  };
  static FileRead readFile(const std::filesystem::path& file);
  /// Writes `data` to `file` the safe way, on the caller's thread; the error text on failure,
  /// empty on success.
  static std::string writeFile(const std::filesystem::path& file, const GameData& data);

 private:
  static bool save(const GameData& data);
  /// Takes in how the writer's finished saves went.
  static void settle();
};
