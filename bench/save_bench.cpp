// The cost of saving and loading the game record, per call: encoding and decoding alone, and
// the whole round through the data folder (a safe save flushes the file and its folder to the
// disk, so it is bound by the disk rather than by the code).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/DataSaver.h"
#include "game/state/GameDataCodec.h"
#include "platform/DataFolder.h"

namespace {

GameData playedRecord() {
  GameData d;
  d.firstplay = false;
  d.score = 1234.5f;
  d.highscore = 987.25f;
  d.life = 11;
  d.duration = {1, 0, 2, 5, 0, 3};
  d.durationCost = {1100, 580, 2000, 9600, 460, 2800};
  d.level = 3;
  d.reallevel = 4;
  d.stock = {2, 5, 0, 1, 12, 7, 0};
  return d;
}

/// A scratch data folder for the benchmarks that touch the disk, removed at exit.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farwend-bench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data())) path_ = name.data();
    platform::DataFolder::setOverride(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path path_;
};

ScratchFolder& scratch() {
  static ScratchFolder folder;
  return folder;
}

void BM_EncodeRecord(benchmark::State& state) {
  GameData data = playedRecord();
  for (auto _ : state) benchmark::DoNotOptimize(GameDataCodec::encode(data));
}
BENCHMARK(BM_EncodeRecord);

void BM_DecodeRecord(benchmark::State& state) {
  std::vector<std::uint8_t> bytes = GameDataCodec::encode(playedRecord());
  for (auto _ : state) benchmark::DoNotOptimize(GameDataCodec::decode(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeRecord);

void BM_SaveData(benchmark::State& state) {
  scratch();
  GameData data = playedRecord();
  for (auto _ : state) {
    if (!DataSaver::saveData(data)) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

void BM_GetData(benchmark::State& state) {
  scratch();
  if (!DataSaver::saveData(playedRecord())) state.SkipWithError("the save failed");
  for (auto _ : state) benchmark::DoNotOptimize(DataSaver::getData());
}
BENCHMARK(BM_GetData)->Unit(benchmark::kMicrosecond);

}  // namespace
