/*
 * Tests the stream writer mostly by sending its output back through the reader. A graph built in
 * memory by richGraph must survive write and read unchanged, as judged by expectSameGraph, and
 * fixture files must come back byte for byte after read and write. Broken variants of the same
 * graph must make write throw std::invalid_argument. The last test ties the two sides together:
 * whatever the reader accepts, the writer must take without throwing.
 */
#include <gtest/gtest.h>

#include <bit>
#include <stdexcept>

#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"
#include "platform/TestFiles.h"

using namespace platform::nrbf;

namespace {

// The default primitive type serves Int32 members and also members whose type is not primitive;
// the Double ones pass their own.
MemberInfo member(std::string name, BinaryType type, PrimitiveType primitive = PrimitiveType::Int32) {
  MemberInfo m;
  m.name = std::move(name);
  m.type = type;
  m.primitive = primitive;
  return m;
}

// Stores the bit pattern of the double, not its rounded integer value; the text part stays empty.
Primitive doubleValue(double v) { return {PrimitiveType::Double, std::bit_cast<std::uint64_t>(v), {}}; }

/// A graph with every kind of node the writer handles: a typed class in a library, an untyped
/// system class used twice, shared and repeated strings, null runs of every length class, and
/// boxed primitives.
Graph richGraph() {
  Graph g;
  g.root = 1;
  g.libraries[7] = "Farwend.Tests, Version=1.0.0.0";

  auto pair = std::make_shared<ClassLayout>();
  pair->name = "System.Pair";
  // Without member types in the layout, the Int32 in `a` has to be written as a boxed value.
  pair->typed = false;
  pair->members = {member("a", BinaryType::Object), member("b", BinaryType::Object)};
  // Objects 10 and 11 hold the same layout pointer, which is what the round-trip test expects to
  // find again after reading.
  g.objects[10] = ClassObject{pair, {Primitive::int32(1), Reference{20}}};
  g.objects[11] = ClassObject{pair, {Null{}, Reference{20}}};  // same string again

  auto root = std::make_shared<ClassLayout>();
  root->name = "Sample";
  root->library = 7;
  root->members = {member("count", BinaryType::Primitive),
                   member("ratio", BinaryType::Primitive, PrimitiveType::Double),
                   member("name", BinaryType::String),
                   member("first", BinaryType::SystemClass),
                   member("second", BinaryType::SystemClass),
                   member("things", BinaryType::ObjectArray),
                   member("samples", BinaryType::PrimitiveArray, PrimitiveType::Double),
                   member("missing", BinaryType::Object)};
  root->members[3].className = root->members[4].className = "System.Pair";
  // Values are matched to members by position, so these eight must stay in the order of the layout
  // above.
  g.objects[1] = ClassObject{root,
                             {Primitive::int32(-3), doubleValue(0.1), Reference{20}, Reference{10}, Reference{11},
                              Reference{30}, Reference{40}, Null{}}};
  g.objects[20] = StringObject{"shared text"};
  ObjectArray things;
  // The null runs have lengths 1, 2 and 300. The last is beyond 255, the most a one-byte count can
  // hold, so it needs the record with a four-byte count. The array ends up with 5 + 300 + 1 = 306
  // elements.
  things.elements = {Null{}, Reference{10}, Null{}, Null{}, Primitive::single(2.5f)};
  things.elements.insert(things.elements.end(), 300, Null{});
  things.elements.push_back(Reference{21});
  g.objects[30] = things;
  g.objects[21] = StringObject{"only in the array"};
  g.objects[40] = PrimitiveArray{PrimitiveType::Double, {doubleValue(1.0), doubleValue(-2.0)}};
  return g;
}

void expectSameGraph(const Graph& a, const Graph& b) {
  EXPECT_EQ(a.root, b.root);
  EXPECT_EQ(a.libraries, b.libraries);
  // With equal sizes, finding every id of `a` in `b` also proves that `b` has no extra objects.
  ASSERT_EQ(a.objects.size(), b.objects.size());
  for (const auto& [id, node] : a.objects) {
    SCOPED_TRACE("object " + std::to_string(id));
    const Node* other = b.find(id);
    ASSERT_TRUE(other);
    // Both nodes must be of the same kind before the std::get calls below, which would throw on a
    // mismatch.
    ASSERT_EQ(node.index(), other->index());
    if (auto* c = std::get_if<ClassObject>(&node)) {
      // Layouts are compared by content, since the two graphs allocate their own. Values hold
      // References by id, so the ids themselves must survive too.
      EXPECT_EQ(*c->layout, *std::get<ClassObject>(*other).layout);
      EXPECT_EQ(c->values, std::get<ClassObject>(*other).values);
    } else if (auto* s = std::get_if<StringObject>(&node)) {
      EXPECT_EQ(s->value, std::get<StringObject>(*other).value);
    } else if (auto* p = std::get_if<PrimitiveArray>(&node)) {
      EXPECT_EQ(p->type, std::get<PrimitiveArray>(*other).type);
      EXPECT_EQ(p->elements, std::get<PrimitiveArray>(*other).elements);
    } else {
      EXPECT_EQ(std::get<ObjectArray>(node).ofStrings, std::get<ObjectArray>(*other).ofStrings);
      EXPECT_EQ(std::get<ObjectArray>(node).elements, std::get<ObjectArray>(*other).elements);
    }
  }
}

}  // namespace

TEST(NrbfWriter, WhatItWritesReadsBackAsTheSameGraph) {
  Graph g = richGraph();
  std::vector<std::uint8_t> bytes = write(g);
  ReadResult back = read(bytes);
  ASSERT_TRUE(back.graph) << back.error;
  expectSameGraph(g, *back.graph);
  // The second object of a class is written as a repeat of the first one's layout.
  EXPECT_EQ(std::get<ClassObject>(back.graph->objects.at(10)).layout,
            std::get<ClassObject>(back.graph->objects.at(11)).layout);
}

TEST(NrbfWriter, RereadingAFixtureAndWritingItGivesTheSameBytes) {
  for (std::string name : {"new_record.bin", "played_record.bin", "other_object.bin", "string_root.bin"}) {
    std::vector<std::uint8_t> original = testfiles::fixture(name);
    ReadResult graph = read(original);
    ASSERT_TRUE(graph.graph) << name << ": " << graph.error;
    // Stricter than comparing graphs: a different record order or another encoding of a null run
    // would show up here.
    EXPECT_EQ(write(*graph.graph), original) << name;
  }
}

TEST(NrbfWriter, RefusesAGraphThatDoesNotHoldTogether) {
  Graph wrongType = richGraph();
  std::get<ClassObject>(wrongType.objects[1]).values[0] = Primitive::single(1.0f);  // count is Int32
  EXPECT_THROW(write(wrongType), std::invalid_argument);

  Graph dangling = richGraph();
  // The root's `samples` member still refers to object 40, so the reference now leads nowhere.
  dangling.objects.erase(40);
  EXPECT_THROW(write(dangling), std::invalid_argument);

  Graph noLibrary = richGraph();
  // The root's layout still names library 7.
  noLibrary.libraries.clear();
  EXPECT_THROW(write(noLibrary), std::invalid_argument);
}

TEST(NrbfWriter, EveryGraphTheReaderAcceptsCanBeWritten) {
  // The test streams, and inputs that once got a malformed graph past the reader.
  std::vector<std::filesystem::path> files;
  // Three steps up from tests/fixtures/nrbf lead to the source root, where the fuzz folder lies.
  std::filesystem::path regressions = testfiles::nrbfFixtures().parent_path().parent_path().parent_path() / "fuzz" / "regressions";
  for (const auto& folder : {testfiles::nrbfFixtures(), regressions}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".bin") files.push_back(entry.path());
    }
  }
  // Guards against an almost empty file list, with which the loop below would pass without testing
  // much.
  ASSERT_GE(files.size(), 7u);
  for (const auto& file : files) {
    ReadResult result = read(testfiles::readBytes(file));
    // Files the reader refuses are skipped, as the rule covers accepted graphs only.
    if (result.graph) {
      EXPECT_NO_THROW(write(*result.graph)) << file;
    }
  }
}
