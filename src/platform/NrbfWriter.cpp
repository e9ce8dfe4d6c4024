/*
 * Turns a graph into bytes in one pass: run() pops ids from a queue, object() writes the record
 * for each, and value() queues the ids it meets that have no record yet. What has already been
 * written decides between a full record and a short reference back to it. Checks happen as records
 * are written, so a bad graph is found midway and the exception abandons the partial buffer.
 * Objects that the root does not reach are neither written nor checked.
 */
#include "platform/NrbfWriter.h"

#include <deque>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/NrbfRecords.h"

namespace platform::nrbf {
namespace {

using wire::RecordType;

[[noreturn]] void invalid(const std::string& why) { throw std::invalid_argument("nrbf write: " + why); }

class Writer {
 public:
  explicit Writer(const Graph& graph) : graph_(graph) {}

  std::vector<std::uint8_t> run() {
    if (!graph_.find(graph_.root)) invalid("the root object " + std::to_string(graph_.root) + " is missing");
    u8(RecordType::SerializationHeader);
    i32(graph_.root);
    i32(-1);  // HeaderId
    i32(1);   // version 1.0
    i32(0);
    queue_.push_back(graph_.root);
    while (!queue_.empty()) {
      ObjectId id = queue_.front();
      queue_.pop_front();
      // An id is queued at each reference met before its record exists, so two members pointing at
      // one object queue it twice; the second copy is dropped here.
      if (!written_.contains(id)) object(id);
    }
    u8(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  void u8(std::uint8_t v) { out_.push_back(v); }
  // Lowest byte first, keeping the low n bytes: 0x0102 with n = 4 gives 02 01 00 00.
  void littleEndian(std::uint64_t v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void i32(std::int32_t v) { littleEndian(static_cast<std::uint32_t>(v), 4); }
  // The byte length goes first, seven bits at a time from the low end, with the top bit set while
  // more follow. A length of 300 gives 44 | 0x80 = AC, then 300 >> 7 = 02. The loop tests at its
  // end so that an empty string still writes its single 0 byte.
  void string(const std::string& s) {
    std::size_t n = s.size();
    do {
      std::uint8_t b = n & 0x7f;
      n >>= 7;
      u8(n ? (b | 0x80) : b);
    } while (n);
    out_.insert(out_.end(), s.begin(), s.end());
  }
  // Writes the value without a type tag, so the reader must already know the type from the class
  // record, the array header or a tag written just before. A Decimal is length-prefixed text,
  // while a Char is bare UTF-8 whose first byte tells its length.
  void raw(const Primitive& p) {
    if (p.type == PrimitiveType::Decimal) {
      string(p.text);
    } else if (p.type == PrimitiveType::Char) {
      if (p.text.empty() || p.text.size() > 4) invalid("a Char holds 1 to 4 bytes of UTF-8");
      out_.insert(out_.end(), p.text.begin(), p.text.end());
    } else {
      littleEndian(p.bits, primitiveSize(p.type));
    }
  }

  const Node& node(ObjectId id) const {
    const Node* n = graph_.find(id);
    if (!n) invalid("reference to missing object " + std::to_string(id));
    return *n;
  }

  void object(ObjectId id) {
    // Marked before the contents are written, so an object that refers to itself gets a plain
    // reference and is not queued again.
    written_.insert(id);
    const Node& n = node(id);
    if (auto* c = std::get_if<ClassObject>(&n)) {
      classObject(id, *c);
    } else if (auto* s = std::get_if<StringObject>(&n)) {
      u8(RecordType::BinaryObjectString);
      i32(id);
      string(s->value);
    } else if (auto* a = std::get_if<PrimitiveArray>(&n)) {
      u8(RecordType::ArraySinglePrimitive);
      i32(id);
      i32(static_cast<std::int32_t>(a->elements.size()));
      u8(static_cast<std::uint8_t>(a->type));
      for (const Primitive& e : a->elements) {
        // The type is stated once for the whole array, so an element of another type would be read
        // back with the wrong size or meaning.
        if (e.type != a->type) invalid("array element of another type than its array");
        raw(e);
      }
    } else {
      objectArray(id, std::get<ObjectArray>(n));
    }
  }

  void library(LibraryId id) {
    if (librariesWritten_.contains(id)) return;
    auto it = graph_.libraries.find(id);
    if (it == graph_.libraries.end()) invalid("class names missing library " + std::to_string(id));
    u8(RecordType::BinaryLibrary);
    i32(id);
    string(it->second);
    librariesWritten_.insert(id);
  }

  void classObject(ObjectId id, const ClassObject& obj) {
    const ClassLayout& layout = *obj.layout;
    // Values carry no names and are matched to members by position, so the counts must agree
    // before the loop below indexes them.
    if (obj.values.size() != layout.members.size()) invalid("class " + layout.name + " has a value count unlike its members");
    // This has to come before the class record starts, since a library record cannot sit inside
    // it.
    if (layout.library) library(*layout.library);
    // Layouts are matched by address, not by content: two equal layouts held separately are each
    // written in full. The id stored is that of the first object with the layout, which is what
    // ClassWithId points back to.
    if (auto it = layoutsWritten_.find(&layout); it != layoutsWritten_.end()) {
      u8(RecordType::ClassWithId);
      i32(id);
      i32(it->second);
    } else {
      classRecord(id, layout);
      layoutsWritten_.emplace(&layout, id);
    }
    for (std::size_t i = 0; i < layout.members.size(); ++i) {
      const MemberInfo& m = layout.members[i];
      // A declared primitive is written bare because the class record already gave its type. In an
      // untyped layout the same value goes through value(), which puts a type tag before it.
      if (layout.typed && m.type == BinaryType::Primitive) {
        auto* p = std::get_if<Primitive>(&obj.values[i]);
        if (!p || p->type != m.primitive) invalid("member " + m.name + " holds another type than it declares");
        raw(*p);
      } else {
        value(obj.values[i]);
      }
    }
  }

  void classRecord(ObjectId id, const ClassLayout& layout) {
    if (layout.typed)
      u8(layout.library ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
    else
      u8(layout.library ? RecordType::ClassWithMembers : RecordType::SystemClassWithMembers);
    i32(id);
    string(layout.name);
    i32(static_cast<std::int32_t>(layout.members.size()));
    for (const MemberInfo& m : layout.members) string(m.name);
    if (layout.typed) {
      // All the type bytes come before any of the extra type details, so these two loops cannot be
      // merged. Types that need no detail add nothing in the second one.
      for (const MemberInfo& m : layout.members) u8(static_cast<std::uint8_t>(m.type));
      for (const MemberInfo& m : layout.members) {
        switch (m.type) {
          case BinaryType::Primitive:
          case BinaryType::PrimitiveArray: u8(static_cast<std::uint8_t>(m.primitive)); break;
          case BinaryType::SystemClass: string(m.className); break;
          case BinaryType::Class:
            string(m.className);
            i32(m.libraryId);
            break;
          default: break;
        }
      }
    }
    if (layout.library) i32(*layout.library);
  }

  void value(const Value& v) {
    if (std::holds_alternative<Null>(v)) {
      u8(RecordType::ObjectNull);
    } else if (auto* p = std::get_if<Primitive>(&v)) {
      u8(RecordType::MemberPrimitiveTyped);
      u8(static_cast<std::uint8_t>(p->type));
      raw(*p);
    } else {
      ObjectId id = std::get<Reference>(v).id;
      const Node& target = node(id);
      // A string without a record is written here in full, and marking it makes later references
      // short. Any other target gets a reference, and is queued if its own record is still to
      // come.
      if (auto* s = std::get_if<StringObject>(&target); s && !written_.contains(id)) {
        written_.insert(id);
        u8(RecordType::BinaryObjectString);
        i32(id);
        string(s->value);
      } else {
        u8(RecordType::MemberReference);
        i32(id);
        if (!written_.contains(id)) queue_.push_back(id);
      }
    }
  }

  void objectArray(ObjectId id, const ObjectArray& array) {
    u8(array.ofStrings ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
    i32(id);
    i32(static_cast<std::int32_t>(array.elements.size()));
    for (std::size_t i = 0; i < array.elements.size();) {
      // Counts the run of nulls starting at i and writes it as one record. For null, null, x the
      // run is 2, so one ObjectNullMultiple256 with count 2 is written, i moves to 2, and x
      // follows as a normal value. The short form holds its count in one byte, so runs of 256 or
      // more take the 32-bit form.
      std::size_t nulls = 0;
      while (i + nulls < array.elements.size() && std::holds_alternative<Null>(array.elements[i + nulls])) ++nulls;
      if (nulls == 0) {
        value(array.elements[i++]);
        continue;
      }
      if (nulls == 1) {
        u8(RecordType::ObjectNull);
      } else if (nulls < 256) {
        u8(RecordType::ObjectNullMultiple256);
        u8(static_cast<std::uint8_t>(nulls));
      } else {
        u8(RecordType::ObjectNullMultiple);
        i32(static_cast<std::int32_t>(nulls));
      }
      i += nulls;
    }
  }

  const Graph& graph_;
  std::vector<std::uint8_t> out_;
  std::deque<ObjectId> queue_;
  // Ids whose record has been started, including strings written in place.
  std::set<ObjectId> written_;
  std::set<LibraryId> librariesWritten_;
  std::map<const ClassLayout*, ObjectId> layoutsWritten_;
};

}  // namespace

std::vector<std::uint8_t> write(const Graph& graph) { return Writer(graph).run(); }

}  // namespace platform::nrbf
