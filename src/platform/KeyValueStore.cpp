/*
 * Holds typed entries in a sorted map and mirrors them to one text file, read once at
 * construction. Setters and deletions change only the map and mark it dirty; render and
 * sceneUnloading then pass a snapshot of the whole map to the shared writer thread, while save
 * writes on the calling thread. A ticket ties the newest background write to its outcome, which
 * settle must collect before the flags can be relied on. A failed write leaves the store dirty but
 * blocks automatic retries until an entry changes.
 */
#include "platform/KeyValueStore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/AtomicFile.h"
#include "platform/AtomicFileWriter.h"
#include "platform/DataFolder.h"
#include "platform/FileIo.h"

namespace platform {
namespace {

constexpr std::string_view header = "farwend preferences 1";
// 1048576 bytes; a larger file fails to read and the store starts empty.
constexpr std::size_t maxFileBytes = 1 << 20;

// Thrown by the parsing helpers and caught in load, so a single bad line rejects the whole file.
struct Corrupt {
  std::string why;
};

template <class T>
T parseNumber(std::string_view text) {
  T value{};
  // The end check refuses trailing text: "12x" stops at the x and counts as corrupt, as does an
  // integer that does not fit, such as 2147483648.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) throw Corrupt{"bad number \"" + std::string(text) + "\""};
  return value;
}

template <class T>
std::string numberText(T value) {
  // Without a precision, to_chars gives the shortest text that reads back as the same float, so
  // saving and loading does not drift.
  std::array<char, 64> buffer{};
  auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), end);
}

/// Splits "kind key value" into its three words, separated by single spaces.
std::array<std::string_view, 3> words(std::string_view line) {
  std::array<std::string_view, 3> out;
  for (std::size_t i = 0; i < 3; ++i) {
    // The third word takes the rest of the line, spaces included: "int a 5 6" gives the value "5
    // 6", which parseNumber then refuses.
    std::size_t space = i < 2 ? line.find(' ') : std::string_view::npos;
    if (i < 2 && space == std::string_view::npos) throw Corrupt{"an entry needs a kind, a key and a value"};
    out[i] = line.substr(0, space);
    if (i < 2) line.remove_prefix(space + 1);
  }
  return out;
}

}  // namespace

KeyValueStore::KeyValueStore(engine::Engine&) : KeyValueStore(DataFolder::file(fileName)) {}

KeyValueStore::KeyValueStore(std::optional<std::filesystem::path> file) : file_(std::move(file)) { load(); }

KeyValueStore::~KeyValueStore() {
  // A write still under way counts too: it may fail, and save waits for it and then writes the
  // entries itself.
  if (dirty_ || writing_) save();
}

bool KeyValueStore::hasUnsavedChanges() {
  settle();
  return dirty_ || writing_;
}

bool KeyValueStore::isValidKey(std::string_view key) {
  if (key.empty() || key.size() > maxKeyLength) return false;
  // A space would split the key in the file and a newline would end its line, so neither may get
  // in; bytes above ASCII are refused whether char is signed or not.
  for (char c : key)
    if (c <= ' ' || c > '~') return false;
  return true;
}

bool KeyValueStore::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

std::int32_t KeyValueStore::getInt(std::string_view key, std::int32_t fallback) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  // An entry of the other kind gives the fallback; nothing is converted.
  auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return fallback;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

void KeyValueStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }

void KeyValueStore::setFloat(std::string_view key, float value) { set(key, value); }

void KeyValueStore::set(std::string_view key, Entry value) {
  if (!isValidKey(key)) {
    engine::Log::error("preferences: refused the key \"" + std::string(key) + "\"");
    return;
  }
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    // Same kind and same bits: nothing to write (a float compares by bits, so NaN is stable).
    bool same = it->second.index() == value.index() &&
                (std::holds_alternative<std::int32_t>(value)
                     ? std::get<std::int32_t>(it->second) == std::get<std::int32_t>(value)
                     : std::bit_cast<std::uint32_t>(std::get<float>(it->second)) ==
                           std::bit_cast<std::uint32_t>(std::get<float>(value)));
    if (same) return;
    it->second = value;
  } else {
    entries_.emplace(std::string(key), value);
  }
  dirty_ = true;
  // A real change lifts the block after a failed write; setting an equal value returned above and
  // does not.
  retryBlocked_ = false;
}

void KeyValueStore::deleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
  retryBlocked_ = false;
}

void KeyValueStore::deleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
  retryBlocked_ = false;
}

std::string KeyValueStore::fileText() const {
  std::string text(header);
  text += '\n';
  // An empty store still writes the header line, which load accepts, whereas a file of no bytes
  // counts as corrupt.
  for (const auto& [key, value] : entries_) {
    if (auto* i = std::get_if<std::int32_t>(&value))
      text += "int " + key + " " + numberText(*i) + "\n";
    else
      text += "float " + key + " " + numberText(std::get<float>(value)) + "\n";
  }
  return text;
}

void KeyValueStore::saveInBackground() {
  // An earlier write may have failed, and settle then sets dirty_ again before it is tested here.
  settle();
  if (!dirty_) return;
  if (!file_) {
    retryBlocked_ = true;  // no data folder; the reason was logged when it was looked for
    return;
  }
  std::string text = fileText();
  ticket_ = AtomicFileWriter::shared().write(*file_, std::vector<std::uint8_t>(text.begin(), text.end()));
  writing_ = true;
  // Cleared at the hand-over, not when the write ends, so a change made meanwhile marks the store
  // dirty again and is not lost.
  dirty_ = false;
}

void KeyValueStore::settle() {
  if (!writing_ || !file_) return;
  for (const AtomicFileWriter::Outcome& outcome : AtomicFileWriter::shared().takeOutcomes(*file_)) {
    if (!outcome.result.ok) engine::Log::error("cannot save preferences: " + outcome.result.error);
    // An older write's outcome is logged but leaves the flags alone, because a newer snapshot has
    // replaced it.
    if (outcome.ticket != ticket_) continue;
    writing_ = false;
    if (!outcome.result.ok) {
      dirty_ = true;
      retryBlocked_ = true;
    }
  }
}

bool KeyValueStore::save() {
  if (writing_) {
    // One writer per file at a time, and the newest contents last.
    AtomicFileWriter::shared().flush();
    // If the background write failed, this makes the store dirty again, so the code below retries
    // it at once.
    settle();
  }
  if (!dirty_) return true;
  if (!file_) {
    retryBlocked_ = true;
    return false;  // no data folder; the reason was logged when it was looked for
  }
  AtomicFile::Result result = AtomicFile::write(*file_, fileText());
  if (!result.ok) {
    engine::Log::error("cannot save preferences: " + result.error);
    retryBlocked_ = true;
    return false;
  }
  dirty_ = false;
  return true;
}

void KeyValueStore::load() {
  if (!file_) return;
  FileContents contents = readFile(*file_, maxFileBytes);
  if (contents.status == FileContents::Status::Missing) return;
  if (contents.status == FileContents::Status::Failed) {
    engine::Log::error("cannot read preferences, using defaults: " + contents.error);
    return;
  }
  std::string_view text(reinterpret_cast<const char*>(contents.bytes.data()), contents.bytes.size());
  // Entries gather in a local map that replaces entries_ only after the last line parsed, so a
  // corrupt file never leaves half its entries behind.
  std::map<std::string, Entry, std::less<>> entries;
  int lineNumber = 0;
  try {
    if (text.empty()) throw Corrupt{"the file is empty"};
    while (!text.empty()) {
      ++lineNumber;
      std::size_t end = text.find('\n');
      // Each line must end in a newline; otherwise "int a 123" cut to "int a 12" would pass as a
      // valid entry.
      if (end == std::string_view::npos) throw Corrupt{"the line is cut off"};
      std::string_view line = text.substr(0, end);
      text.remove_prefix(end + 1);
      if (lineNumber == 1) {
        if (line != header) throw Corrupt{"not a preferences file"};
        continue;
      }
      auto [kind, key, value] = words(line);
      if (!isValidKey(key)) throw Corrupt{"bad key"};
      Entry entry;
      if (kind == "int")
        entry = parseNumber<std::int32_t>(value);
      else if (kind == "float")
        entry = parseNumber<float>(value);
      else
        throw Corrupt{"unknown kind \"" + std::string(kind) + "\""};
      if (!entries.emplace(std::string(key), entry).second) throw Corrupt{"key given twice"};
    }
  } catch (const Corrupt& c) {
    // An empty file throws before any line is counted, hence the minimum of 1.
    engine::Log::error("preferences file " + file_->string() + " is corrupt (line " + std::to_string(std::max(lineNumber, 1)) +
                       ": " + c.why + "), using defaults");
    return;
  }
  entries_ = std::move(entries);
}

void KeyValueStore::render(engine::Engine& engine) {
  settle();
  if (!dirty_ || retryBlocked_) return;
  double now = engine.time().realtimeSinceStartup;
  // After a write started at 10.0 s, a change at 10.2 s waits for the first frame at 10.5 s or
  // later. The far negative start value of lastWrite_ lets the first change through at once.
  if (now - lastWrite_ < autoSaveInterval) return;
  lastWrite_ = now;
  saveInBackground();
}

// Ignores the automatic interval, so changes made just before the scene goes are handed over now.
void KeyValueStore::sceneUnloading(engine::Engine&, engine::Scene&) {
  settle();
  if (dirty_ && !retryBlocked_) saveInBackground();
}

}  // namespace platform
