#pragma once
// The save file's contents: a GameData as one MS-NRBF object graph. The root is a class named
// "GameData" with the record's 15 members, bools as Boolean, floats as Single, ints as Int32
// and the five arrays as Int32 primitive arrays that follow the class record.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/GameData.h"
#include "platform/NrbfModel.h"

class GameDataCodec {
 public:
  /// The library the stream names as the home of GameData.
  static constexpr std::string_view libraryName = "Farwend, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  enum class Kind {
    Record,      ///< a GameData, in `data`
    OtherKind,   ///< a readable stream whose root is not a GameData
    Unreadable,  ///< truncated, corrupt, or a GameData whose members do not fit the record
  };
  struct Decoded {
    Kind kind = Kind::Unreadable;
    GameData data;
    std::string detail;  ///< for OtherKind and Unreadable: what was found, for the log
  };

  static std::vector<std::uint8_t> encode(const GameData& data, std::string_view library = libraryName);
  static Decoded decode(std::span<const std::uint8_t> bytes);

  /// The record as a graph: root id 1, library id 2, the arrays 3 to 7 in member order.
  static platform::nrbf::Graph toGraph(const GameData& data, std::string_view library = libraryName);
  /// Maps a graph onto the record by member name and type; nothing is guessed.
  static Decoded fromGraph(const platform::nrbf::Graph& graph);
};
