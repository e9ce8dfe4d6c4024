/*
 * Calls the save tools in-process, with string streams in place of the terminal, and checks exit
 * code, output and error text together. Expected JSON is read from fixture files, so a printed
 * record is compared byte for byte. The codes told apart are 0 for success, 3 for a file that
 * holds some other object, 4 for one that can't be read, and 1 when a new save can't be written.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <sstream>

#include "app/host/SaveTools.h"
#include "game/state/DataSaver.h"
#include "platform/TestFiles.h"

namespace {

struct ToolRun {
  int code;
  std::string out, err;
};

ToolRun saveInfo(const std::filesystem::path& file) {
  std::ostringstream out, err;
  int code = app::runSaveInfo(file.string(), out, err);
  return {code, out.str(), err.str()};
}

// Line ends at the end are dropped so that a fixture saved with or without one compares the same;
// callers add back the single newline the tool prints.
std::string fixtureJsonLine(const std::string& name) {
  std::string text = testfiles::readText(testfiles::nrbfFixtures() / name);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

TEST(SaveTools, InfoPrintsTheRecordAsTheFixturesJson) {
  for (std::string base : {"new_record", "played_record"}) {
    ToolRun run = saveInfo(testfiles::nrbfFixtures() / (base + ".bin"));
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, fixtureJsonLine(base + ".json") + "\n");
  }
}

TEST(SaveTools, InfoTellsOtherObjectsFromUnreadableFiles) {
  struct Case {
    std::string file;
    int code;
  };
  for (const Case& c : std::vector<Case>{{"other_object.bin", 3}, {"string_root.bin", 3}, {"truncated.bin", 4},
                                         {"empty.bin", 4}, {"no_such_file.bin", 4}}) {
    ToolRun run = saveInfo(testfiles::nrbfFixtures() / c.file);
    EXPECT_EQ(run.code, c.code) << c.file;
    EXPECT_TRUE(run.out.empty()) << c.file;
    EXPECT_NE(run.err.find(c.file), std::string::npos) << run.err;
  }
}

TEST(SaveTools, FloatsPrintInTheirShortestExactForm) {
  testfiles::TempDir dir;
  GameData data;
  // Widened to double, 0.1f is 0.10000000149011612; the expected 0.1 is the shortest text that
  // reads back as the same float. JSON has no NaN, hence the null.
  data.score = 0.1f;
  data.highscore = std::nanf("");
  ASSERT_EQ(DataSaver::writeFile(dir / "f.farwend", data), "");
  ToolRun run = saveInfo(dir / "f.farwend");
  EXPECT_NE(run.out.find("\"score\":0.1,\"highscore\":null,"), std::string::npos) << run.out;
}

TEST(SaveTools, NewWritesANewRecordOrSaysWhyNot) {
  testfiles::TempDir dir;
  std::ostringstream err;
  EXPECT_EQ(app::runSaveNew((dir / "fresh.farwend").string(), err), 0) << err.str();
  EXPECT_EQ(saveInfo(dir / "fresh.farwend").out, fixtureJsonLine("new_record.json") + "\n");

  // err is not cleared between the calls, so the checks look for a part of the text instead of
  // comparing the whole.
  std::string nowhere = (dir.unmakeableFolder() / "fresh.farwend").string();
  EXPECT_EQ(app::runSaveNew(nowhere, err), 1);
  EXPECT_NE(err.str().find(nowhere), std::string::npos) << err.str();

  // A FIFO (or a device) in the file's place is left alone.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(app::runSaveNew((dir / "fifo").string(), err), 1);
  EXPECT_NE(err.str().find("is a FIFO, not a regular file"), std::string::npos) << err.str();
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo"));
}
