/*
 * Pins down the binary form of the game record against fixture files and the JSON that describes
 * them. Encoding is compared byte for byte, and decoding is compared by its kind and by the record
 * it yields. To test odd files, a good fixture is read into an object graph, changed there,
 * written out again and decoded. The bytes thus remain a well-formed stream, and the decoder has
 * to judge the content alone.
 */
#include <gtest/gtest.h>

#include "game/state/GameDataCodec.h"
#include "game/state/GameDataTesting.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

using namespace gamedata_testing;
namespace nrbf = platform::nrbf;
using Kind = GameDataCodec::Kind;

namespace {

/// new_record.bin with its library name replaced by `name` (it sits at byte 0x16 there).
std::vector<std::uint8_t> newRecordFixtureNamedFor(std::string_view name) {
  std::vector<std::uint8_t> fixture = testfiles::fixture("new_record.bin");
  // The byte at this offset is the length of the name, and the name follows it. The copy keeps the
  // 22 bytes before it, puts in the new length and name, and goes on after the old name: with an
  // old length of 10 that is index 22 + 1 + 10 = 33.
  const std::size_t at = 0x16, oldLength = fixture[at];
  std::vector<std::uint8_t> out;
  out.reserve(fixture.size() + name.size());
  for (std::size_t i = 0; i < at; ++i) out.push_back(fixture[i]);
  // The format stores string lengths seven bits to a byte, so a length of 128 or more would need a
  // second byte here.
  out.push_back(static_cast<std::uint8_t>(name.size()));  // every name here is under 128 bytes
  for (char c : name) out.push_back(static_cast<std::uint8_t>(c));
  for (std::size_t i = at + 1 + oldLength; i < fixture.size(); ++i) out.push_back(fixture[i]);
  return out;
}

// Throws when the root id is missing or names something other than a class object, so a bad graph
// ends the test with an error.
nrbf::ClassObject& root(nrbf::Graph& g) { return std::get<nrbf::ClassObject>(g.objects.at(g.root)); }

/// Lets a test change the root's layout, which graphs share read-only.
nrbf::ClassLayout& editLayout(nrbf::Graph& g) {
  // Works on a copy, so other objects that share the layout keep theirs. The next call for the
  // same graph replaces this copy, so a reference returned earlier must not be used after it.
  auto copy = std::make_shared<nrbf::ClassLayout>(*root(g).layout);
  root(g).layout = copy;
  return *copy;
}

// The index serves both the layout's members and the object's values, since the two lists run in
// parallel.
std::size_t memberIndex(nrbf::Graph& g, const std::string& name) {
  const auto& members = root(g).layout->members;
  for (std::size_t i = 0; i < members.size(); ++i)
    if (members[i].name == name) return i;
  throw std::runtime_error("no member " + name);
}

}  // namespace

TEST(GameDataCodec, ReadsEveryFixtureAsItsJsonSays) {
  for (std::string base : {"new_record", "played_record", "other_object", "string_root", "truncated", "empty"}) {
    SCOPED_TRACE(base);
    auto json = fixtureJson(base + ".json");
    GameDataCodec::Decoded decoded = GameDataCodec::decode(testfiles::fixture(base + ".bin"));
    // JSON without an "expect" entry describes a record. With one, "not_gamedata" means a readable
    // file of another kind, and any other text means an unreadable file.
    if (!json.contains("expect")) {
      ASSERT_EQ(decoded.kind, Kind::Record) << decoded.detail;
      EXPECT_EQ(decoded.data, fromJson(json));
    } else if (json["expect"] == "not_gamedata") {
      EXPECT_EQ(decoded.kind, Kind::OtherKind) << decoded.detail;
    } else {
      EXPECT_EQ(decoded.kind, Kind::Unreadable);
    }
  }
}

TEST(GameDataCodec, WritesTheFixturesByteForByteUnderTheirLibraryName) {
  for (std::string base : {"new_record", "played_record"}) {
    GameData data = fromJson(fixtureJson(base + ".json"));
    // The library name is part of the bytes, so the fixtures can only be matched when encode is
    // given the name they were written with.
    EXPECT_EQ(GameDataCodec::encode(data, fixtureLibrary), testfiles::fixture(base + ".bin")) << base;
  }
}

TEST(GameDataCodec, OurNewRecordFileDiffersFromTheFixtureOnlyInTheLibraryName) {
  EXPECT_EQ(GameDataCodec::encode(GameData{}), newRecordFixtureNamedFor(GameDataCodec::libraryName));
}

TEST(GameDataCodec, RecordsComeBackEqualWithTheirArrayLengths) {
  for (const GameData& data : {GameData{}, playedRecord()}) {
    std::vector<std::uint8_t> bytes = GameDataCodec::encode(data);
    GameDataCodec::Decoded decoded = GameDataCodec::decode(bytes);
    ASSERT_EQ(decoded.kind, Kind::Record) << decoded.detail;
    EXPECT_EQ(decoded.data, data);

    // The lengths are taken from the raw graph, so they are what the file holds and not what the
    // decoder made of it. Arrays are stored as objects of their own, which is why each member is
    // first resolved through its reference id.
    nrbf::Graph graph = *nrbf::read(bytes).graph;
    std::vector<std::size_t> lengths;
    for (const char* name : {"duration", "durationCost", "stock", "stockCost", "stockMax"}) {
      auto id = std::get<nrbf::Reference>(*root(graph).member(name)).id;
      lengths.push_back(graph.findAs<nrbf::PrimitiveArray>(id)->elements.size());
    }
    EXPECT_EQ(lengths, (std::vector<std::size_t>{6, 6, 7, 7, 7}));
  }
}

TEST(GameDataCodec, MapsMembersByNameAndTypeAndGuessesNothing) {
  struct Case {
    const char* what;
    std::function<void(nrbf::Graph&)> change;
    Kind expected;
  };
  // The numeric object ids used in these cases are those of played_record.bin; 3, for example, is
  // the array behind duration.
  const std::vector<Case> cases = {
      {"members in another order",
       [](nrbf::Graph& g) {
         // Names and values are swapped together, so each value keeps its name and only the
         // position changes. A decoder that went by position would fail here.
         auto& layout = editLayout(g);
         std::swap(layout.members[0], layout.members[14]);
         std::swap(root(g).values[0], root(g).values[14]);
       },
       Kind::Record},
      {"an untyped class with boxed values", [](nrbf::Graph& g) { editLayout(g).typed = false; }, Kind::Record},
      {"a short array", [](nrbf::Graph& g) { std::get<nrbf::PrimitiveArray>(g.objects.at(4)).elements.pop_back(); },
       Kind::Unreadable},
      {"a long array",
       [](nrbf::Graph& g) { std::get<nrbf::PrimitiveArray>(g.objects.at(5)).elements.push_back(nrbf::Primitive::int32(1)); },
       Kind::Unreadable},
      {"an Int64 array",
       [](nrbf::Graph& g) {
         // The array, its elements and the member's declared type all change together. The file is
         // then consistent in itself, and the wrong number type is the only reason left to refuse
         // it.
         auto& a = std::get<nrbf::PrimitiveArray>(g.objects.at(3));
         a.type = nrbf::PrimitiveType::Int64;
         for (auto& e : a.elements) e.type = nrbf::PrimitiveType::Int64;
         editLayout(g).members[memberIndex(g, "duration")].primitive = nrbf::PrimitiveType::Int64;
       },
       Kind::Unreadable},
      {"life as a Single",
       [](nrbf::Graph& g) {
         auto i = memberIndex(g, "life");
         editLayout(g).members[i].primitive = nrbf::PrimitiveType::Single;
         root(g).values[i] = nrbf::Primitive::single(5.0f);
       },
       Kind::Unreadable},
      {"a null array", [](nrbf::Graph& g) { root(g).values[memberIndex(g, "stock")] = nrbf::Null{}; }, Kind::Unreadable},
      {"an array member holding a string",
       [](nrbf::Graph& g) { g.objects[6] = nrbf::StringObject{"120,150"}; }, Kind::Unreadable},
      {"a member missing",
       [](nrbf::Graph& g) {
         // The member and its value are removed at the same index; removing just one would shift
         // every later value to the wrong name.
         auto i = memberIndex(g, "level");
         auto& layout = editLayout(g);
         layout.members.erase(layout.members.begin() + static_cast<std::ptrdiff_t>(i));
         root(g).values.erase(root(g).values.begin() + static_cast<std::ptrdiff_t>(i));
       },
       Kind::Unreadable},
      {"a member more",
       [](nrbf::Graph& g) {
         nrbf::MemberInfo extra;
         extra.name = "coins";
         extra.type = nrbf::BinaryType::Primitive;
         editLayout(g).members.push_back(extra);
         root(g).values.push_back(nrbf::Primitive::int32(3));
       },
       Kind::Unreadable},
      {"a member named twice", [](nrbf::Graph& g) { editLayout(g).members[1].name = "firstplay"; }, Kind::Unreadable},
      {"a class of another name", [](nrbf::Graph& g) { editLayout(g).name = "Farwend.GameData"; }, Kind::OtherKind},
  };
  for (const Case& c : cases) {
    // Each case starts from a freshly read graph, so changes do not add up from one case to the
    // next.
    nrbf::Graph graph = *nrbf::read(testfiles::fixture("played_record.bin")).graph;
    c.change(graph);
    GameDataCodec::Decoded decoded = GameDataCodec::decode(nrbf::write(graph));
    EXPECT_EQ(decoded.kind, c.expected) << c.what << ": " << decoded.detail;
    // Being accepted is not enough: the reordered and the untyped form must also yield the same
    // record as the unchanged file.
    if (c.expected == Kind::Record) {
      EXPECT_EQ(decoded.data, fromJson(fixtureJson("played_record.json"))) << c.what;
    }
  }
}
