// libFuzzer target for the save-file reader: any bytes must come back as a graph or an error,
// never a crash, a hang or a read out of bounds. Built and run by scripts/fuzz-save-reader.
//
// Beyond not crashing it checks two properties:
//  - a graph the reader accepts is one the writer can write, and the written stream reads back
//    as the same kind of save file with the same record;
//  - a record it finds survives our own encode and decode bit for bit.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "game/state/GameDataCodec.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

namespace {

bool sameBits(const GameData& a, const GameData& b) {
  // Field by field; floats by their bits, so that NaN equals itself.
  return a.firstplay == b.firstplay && a.music == b.music && a.efx == b.efx && a.ads == b.ads &&
         a.vibration == b.vibration && std::memcmp(&a.score, &b.score, sizeof a.score) == 0 &&
         std::memcmp(&a.highscore, &b.highscore, sizeof a.highscore) == 0 && a.life == b.life &&
         a.duration == b.duration && a.durationCost == b.durationCost && a.level == b.level &&
         a.reallevel == b.reallevel && a.stock == b.stock && a.stockCost == b.stockCost && a.stockMax == b.stockMax;
}

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::nrbf::ReadResult read = platform::nrbf::read({data, size});
  if (!read.graph) return 0;

  GameDataCodec::Decoded decoded = GameDataCodec::fromGraph(*read.graph);
  std::vector<std::uint8_t> rewritten;
  try {
    rewritten = platform::nrbf::write(*read.graph);
  } catch (const std::invalid_argument&) {
    check(false);  // the reader let through a graph that does not hold together
  }
  // A rewrite may need more records than the original (the writer spells null runs in member
  // lists out one by one), so it is read back without the record limit.
  platform::nrbf::ReadLimits roomy;
  roomy.maxRecords = SIZE_MAX;
  roomy.maxValues = SIZE_MAX;
  platform::nrbf::ReadResult again = platform::nrbf::read(rewritten, roomy);
  check(again.graph.has_value());
  GameDataCodec::Decoded decodedAgain = GameDataCodec::fromGraph(*again.graph);
  check(decodedAgain.kind == decoded.kind);

  if (decoded.kind == GameDataCodec::Kind::Record) {
    check(sameBits(decodedAgain.data, decoded.data));
    GameDataCodec::Decoded ours = GameDataCodec::decode(GameDataCodec::encode(decoded.data));
    check(ours.kind == GameDataCodec::Kind::Record && sameBits(ours.data, decoded.data));
  }
  return 0;
}
