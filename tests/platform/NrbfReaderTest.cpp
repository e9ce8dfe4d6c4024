/*
 * Tests the binary stream reader from two sides: fixture files on disk, and streams written byte
 * by byte with StreamBuilder. The fixture tests decode a .bin file and walk the resulting graph
 * against a .json description of the same object, through rootClass, expectMembers and
 * expectValue. The hand-built streams cover record shapes, malformed input and limits. Strings,
 * arrays and nested objects are nodes of their own in the graph, so the checks follow a Reference
 * through findAs to reach them. A failed read leaves the graph empty, so tests assert that it
 * exists before looking inside.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/NrbfReader.h"
#include "platform/StreamBuilder.h"
#include "platform/TestFiles.h"

using namespace platform::nrbf;
using testfiles::StreamBuilder;

namespace {

ReadResult readFixture(const std::string& name) { return read(testfiles::fixture(name)); }

// Keeps the keys in file order, which lets expectMembers compare the position of members as well
// as their values.
nlohmann::ordered_json fixtureJson(const std::string& name) {
  return nlohmann::ordered_json::parse(testfiles::readText(testfiles::nrbfFixtures() / name));
}

/// Checks one member value against its JSON description: booleans, numbers (Int32 or Single,
/// as the stream declares), strings and arrays of integers.
void expectValue(const Graph& graph, const Value& value, const nlohmann::ordered_json& expected, const std::string& name) {
  SCOPED_TRACE(name);
  if (expected.is_array()) {
    // Arrays and strings are held as a Reference to another node, so both branches resolve the id
    // first. A failed ASSERT returns from this helper only; the caller goes on with the next
    // member.
    const auto* ref = std::get_if<Reference>(&value);
    ASSERT_TRUE(ref);
    const auto* array = graph.findAs<PrimitiveArray>(ref->id);
    ASSERT_TRUE(array);
    ASSERT_EQ(array->elements.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(array->elements[i].asInt32(), expected[i].get<int>());
  } else if (expected.is_string()) {
    const auto* ref = std::get_if<Reference>(&value);
    ASSERT_TRUE(ref);
    const auto* s = graph.findAs<StringObject>(ref->id);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->value, expected.get<std::string>());
  } else {
    const auto* p = std::get_if<Primitive>(&value);
    ASSERT_TRUE(p);
    if (expected.is_boolean()) {
      EXPECT_EQ(p->asBoolean(), expected.get<bool>());
    } else if (p->type == PrimitiveType::Single) {
      // The JSON number is held as a double, so its text is parsed again as a float: 0.1 is dumped
      // as "0.1" and gives 0.1f, the nearest Single, which allows an exact comparison.
      EXPECT_EQ(p->asSingle(), std::strtof(expected.dump().c_str(), nullptr));
    } else {
      EXPECT_EQ(p->asInt32(), expected.get<int>());
    }
  }
}

void expectMembers(const Graph& graph, const ClassObject& object, const nlohmann::ordered_json& members) {
  // Equal sizes must be settled first: the loop indexes the layout by JSON position and would run
  // past its end if the JSON had more members.
  ASSERT_EQ(object.layout->members.size(), members.size());
  std::size_t i = 0;
  for (const auto& [name, expected] : members.items()) {
    EXPECT_EQ(object.layout->members[i++].name, name) << "members keep their order";
    const Value* value = object.member(name);
    ASSERT_TRUE(value) << name;
    expectValue(graph, *value, expected, name);
  }
}

// Throws instead of asserting, since gtest's fatal assertions need a function that returns void.
// The result points into `graph`, which must outlive it.
const ClassObject& rootClass(const Graph& graph) {
  const auto* root = graph.findAs<ClassObject>(graph.root);
  if (!root) throw std::runtime_error("the root is not a class object");
  return *root;
}

// Reinterprets the 64 raw bits; a numeric conversion would take the pattern for an integer.
double doubleOf(const Primitive& p) { return std::bit_cast<double>(p.bits); }

}  // namespace

TEST(NrbfReader, ReadsTheRecordFixturesMemberByMember) {
  for (std::string base : {"new_record", "played_record"}) {
    SCOPED_TRACE(base);
    ReadResult result = readFixture(base + ".bin");
    ASSERT_TRUE(result.graph) << result.error;
    const ClassObject& root = rootClass(*result.graph);
    EXPECT_EQ(root.className(), "GameData");
    EXPECT_EQ(result.graph->libraries.at(*root.layout->library),
              "recordgen, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    expectMembers(*result.graph, root, fixtureJson(base + ".json"));
  }
}

TEST(NrbfReader, ReadsOtherObjectsAsTheyAre) {
  nlohmann::ordered_json other = fixtureJson("other_object.json");
  ReadResult result = readFixture("other_object.bin");
  ASSERT_TRUE(result.graph) << result.error;
  const ClassObject& root = rootClass(*result.graph);
  EXPECT_EQ(root.className(), other["root_type"]);
  EXPECT_EQ(result.graph->libraries.at(*root.layout->library), other["root_library"]);
  expectMembers(*result.graph, root, other["members"]);

  nlohmann::ordered_json text = fixtureJson("string_root.json");
  result = readFixture("string_root.bin");
  ASSERT_TRUE(result.graph) << result.error;
  const auto* s = result.graph->findAs<StringObject>(result.graph->root);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->value, text["value"]);
}

TEST(NrbfReader, RefusesTheUnreadableFixtures) {
  for (std::string name : {"truncated", "empty"}) {
    ASSERT_EQ(fixtureJson(name + ".json")["expect"], "unreadable");
    ReadResult result = readFixture(name + ".bin");
    EXPECT_FALSE(result.graph) << name;
    EXPECT_FALSE(result.error.empty()) << name;
  }
}

TEST(NrbfReader, EveryCutOfAStreamIsUnreadable) {
  for (std::string name : {"new_record.bin", "played_record.bin", "other_object.bin", "string_root.bin"}) {
    std::vector<std::uint8_t> whole = testfiles::fixture(name);
    // n stops one short of the full size, because the whole stream is readable; n = 0 is the empty
    // input.
    for (std::size_t n = 0; n < whole.size(); ++n) {
      // A buffer of exactly n bytes, so a sanitizer build sees any read past its end.
      std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
      EXPECT_FALSE(read(cut).graph) << name << " cut to " << n << " bytes";
    }
  }
}

TEST(NrbfReader, ReadsUntypedClassesStringArraysAndReferencesBothWays) {
  StreamBuilder b;
  b.header(1).library(5, "lib");
  // Record 3 carries member names but no types, so each of the five values must be a record that
  // says what it is. The closing 5 is the library id.
  b.u8(3).classInfo(1, "Untyped", {"count", "ratio", "label", "names", "again"}).i32(5);
  b.u8(8).u8(8).i32(42);                               // a boxed Int32
  b.u8(8).u8(6).i64(std::bit_cast<std::int64_t>(2.5));  // a boxed Double
  b.string(2, "hi");                                    // a string in place
  b.reference(3);                                       // forward, to the array below
  b.reference(2);                                       // backward, to the string
  // Array 3 has four elements: string 4, a run of two nulls (record 13, with a one-byte count) and
  // a reference back to string 2. It comes after the finished root, so the forward reference in
  // `names` has no target yet when it is read.
  b.u8(17).i32(3).i32(4).string(4, "a").u8(13).u8(2).reference(2);
  b.end();

  ReadResult result = read(b.bytes);
  ASSERT_TRUE(result.graph) << result.error;
  const Graph& g = *result.graph;
  const ClassObject& root = rootClass(g);
  EXPECT_FALSE(root.layout->typed);
  EXPECT_EQ(g.libraries.at(*root.layout->library), "lib");
  EXPECT_EQ(std::get<Primitive>(*root.member("count")).asInt32(), 42);
  EXPECT_EQ(doubleOf(std::get<Primitive>(*root.member("ratio"))), 2.5);
  EXPECT_EQ(g.findAs<StringObject>(std::get<Reference>(*root.member("label")).id)->value, "hi");
  EXPECT_EQ(std::get<Reference>(*root.member("again")).id, 2);
  const auto* names = g.findAs<ObjectArray>(std::get<Reference>(*root.member("names")).id);
  ASSERT_TRUE(names);
  EXPECT_TRUE(names->ofStrings);
  // The run of two expands to two Null elements, and the string written in place becomes
  // Reference{4}, just like one written elsewhere.
  EXPECT_EQ(names->elements, (std::vector<Value>{Reference{4}, Null{}, Null{}, Reference{2}}));
}

TEST(NrbfReader, ReadsSystemClassesNestedObjectsAndRepeatedLayouts) {
  StreamBuilder b;
  // Ids may be negative; what counts is that the header and the root class agree on -7.
  b.header(-7);
  // Record 4 is a typed system class. It has no library id, hence the check below that `library`
  // is empty.
  b.u8(4).classInfo(-7, "System.Thing", {"big", "boxed", "inner", "items"});
  // The four type bytes come first, then extra data only for the types that need it: primitive
  // type 9 for `big` and a class name for `inner`. Object and ObjectArray add nothing.
  b.u8s({0, 2, 3, 5}).u8(9).str("System.Inner");  // Int64, Object, SystemClass, ObjectArray
  b.i64(-5);                                                             // raw Int64
  b.u8(8).u8(11).i32(std::bit_cast<std::int32_t>(1.5f));                 // a boxed Single
  // Written in place as the value of `inner`. Its object id, 20, is also the id under which its
  // layout can be repeated later.
  b.u8(2).classInfo(20, "System.Inner", {"v"}).u8(8).u8(1).u8(1);         // nested, untyped
  b.reference(30);
  b.u8(16).i32(30).i32(5);
  // 31 is the new object's id and 20 names the object whose layout it reuses, so only the value
  // follows: a boxed Boolean false.
  b.u8(1).i32(31).i32(20).u8(8).u8(1).u8(0);  // ClassWithId: another System.Inner
  // Together with object 31 these fill the five elements: 1 + 3 + 1. Record 14 holds its count in
  // four bytes, unlike record 13.
  b.u8(14).i32(3).u8(10);                     // three nulls, then one
  b.end();

  ReadResult result = read(b.bytes);
  ASSERT_TRUE(result.graph) << result.error;
  const Graph& g = *result.graph;
  const ClassObject& root = rootClass(g);
  EXPECT_EQ(root.className(), "System.Thing");
  EXPECT_FALSE(root.layout->library);
  EXPECT_EQ(root.layout->members[2].className, "System.Inner");
  const auto& big = std::get<Primitive>(*root.member("big"));
  EXPECT_EQ(big.type, PrimitiveType::Int64);
  // The bits are unsigned, so the cast restores the sign: 0xfffffffffffffffb is -5.
  EXPECT_EQ(static_cast<std::int64_t>(big.bits), -5);
  EXPECT_EQ(std::get<Primitive>(*root.member("boxed")).asSingle(), 1.5f);

  const auto* inner = g.findAs<ClassObject>(std::get<Reference>(*root.member("inner")).id);
  ASSERT_TRUE(inner);
  EXPECT_EQ(std::get<Primitive>(*inner->member("v")).asBoolean(), true);
  const auto* items = g.findAs<ObjectArray>(30);
  ASSERT_TRUE(items);
  EXPECT_EQ(items->elements, (std::vector<Value>{Reference{31}, Null{}, Null{}, Null{}, Null{}}));
  const auto* again = g.findAs<ClassObject>(31);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->layout, inner->layout) << "a repeated class shares its layout";
  EXPECT_EQ(std::get<Primitive>(*again->member("v")).asBoolean(), false);
}

TEST(NrbfReader, TakesALibraryDeclaredJustBeforeTheClassThatNamesIt) {
  StreamBuilder b;
  b.header(1).library(100, "first");
  // The type of `child` names library 200 before any record declares it, so the reader must not
  // refuse the unknown id at this point. The final 100 is Outer's own library.
  b.u8(5).classInfo(1, "Outer", {"child"}).u8(4).str("Inner").i32(200).i32(100);
  // The library record stands where the value of `child` is due. It must not be counted as that
  // value; the Inner object after it is the value.
  b.library(200, "second").u8(5).classInfo(2, "Inner", {"n"}).u8(0).u8(8).i32(200).i32(7);
  b.end();

  ReadResult result = read(b.bytes);
  ASSERT_TRUE(result.graph) << result.error;
  const auto* child = result.graph->findAs<ClassObject>(2);
  ASSERT_TRUE(child);
  EXPECT_EQ(result.graph->libraries.at(*child->layout->library), "second");
  EXPECT_EQ(std::get<Primitive>(*child->member("n")).asInt32(), 7);
}

TEST(NrbfReader, ReadsVariableLengthPrimitives) {
  StreamBuilder b;
  // Type bytes 7 and 0 stand for a primitive array and a raw primitive; 3 and 5 then give their
  // primitive types, Char and Decimal. The Decimal is written as length-prefixed text.
  b.header(1).library(2, "L").u8(5).classInfo(1, "C", {"chars", "price"}).u8s({7, 0}).u8s({3, 5}).i32(2);
  b.reference(3).str("12.50");
  // The length 2 counts characters, not bytes: three bytes follow, c3 a9 for the first Char and
  // 'a' for the second, so the reader must work out each Char's size from its UTF-8 encoding.
  b.u8(15).i32(3).i32(2).u8(3).u8s({0xc3, 0xa9, 'a'});
  b.end();

  ReadResult result = read(b.bytes);
  ASSERT_TRUE(result.graph) << result.error;
  const ClassObject& root = rootClass(*result.graph);
  EXPECT_EQ(std::get<Primitive>(*root.member("price")).text, "12.50");
  const auto* chars = result.graph->findAs<PrimitiveArray>(3);
  ASSERT_TRUE(chars);
  ASSERT_EQ(chars->elements.size(), 2u);
  EXPECT_EQ(chars->elements[0].text, "\xc3\xa9");
  EXPECT_EQ(chars->elements[1].text, "a");
}

TEST(NrbfReader, RefusesMalformedStreams) {
  // A class "C" with one member of type Object, whose value record `value` writes.
  auto oneMember = [](const std::function<void(StreamBuilder&)>& value) {
    StreamBuilder b;
    // Type byte 2 is Object, so the value comes as a record of its own. The class takes object id
    // 1, which a value must not use again.
    b.header(1).library(2, "L").u8(5).classInfo(1, "C", {"m"}).u8(2).i32(2);
    value(b);
    return b.end().bytes;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  // Some of the faults lie in the numbers. The null run over `a` and `b` has count 2, but `b` is a
  // raw Int32, which cannot be null. The duplicate string takes id 1, already held by the class.
  // The long array declares 60000 Int32 elements and supplies one. The six-byte length still has
  // its continuation bit set in the fifth byte, while the format allows five bytes at most.
  const std::vector<Case> cases = {
      {"reference to a missing object", oneMember([](auto& b) { b.reference(9); })},
      {"object id used twice", oneMember([](auto& b) { b.string(1, "dup"); })},
      {"object id 0", oneMember([](auto& b) { b.string(0, "zero"); })},
      {"more nulls than members", oneMember([](auto& b) { b.u8(13).u8(2); })},
      {"a null run over a raw primitive member",
       StreamBuilder().header(1).library(2, "L").u8(5).classInfo(1, "C", {"a", "b"}).u8s({2, 0}).u8(8).i32(2).u8(13).u8(2).end().bytes},
      {"a run of no nulls", oneMember([](auto& b) { b.u8(14).i32(0); })},
      {"primitive type 4", oneMember([](auto& b) { b.u8(8).u8(4).i32(0); })},
      {"a boxed String", oneMember([](auto& b) { b.u8(8).u8(18).str("x"); })},
      {"a header inside a value", oneMember([](auto& b) { b.header(1); })},
      {"library declared twice", oneMember([](auto& b) { b.library(2, "again").u8(10); })},
      {"class names an undeclared library", StreamBuilder().header(1).u8(5).classInfo(1, "C", {}).i32(3).end().bytes},
      {"repeated class without its first", StreamBuilder().header(1).u8(1).i32(1).i32(9).end().bytes},
      {"binary type 8", StreamBuilder().header(1).library(2, "L").u8(5).classInfo(1, "C", {"m"}).u8(8).i32(2).end().bytes},
      {"format version 2.0", StreamBuilder().u8(0).i32(1).i32(-1).i32(2).i32(0).string(1, "x").end().bytes},
      {"no header", StreamBuilder().string(1, "x").end().bytes},
      {"a BinaryArray record", StreamBuilder().header(1).u8(7).i32(1).u8(0).i32(1).i32(1).u8(0).u8(8).i32(5).end().bytes},
      {"no MessageEnd", StreamBuilder().header(1).string(1, "x").bytes},
      {"an unknown record type", StreamBuilder().header(1).string(1, "x").u8(99).end().bytes},
      {"a reference at the top level", StreamBuilder().header(1).reference(1).string(1, "x").end().bytes},
      {"the root is missing", StreamBuilder().header(5).string(1, "x").end().bytes},
      {"a six-byte string length", StreamBuilder().header(1).u8(6).i32(1).u8s({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}).end().bytes},
      {"an array longer than the stream", StreamBuilder().header(1).u8(15).i32(1).i32(60000).u8(8).i32(0).end().bytes},
      {"a negative array length", StreamBuilder().header(1).u8(16).i32(1).i32(-1).end().bytes},
      {"a bad UTF-8 Char", StreamBuilder().header(1).u8(15).i32(1).i32(1).u8(3).u8(0xff).end().bytes},
  };
  for (const Case& c : cases) {
    ReadResult result = read(c.bytes);
    // `what` identifies the failing entry, since all cases share these two checks.
    EXPECT_FALSE(result.graph) << c.what;
    EXPECT_FALSE(result.error.empty()) << c.what;
  }
}

TEST(NrbfReader, HoldsToItsLimits) {
  // Each case builds a stream of size n; n = `fits` is read, n = `fits` + 1 is not.
  struct Case {
    const char* what;
    std::function<void(ReadLimits&)> limit;
    std::function<std::vector<std::uint8_t>(int)> stream;
    int fits;
  };
  auto intArray = [](int n) {
    StreamBuilder b;
    b.header(1).u8(15).i32(1).i32(n).u8(8);
    for (int i = 0; i < n; ++i) b.i32(i);
    return b.end().bytes;
  };
  auto text = [](int n) { return StreamBuilder().header(1).string(1, std::string(static_cast<std::size_t>(n), 'a')).end().bytes; };
  auto nested = [](int depth) {
    StreamBuilder b;
    b.header(1).library(2, "L");
    // Each Node is written in place as the `next` value of the one before. The loop runs depth + 1
    // times because the root counts as depth 0: a limit of 2 admits three Nodes and refuses a
    // fourth. Object id 2 may equal library id 2, as the two kinds of id do not clash.
    for (int i = 0; i <= depth; ++i) b.u8(5).classInfo(i + 1, "Node", {"next"}).u8(2).i32(2);
    b.u8(10);
    return b.end().bytes;
  };
  auto strings = [](int n) {
    StreamBuilder b;
    b.header(1).u8(17).i32(1).i32(n);
    // Ids start at 2 because the array is object 1. With the limit at 10 records, 7 strings give
    // exactly 10 and 8 give 11.
    for (int i = 0; i < n; ++i) b.string(i + 2, "s");
    return b.end().bytes;  // header, array, n strings, end: n + 3 records
  };
  auto members = [](int n) {
    StreamBuilder b;
    // Record 2, an untyped system class, needs neither a library nor member types. It is spelled
    // out here because classInfo takes an initializer list, whose length cannot follow n. One null
    // per member then completes the object.
    b.header(1).u8(2).i32(1).str("C").i32(n);
    for (int i = 0; i < n; ++i) b.str(std::to_string(i));  // (member names need only differ)
    for (int i = 0; i < n; ++i) b.u8(10);
    return b.end().bytes;
  };
  // One run fills the whole array, so the number of values grows while the stream stays at four
  // records: header, array, run and end.
  auto nulls = [](int n) { return StreamBuilder().header(1).u8(16).i32(1).i32(n).u8(14).i32(n).end().bytes; };
  const std::vector<Case> cases = {
      {"array length", [](ReadLimits& l) { l.maxArrayLength = 4; }, intArray, 4},
      {"string bytes", [](ReadLimits& l) { l.maxStringBytes = 3; }, text, 3},
      {"nesting", [](ReadLimits& l) { l.maxDepth = 2; }, nested, 2},
      {"records", [](ReadLimits& l) { l.maxRecords = 10; }, strings, 7},
      {"members", [](ReadLimits& l) { l.maxMembers = 5; }, members, 5},
      {"values", [](ReadLimits& l) { l.maxValues = 100; }, nulls, 100},
  };
  for (const Case& c : cases) {
    // Starts from the defaults for each case, so a limit lowered in one case does not carry over
    // into the next.
    ReadLimits limits;
    c.limit(limits);
    ReadResult fits = read(c.stream(c.fits), limits);
    EXPECT_TRUE(fits.graph) << c.what << ": " << fits.error;
    // One step past the limit must fail, which pins the limit as inclusive.
    EXPECT_FALSE(read(c.stream(c.fits + 1), limits).graph) << c.what;
  }
}
