#pragma once
// A small persistent store of integer and float entries under text keys ("firstTime",
// "brightness"), kept in the data folder's file "preferences.txt".
//
// Changes live in memory at once and reach the disk the safe way (AtomicFile): at the end of a
// frame, at most every half second of real time, and when a scene unloads, on the writer thread
// (AtomicFileWriter), so no frame waits for the disk; on save() and when the store goes, at once. A missing file gives an empty store; a corrupt one gives an empty store and an
// error line, and stays on disk until the next save replaces it.
//
// The file is text: the line "farwend preferences 1", then one line per entry, sorted by key:
// "int <key> <value>" or "float <key> <value>" (the float in its shortest exact form).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/System.h"

namespace platform {

class KeyValueStore : public engine::System {
 public:
  static constexpr const char* fileName = "preferences.txt";
  /// The longest key; keys are 1 to this many printable ASCII characters without spaces.
  static constexpr std::size_t maxKeyLength = 200;
  /// Real seconds between two automatic writes.
  static constexpr double autoSaveInterval = 0.5;

  /// The store in the data folder; this is what engine.system<KeyValueStore>() makes.
  explicit KeyValueStore(engine::Engine& engine);
  /// A store kept in `file`; without one it lives in memory only.
  explicit KeyValueStore(std::optional<std::filesystem::path> file);
  ~KeyValueStore() override;

  bool hasKey(std::string_view key) const;
  /// The entry's value, or `fallback` when there is no entry of that kind under the key.
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0.0f) const;
  /// Sets the entry, replacing one of either kind under the key. A key that is not valid is
  /// refused with an error line.
  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void deleteKey(std::string_view key);
  void deleteAll();

  /// Writes unsaved changes now, on this thread (after any write under way). False, after an
  /// error line, when the write fails; the entries stay in memory and are tried again after the
  /// next change.
  bool save();
  /// True until the entries are on the disk (a write on the writer thread counts until it ends).
  bool hasUnsavedChanges();
  const std::optional<std::filesystem::path>& file() const { return file_; }

  static bool isValidKey(std::string_view key);

  void render(engine::Engine& engine) override;
  void sceneUnloading(engine::Engine& engine, engine::Scene& scene) override;

 private:
  using Entry = std::variant<std::int32_t, float>;

  void load();
  void set(std::string_view key, Entry value);
  std::string fileText() const;
  /// Hands the entries to the writer thread.
  void saveInBackground();
  /// Takes in how the writer thread's write went.
  void settle();

  std::optional<std::filesystem::path> file_;
  std::map<std::string, Entry, std::less<>> entries_;
  bool dirty_ = false;
  bool retryBlocked_ = false;  ///< the last write failed: wait for a change before trying again
  bool writing_ = false;       ///< a write is with the writer thread
  std::uint64_t ticket_ = 0;   ///< that write's ticket
  double lastWrite_ = -1e9;
};

}  // namespace platform
