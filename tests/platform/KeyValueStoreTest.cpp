/*
 * Checks a small store of typed entries kept in a text file: what is set comes back exactly,
 * damaged files give an empty store, and changes reach the disk at a limited rate. As an engine
 * service the store hands its writes to a shared writer thread, so tests flush that writer before
 * they look at the file. A second store opened on the same path shows what is really on the disk.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "platform/AtomicFile.h"
#include "platform/AtomicFileWriter.h"
#include "platform/KeyValueStore.h"
#include "platform/TestFiles.h"
#include "support/EngineFixture.h"

using platform::KeyValueStore;

namespace {

class KeyValueStoreTest : public ::testing::Test {
 protected:
  testfiles::TempDir dir;
  std::filesystem::path file = dir / KeyValueStore::fileName;
};

}  // namespace

TEST_F(KeyValueStoreTest, EntriesComeBackExactlyInTheNextStore) {
  {
    KeyValueStore store(file);
    store.setInt("firstTime", 1);
    // The extremes test the text form: the lowest integer has no positive counterpart in 32 bits,
    // and the smallest denormal is lost if the float is written with too few digits.
    store.setInt("lowest", std::numeric_limits<std::int32_t>::min());
    store.setFloat("brightness", 0.1f);
    store.setFloat("tiny", std::numeric_limits<float>::denorm_min());
    store.setFloat("gone", 3.0f);
    store.deleteKey("gone");
    ASSERT_TRUE(store.save());
  }
  KeyValueStore store(file);
  EXPECT_EQ(store.getInt("firstTime"), 1);
  EXPECT_EQ(store.getInt("lowest"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.getFloat("brightness"), 0.1f);
  EXPECT_EQ(store.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_FALSE(store.hasKey("gone"));
  EXPECT_EQ(store.getFloat("gone", 7.0f), 7.0f);
  // An entry of the other kind is not this one.
  EXPECT_EQ(store.getInt("brightness", -1), -1);
  // Both keys exist, but with the other type. Such a lookup gives the caller's default and does
  // not convert the value.
  EXPECT_EQ(store.getFloat("firstTime", -1.0f), -1.0f);
}

TEST_F(KeyValueStoreTest, UnsavedChangesAreWrittenWhenTheStoreGoes) {
  { KeyValueStore(file).setFloat("brightness", 0.75f); }
  // The temporary store above went without a save() call, so the value can only have been written
  // by its destructor.
  EXPECT_EQ(KeyValueStore(file).getFloat("brightness"), 0.75f);
}

TEST_F(KeyValueStoreTest, ACorruptFileGivesAnEmptyStoreAndAnErrorLine) {
  // One bad line spoils the whole file, even after a good one, as with the repeated key.
  // 99999999999 does not fit 32 bits, and a last line without its newline counts as cut short. The
  // final text is given its length because a plain C string would end at the embedded zero.
  const std::vector<std::string> contents = {
      "",
      "\x7f" "ELF\x02\x01\x01",
      "farwend preferences 2\nint firstTime 1\n",
      "farwend preferences 1\nint firstTime one\n",
      "farwend preferences 1\nint firstTime 99999999999\n",
      "farwend preferences 1\nfloat brightness 0.5x\n",
      "farwend preferences 1\nint firstTime 1",
      "farwend preferences 1\nint firstTime 1\nint firstTime 2\n",
      "farwend preferences 1\nstring name x\n",
      "farwend preferences 1\nint  1\n",
      std::string("farwend preferences 1\nint first\0Time 1\n", sizeof "farwend preferences 1\nint first\0Time 1\n" - 1),
  };
  for (const std::string& text : contents) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(platform::AtomicFile::write(file, text).ok);
    testing_support::LogCapture log;
    KeyValueStore store(file);
    EXPECT_FALSE(store.hasKey("firstTime"));
    EXPECT_EQ(store.getInt("firstTime", 5), 5);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("corrupt"), std::string::npos);
    EXPECT_FALSE(store.hasUnsavedChanges()) << "the bad file stays until the next change is saved";
  }
}

TEST_F(KeyValueStoreTest, RefusesKeysTheFileCannotHold) {
  KeyValueStore store(file);
  testing_support::LogCapture log;
  // Keys and values are separated by spaces and entries by newlines, so neither may occur in a
  // key. The last key is one character over the limit.
  for (const std::string& key :
       std::vector<std::string>{"", "two words", "new\nline", std::string(KeyValueStore::maxKeyLength + 1, 'k')}) {
    store.setInt(key, 1);
    EXPECT_FALSE(store.hasKey(key));
  }
  EXPECT_EQ(log.lines().size(), 4u);
  EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST_F(KeyValueStoreTest, AsAnEngineServiceItWritesAtTheEndOfFramesAtMostTwiceASecond) {
  engine::Engine engine;
  auto& store = engine.installSystem<KeyValueStore>(std::make_unique<KeyValueStore>(file));
  // What is on the disk once the writer thread has done what it was given.
  auto stored = [&] {
    // Writes are done on another thread, so without this wait the read could come before them.
    platform::AtomicFileWriter::shared().flush();
    return KeyValueStore(file).getFloat("brightness", -1.0f);
  };

  store.setFloat("brightness", 0.2f);
  EXPECT_EQ(stored(), -1.0f) << "a change alone does not write";
  engine.frame(1.0 / 60);
  EXPECT_EQ(stored(), 0.2f);

  // A slider drag: a new value every frame reaches the disk within half a second, not 60 times.
  int writes = 0;
  float last = 0.2f;
  for (int i = 1; i <= 30; ++i) {
    last = 0.2f + 0.01f * static_cast<float>(i);
    store.setFloat("brightness", last);
    engine.frame(1.0 / 60);
    // Counts the frames after which the newest value is already on the disk. The 30 frames make
    // half a second, so a limit of two writes a second allows only a few.
    if (stored() == last) ++writes;
  }
  EXPECT_LE(writes, 2);
  // The last value may still be held back by the rate limit, so up to another half second of
  // frames is given for it to go out.
  for (int i = 0; i < 30 && store.hasUnsavedChanges(); ++i) {
    engine.frame(1.0 / 60);
    platform::AtomicFileWriter::shared().flush();
  }
  EXPECT_EQ(stored(), last);

  store.setInt("firstTime", 1);
  engine.openScene(0, "menu", [](engine::Scene&) {});  // a scene change writes at once
  platform::AtomicFileWriter::shared().flush();
  EXPECT_EQ(KeyValueStore(file).getInt("firstTime"), 1);
}

TEST_F(KeyValueStoreTest, AFailedWriteKeepsTheEntriesAndIsNotRetriedEveryFrame) {
  engine::Engine engine;
  auto& store = engine.installSystem<KeyValueStore>(std::make_unique<KeyValueStore>(dir.unmakeableFolder() / "p.txt"));
  testing_support::LogCapture log;
  store.setInt("firstTime", 1);
  // 120 frames are two seconds, several times the write interval, yet only one error line is
  // expected. Flushing in each frame makes sure the writer has finished before the next one.
  for (int i = 0; i < 120; ++i) {
    engine.frame(1.0 / 60);
    platform::AtomicFileWriter::shared().flush();
  }
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(store.getInt("firstTime"), 1);
  // The failed change still counts as unsaved, so it is not mistaken for one that reached the
  // disk.
  EXPECT_TRUE(store.hasUnsavedChanges());
}
