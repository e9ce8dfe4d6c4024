/*
 * Keeps the newest record in memory while a background writer puts it on disk, and decides which
 * of the two a reader gets. A save stores its copy in the shared state, then encodes it and queues
 * it under a ticket. Later, settle collects the finished writes and drops the copy once the newest
 * ticket has succeeded. Saving, loading and the status queries settle first, so their answers rest
 * on the outcomes known at that moment.
 */
#include "game/state/DataSaver.h"

#include "engine/core/Log.h"
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/AtomicFile.h"
#include "platform/AtomicFileWriter.h"
#include "platform/DataFolder.h"
#include "platform/FileIo.h"

namespace {
// Far above any record; a bigger file is not ours and is not worth reading.
constexpr std::size_t maxSaveFileBytes = 4 << 20;

/// What the saves asked for have come to. Main thread only; the writer thread reports through
/// AtomicFileWriter::takeOutcomes.
struct SaveState {
  std::optional<GameData> unsaved;  ///< the newest record asked for, while the file is behind it
  std::filesystem::path target;     ///< where the newest save went
  // Ticket of the newest queued write; outcomes of older tickets neither clear nor raise a
  // problem.
  std::uint64_t newestTicket = 0;
  std::string problem;
  int problemCount = 0;
};

SaveState& state() {
  static SaveState s;
  return s;
}

platform::AtomicFileWriter& writer() { return platform::AtomicFileWriter::shared(); }

}  // namespace

int DataSaver::caryforward = 0;
int DataSaver::score = 0;

const std::array<std::string_view, 12> DataSaver::tips = {
    "TIP : THE ENERGY DOT'S IS YOUR SOURCE OF ENERGY !",
    "TIP : CHOOSE YOUR FAVORITE LEVELS FROM THE MENU !",
    "TIP : YOU CAN UPGRADE THE BOOST'S FROM THE STORE !",
    "TIP : STOCK BOOSTS FROM STORE TO USE THEM IN GAME !",
    "TIP : DODGE THROUGH THE OBSTACLES TO REACH THE DESTINATION !",
    "NOTE : YOU WILL NEED A THRESHOLD HEALTH FOR DOUBLE JUMP !",
    "NOTE : YOU CAN'T REVIVE IF YOU FELL OFF THE CLIFF !",
    "TIP : MAKE ANY PURCHASES WITH THE POINTS YOU EARN !",
    "TIP : SLIDE FROM THE AIR TO LAND QUICKLY !",
    "NOTE : INCREASE SCREEN BRIGHTNESS FOR MORE VISIBLITY !",
    "NOTE : YOU CAN CARRY FORWARD SCORED POINTS TO THE NEXT LEVEL !",
    "TIP : YOU CAN'T REACH YOUR DESTINY WITHOUT STORE !",
};

std::optional<std::filesystem::path> DataSaver::savePath() { return platform::DataFolder::file(fileName); }

bool DataSaver::saveData(const GameData& info) {
  engine::Log::debug("Saving !!!");
  return save(info);
}

bool DataSaver::saveData() { return save(GameData{}); }

bool DataSaver::save(const GameData& data) {
  // Finished writes are taken in before target and newestTicket change below, because settle asks
  // for outcomes by the one and compares them with the other.
  settle();
  SaveState& s = state();
  // Kept before the path is looked up, so that without a data folder the record still lives in
  // memory and getData can return it.
  s.unsaved = data;
  auto path = savePath();
  if (!path) {
    engine::Log::error("the game was not saved: there is no data folder");
    reportProblem("the data folder cannot be made");
    return false;
  }
  s.target = *path;
  s.newestTicket = writer().write(*path, GameDataCodec::encode(data));
  return true;
}

void DataSaver::settle() {
  SaveState& s = state();
  // The target stays empty until a first save is queued, so there are no outcomes to ask for.
  if (s.target.empty()) return;
  for (const platform::AtomicFileWriter::Outcome& outcome : writer().takeOutcomes(s.target)) {
    const bool newest = outcome.ticket == s.newestTicket;
    if (outcome.result.ok) {
      // Suppose tickets 7 and 8 are queued and 7 finishes first. Its success leaves unsaved in
      // place, since the file then holds the older record; the success of 8 clears both the copy
      // and the problem.
      if (newest) {
        s.unsaved.reset();
        s.problem.clear();
      }
      continue;
    }
    engine::Log::error("the game was not saved: " + outcome.result.error);
    if (outcome.result.errorNumber == ENOENT) platform::DataFolder::lookAgain();  // the folder went
    if (newest) reportProblem(plainReason(outcome.result.errorNumber, s.target.parent_path().string()));
  }
}

void DataSaver::finishWrites() {
  // The flush comes first because settle takes in finished writes only; in the other order the
  // last outcomes would stay uncollected.
  writer().flush();
  settle();
}

bool DataSaver::fileIsBehind() {
  settle();
  return state().unsaved.has_value();
}

const std::string& DataSaver::problem() {
  settle();
  return state().problem;
}

int DataSaver::problemCount() {
  settle();
  return state().problemCount;
}

void DataSaver::reportProblem(const std::string& plainReason) {
  SaveState& s = state();
  // Counts the step from no problem to a problem. Three failures in a row add 1; once the newest
  // save succeeds the text is empty, and the next failure adds 1 again.
  if (s.problem.empty()) ++s.problemCount;
  s.problem = plainReason;
}

std::string DataSaver::plainReason(int errorNumber, const std::string& folder) {
  const std::string where = folder.empty() ? std::string("the data folder") : "the folder " + folder;
  switch (errorNumber) {
    case EACCES:
    case EPERM: return where + " does not let the game write in it";
    case EROFS: return where + " is on a read-only disk";
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case ENOTDIR:
    case ENOENT: return where + " cannot be made";
    case EIO: return "the disk reported an error";
    case 0: return "the save was cut short";
    default: break;
  }
  std::string text = std::strerror(errorNumber);
  // Lower case lets the system's text read on after "Progress cannot be saved: ". The cast to
  // unsigned char is needed because tolower is undefined for negative char values other than EOF.
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

std::optional<GameData> DataSaver::getData() {
  settle();
  if (state().unsaved) {
    engine::Log::debug("the save file is behind the record in memory: keeping the record");
    return state().unsaved;
  }
  auto path = savePath();
  // A default FileRead has the kind Missing, so having no data folder ends in a new record, just
  // like having no file.
  FileRead read = path ? readFile(*path) : FileRead{};
  switch (read.kind) {
    case FileRead::Kind::Record: return read.data;
    case FileRead::Kind::OtherKind:
      engine::Log::warning("the save file holds something else (" + read.detail + ")");
      // Returning nothing leaves the decision to the caller; playerinfo::awake answers it by
      // saving a new record over the file and loading again.
      return std::nullopt;
    case FileRead::Kind::Missing: engine::Log::debug("FILES DOESNOT EXIST"); return GameData{};
    case FileRead::Kind::Unreadable:
      engine::Log::warning("the save file cannot be read, starting from a new record: " + read.detail);
      return GameData{};
  }
  return GameData{};
}

DataSaver::FileRead DataSaver::readFile(const std::filesystem::path& file) {
  platform::FileContents contents = platform::readFile(file, maxSaveFileBytes);
  switch (contents.status) {
    case platform::FileContents::Status::Missing: return {FileRead::Kind::Missing, {}, file.string() + " does not exist"};
    case platform::FileContents::Status::Failed: return {FileRead::Kind::Unreadable, {}, contents.error};
    case platform::FileContents::Status::Ok: break;
  }
  GameDataCodec::Decoded decoded = GameDataCodec::decode(contents.bytes);
  switch (decoded.kind) {
    case GameDataCodec::Kind::Record: return {FileRead::Kind::Record, decoded.data, {}};
    case GameDataCodec::Kind::OtherKind: return {FileRead::Kind::OtherKind, {}, decoded.detail};
    case GameDataCodec::Kind::Unreadable: break;
  }
  return {FileRead::Kind::Unreadable, {}, decoded.detail};
}

// Bypasses the writer's queue and the shared state: a write made here neither raises nor clears a
// problem, and getData goes on returning an unsaved record if there is one.
std::string DataSaver::writeFile(const std::filesystem::path& file, const GameData& data) {
  platform::AtomicFile::Result result = platform::AtomicFile::write(file, GameDataCodec::encode(data));
  return result.ok ? std::string() : result.error;
}
