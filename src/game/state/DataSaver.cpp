#include "game/state/DataSaver.h"

#include "engine/core/Log.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/FileIo.h"

namespace {
// Far above any record; a bigger file is not ours and is not worth reading.
constexpr std::size_t maxSaveFileBytes = 4 << 20;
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
  auto path = savePath();
  if (!path) {
    engine::Log::error("the game was not saved: there is no data folder");
    return false;
  }
  std::string error = writeFile(*path, data);
  if (!error.empty()) {
    engine::Log::error("the game was not saved: " + error);
    return false;
  }
  return true;
}

std::optional<GameData> DataSaver::getData() {
  auto path = savePath();
  FileRead read = path ? readFile(*path) : FileRead{};
  switch (read.kind) {
    case FileRead::Kind::Record: return read.data;
    case FileRead::Kind::OtherKind:
      engine::Log::warning("the save file holds something else (" + read.detail + ")");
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

std::string DataSaver::writeFile(const std::filesystem::path& file, const GameData& data) {
  platform::AtomicFile::Result result = platform::AtomicFile::write(file, GameDataCodec::encode(data));
  return result.ok ? std::string() : result.error;
}
