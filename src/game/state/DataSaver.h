#pragma once
// Reads and writes the saved record, holds the loading-screen tips, and carries the run's points
// into the next level scene.
//
// The save file is "dataFile1.farwend" in the data folder. A save replaces it as a whole or not
// at all: a failed save (no folder, a full disk) writes an error line and leaves the previous
// file as it was, and the record in memory is the caller's and stays as it is.
#include <array>
#include <filesystem>
#include <optional>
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

  /// Writes `info` to the save file (debug line "Saving !!!"). False when it could not.
  static bool saveData(const GameData& info);
  /// Writes a new record to the save file. False when it could not.
  static bool saveData();
  /// The stored record; a new record when the file is missing or unreadable (the file is left
  /// as it is); nothing when the file holds an object of another kind.
  static std::optional<GameData> getData();

  /// The save file's path, or nothing when there is no data folder.
  static std::optional<std::filesystem::path> savePath();

  /// What a save file holds (also used by the command line's save tools).
  struct FileRead {
    enum class Kind { Record, OtherKind, Unreadable, Missing } kind = Kind::Missing;
    GameData data;
    std::string detail;  ///< why it is not a record, for the log
  };
  static FileRead readFile(const std::filesystem::path& file);
  /// Writes `data` to `file` the safe way; the error text on failure, empty on success.
  static std::string writeFile(const std::filesystem::path& file, const GameData& data);

 private:
  static bool save(const GameData& data);
};
