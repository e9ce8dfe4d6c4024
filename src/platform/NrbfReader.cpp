/*
 * Turns a byte stream into an object graph in one forward pass. read runs a Parser, which pulls
 * bounds-checked values from a Cursor; object, memberValues and valueRecord call each other to
 * follow nested records, and finished objects land in the graph under their ids. The first
 * malformed item or exceeded limit throws Unreadable, which read turns into an error text without
 * a graph. Class layouts are remembered by object id for later records to reuse, and references
 * are checked only after the end record, since they may point forward.
 */
#include "platform/NrbfReader.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/NrbfRecords.h"

namespace platform::nrbf {
namespace {

using wire::RecordType;

// Thrown through Cursor::fail, which puts the byte position in front of the reason, and caught in
// read.
struct Unreadable {
  std::string why;
};

/// Bounds-checked little-endian reads over the input; running off the end is an error.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return pos_; }
  // Cannot wrap below zero, because need() is called before each advance of pos_.
  std::size_t remaining() const { return bytes_.size() - pos_; }

  std::uint8_t u8() {
    need(1);
    return bytes_[pos_++];
  }
  std::uint64_t littleEndian(std::size_t n) {
    need(n);
    std::uint64_t v = 0;
    // The lowest byte comes first: 2A 01 gives 0x2A + (0x01 << 8) = 298. With n at most 8, the
    // shifts stay inside 64 bits.
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += n;
    return v;
  }
  // FF FF FF FF becomes -1, so counts and ids can arrive negative and callers must check for that.
  std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(littleEndian(4))); }

  /// A length-prefixed string: a 7-bit varint byte count of at most five bytes, then UTF-8.
  std::string string(std::size_t maxBytes) {
    // Each byte adds seven bits, lowest group first, and its top bit says that another follows: AC
    // 02 gives 44 + (2 << 7) = 300.
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
      if (i == 5) fail("string length prefix longer than five bytes");
      std::uint8_t b = u8();
      length |= std::uint64_t{b & 0x7fu} << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    // Five groups carry up to 35 bits, so the result can exceed the signed 32-bit range.
    if (length > 0x7fffffff) fail("string length out of range");
    if (length > maxBytes) fail("string of " + std::to_string(length) + " bytes is over the limit");
    // Checked before the string is built, so a false length allocates nothing.
    need(static_cast<std::size_t>(length));
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<std::size_t>(length));
    pos_ += static_cast<std::size_t>(length);
    return s;
  }

  [[noreturn]] void fail(const std::string& why) const {
    throw Unreadable{"at byte " + std::to_string(pos_) + ": " + why};
  }

 private:
  void need(std::size_t n) const {
    if (n > remaining()) fail("the stream ends inside a record");
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// The records that define an object with its own id. They may stand at the top level or inline as
// a value, so run and valueRecord both ask here.
bool isObjectRecord(std::uint8_t type) {
  switch (static_cast<RecordType>(type)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return true;
    default: return false;
  }
}

class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, const ReadLimits& limits) : in_(bytes), limits_(limits) {}

  Graph run() {
    header();
    for (;;) {
      std::uint8_t type = in_.u8();
      countRecord();
      // Parsing stops at this record; a stream that ends without it fails in u8() above.
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        library();
      } else if (isObjectRecord(type)) {
        object(type, 0);
      } else {
        in_.fail("record type " + std::to_string(type) + " cannot stand at the top level");
      }
    }
    // Left until now because a reference may name an object that comes later in the stream, or one
    // still being read, as in a cycle.
    for (ObjectId id : references_)
      if (!graph_.objects.contains(id)) in_.fail("reference to object " + std::to_string(id) + ", which the stream lacks");
    if (!graph_.objects.contains(graph_.root)) in_.fail("the root object " + std::to_string(graph_.root) + " is missing");
    // graph_ is a member, so a plain return would copy it; the move leaves the parser spent after
    // one run.
    return std::move(graph_);
  }

 private:
  void header() {
    countRecord();
    if (in_.u8() != RecordType::SerializationHeader) in_.fail("no SerializationHeader record");
    // Only noted here, as the root object itself comes later; run checks at the end that it
    // arrived.
    graph_.root = in_.i32();
    in_.i32();  // HeaderId: unused by object streams
    std::int32_t major = in_.i32();
    std::int32_t minor = in_.i32();
    if (major != 1 || minor != 0) in_.fail("format version " + std::to_string(major) + "." + std::to_string(minor));
  }

  void library() {
    LibraryId id = in_.i32();
    std::string name = in_.string(limits_.maxStringBytes);
    if (!graph_.libraries.emplace(id, std::move(name)).second) in_.fail("library id " + std::to_string(id) + " declared twice");
  }

  void countRecord() {
    if (++records_ > limits_.maxRecords) in_.fail("more records than the limit");
  }

  void countValues(std::size_t n) {
    // Counts values over the whole stream, so many small arrays meet the same limit as one large
    // one.
    values_ += n;
    if (values_ > limits_.maxValues) in_.fail("more values than the limit");
  }

  void add(ObjectId id, Node node) {
    if (id == 0) in_.fail("object id 0");
    // A repeated id is an error rather than an overwrite, since references to it would become
    // ambiguous.
    if (!graph_.objects.emplace(id, std::move(node)).second) in_.fail("object id " + std::to_string(id) + " used twice");
  }

  PrimitiveType primitiveType() {
    std::uint8_t wire = in_.u8();
    if (!isPrimitiveType(wire)) in_.fail("primitive type " + std::to_string(wire));
    return static_cast<PrimitiveType>(wire);
  }

  Primitive primitive(PrimitiveType type) {
    Primitive p;
    p.type = type;
    if (type == PrimitiveType::Decimal) {
      p.text = in_.string(limits_.maxStringBytes);
    } else if (type == PrimitiveType::Char) {
      std::uint8_t lead = in_.u8();
      // The lead byte tells how many bytes follow: E2 matches the 0xe0 pattern and takes two more,
      // as in E2 82 AC. A continuation byte such as 82 in the lead position gives -1.
      int more = lead < 0x80 ? 0 : (lead & 0xe0) == 0xc0 ? 1 : (lead & 0xf0) == 0xe0 ? 2 : (lead & 0xf8) == 0xf0 ? 3 : -1;
      if (more < 0) in_.fail("bad UTF-8 lead byte in a Char");
      p.text.push_back(static_cast<char>(lead));
      for (int i = 0; i < more; ++i) {
        std::uint8_t b = in_.u8();
        if ((b & 0xc0) != 0x80) in_.fail("bad UTF-8 continuation byte in a Char");
        p.text.push_back(static_cast<char>(b));
      }
    } else {
      // Char and Decimal, whose size is reported as 0, were handled above; the other types have a
      // fixed size of 1 to 8 bytes.
      p.bits = in_.littleEndian(primitiveSize(type));
    }
    return p;
  }

  std::size_t count(std::int32_t n, std::size_t limit, const char* what) {
    // Tested before the cast, which would turn -1 into a huge unsigned number.
    if (n < 0) in_.fail(std::string("negative ") + what);
    if (static_cast<std::size_t>(n) > limit) in_.fail(std::string(what) + " over the limit");
    return static_cast<std::size_t>(n);
  }

  /// ClassInfo: the object id, the class name and the member names.
  std::pair<ObjectId, std::shared_ptr<ClassLayout>> classInfo() {
    ObjectId id = in_.i32();
    auto layout = std::make_shared<ClassLayout>();
    layout->name = in_.string(limits_.maxStringBytes);
    std::size_t n = count(in_.i32(), limits_.maxMembers, "member count");
    // The count has passed maxMembers by now, which bounds this allocation.
    layout->members.resize(n);
    for (auto& m : layout->members) m.name = in_.string(limits_.maxStringBytes);
    return {id, layout};
  }

  /// MemberTypeInfo: one BinaryType per member, then the extra type information some carry.
  void memberTypes(ClassLayout& layout) {
    for (auto& m : layout.members) {
      std::uint8_t wire = in_.u8();
      // BinaryType runs from 0 to 7 without gaps, so checking the upper end is enough.
      if (wire > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) in_.fail("binary type " + std::to_string(wire));
      m.type = static_cast<BinaryType>(wire);
    }
    // Needs its own pass because the stream lists all the type bytes first. For the types 0, 1, 4
    // there follow one primitive type byte, nothing for the string, then a class name and a
    // library id.
    for (auto& m : layout.members) {
      switch (m.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: m.primitive = primitiveType(); break;
        case BinaryType::SystemClass: m.className = in_.string(limits_.maxStringBytes); break;
        case BinaryType::Class:
          m.className = in_.string(limits_.maxStringBytes);
          m.libraryId = in_.i32();
          break;
        default: break;
      }
    }
  }

  LibraryId knownLibrary() {
    LibraryId id = in_.i32();
    if (!graph_.libraries.contains(id)) in_.fail("class names library " + std::to_string(id) + ", not declared before it");
    return id;
  }

  /// Appends the value(s) of one value record: one, or several for the multiple-null records.
  std::size_t valueRecord(std::vector<Value>& out, std::size_t slotsLeft, int depth) {
    std::uint8_t type = in_.u8();
    countRecord();
    // Each library record read here is counted too, so a long chain of them still meets the record
    // limit. Libraries fill no slot.
    while (type == RecordType::BinaryLibrary) {  // a library may precede the class that needs it
      library();
      type = in_.u8();
      countRecord();
    }
    switch (static_cast<RecordType>(type)) {
      case RecordType::MemberPrimitiveTyped: push(out, primitive(primitiveType())); return 1;
      case RecordType::MemberReference: {
        ObjectId id = in_.i32();
        // Kept for the check at the end of run; the target need not exist yet.
        references_.push_back(id);
        push(out, Reference{id});
        return 1;
      }
      case RecordType::ObjectNull: push(out, Null{}); return 1;
      // This form has a one-byte count and the next a signed 32-bit one; both widen to 64 bits, so
      // nulls can still see a negative count.
      case RecordType::ObjectNullMultiple256: return nulls(out, in_.u8(), slotsLeft);
      case RecordType::ObjectNullMultiple: return nulls(out, in_.i32(), slotsLeft);
      default: break;
    }
    if (!isObjectRecord(type)) in_.fail("record type " + std::to_string(type) + " cannot stand in a value");
    // Nested objects are read by recursion, so this limit also bounds the use of the call stack.
    if (depth + 1 > limits_.maxDepth) in_.fail("records nested deeper than the limit");
    // The nested object goes into the graph itself and the slot holds only its id. That id needs
    // no later check, because object returns after storing it.
    push(out, Reference{object(type, depth + 1)});
    return 1;
  }

  std::size_t nulls(std::vector<Value>& out, std::int64_t n, std::size_t slotsLeft) {
    // A run of 0 would leave the callers' loops standing still, and one longer than slotsLeft
    // would fill slots that are not there.
    if (n < 1 || static_cast<std::uint64_t>(n) > slotsLeft) in_.fail("null run of " + std::to_string(n) + " does not fit");
    // Counted before the insert, so a huge run is refused before it takes memory.
    countValues(static_cast<std::size_t>(n));
    out.insert(out.end(), static_cast<std::size_t>(n), Null{});
    return static_cast<std::size_t>(n);
  }

  void push(std::vector<Value>& out, Value v) {
    countValues(1);
    out.push_back(std::move(v));
  }

  void memberValues(ClassObject& obj, int depth) {
    const auto& members = obj.layout->members;
    obj.values.reserve(members.size());
    // A raw primitive has no record type byte in front of it, so reading it as a record would take
    // its data for a type. In an untyped class no member is raw.
    auto isRaw = [&](std::size_t i) { return obj.layout->typed && members[i].type == BinaryType::Primitive; };
    for (std::size_t i = 0; i < members.size();) {
      if (isRaw(i)) {
        push(obj.values, primitive(members[i].primitive));
        ++i;
        continue;
      }
      // A run of nulls may cover the members up to the next raw primitive, not beyond.
      std::size_t slots = 1;
      while (i + slots < members.size() && !isRaw(i + slots)) ++slots;
      // With members String, Object and raw Int32, slots is 2 at i = 0: a run of two nulls moves i
      // to 2, and a run of three is refused.
      i += valueRecord(obj.values, slots, depth);
    }
  }

  ObjectId classObject(ObjectId id, std::shared_ptr<const ClassLayout> layout, int depth) {
    layouts_[id] = layout;  // known before the values, which may repeat the class
    ClassObject obj{std::move(layout), {}};
    memberValues(obj, depth);
    // Stored after its values, so objects nested inside enter the graph first and a repeated id
    // shows up only here.
    add(id, std::move(obj));
    return id;
  }

  ObjectId object(std::uint8_t type, int depth) {
    switch (static_cast<RecordType>(type)) {
      case RecordType::ClassWithId: {
        ObjectId id = in_.i32();
        ObjectId metadata = in_.i32();
        // The metadata id is that of an earlier class object. classObject registers each object's
        // layout, so it may also name one that borrowed its layout itself.
        auto it = layouts_.find(metadata);
        if (it == layouts_.end()) in_.fail("class metadata " + std::to_string(metadata) + " not seen before");
        return classObject(id, it->second, depth);
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        const bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        const bool system = type == RecordType::SystemClassWithMembers || type == RecordType::SystemClassWithMembersAndTypes;
        // The calls follow the stream's order: class info, member types if declared, then the
        // library id. The layout is filled in completely before classObject shares it as const.
        auto [id, layout] = classInfo();
        layout->typed = typed;
        if (typed) memberTypes(*layout);
        if (!system) layout->library = knownLibrary();
        return classObject(id, std::move(layout), depth);
      }
      case RecordType::BinaryObjectString: {
        ObjectId id = in_.i32();
        add(id, StringObject{in_.string(limits_.maxStringBytes)});
        return id;
      }
      case RecordType::ArraySinglePrimitive: return primitiveArray();
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return objectArray(type == RecordType::ArraySingleString, depth);
      default: in_.fail("record type " + std::to_string(type) + " is not an object");
    }
  }

  ObjectId primitiveArray() {
    ObjectId id = in_.i32();
    std::size_t length = count(in_.i32(), limits_.maxArrayLength, "array length");
    PrimitiveArray array;
    array.type = primitiveType();
    // The test below divides rather than multiplies, so it cannot overflow: with 10 bytes left and
    // 4 per Int32, 10 / 4 = 2 and a length of 3 is refused. The minimum of 1 prevents division by
    // zero for Char and Decimal.
    std::size_t size = primitiveSize(array.type);
    // Every element takes at least one byte, so a length beyond the input is caught before
    // anything is allocated for it.
    if (length > in_.remaining() / std::max<std::size_t>(size, 1)) in_.fail("array longer than the rest of the stream");
    countValues(length);
    array.elements.reserve(length);
    for (std::size_t i = 0; i < length; ++i) array.elements.push_back(primitive(array.type));
    add(id, std::move(array));
    return id;
  }

  ObjectId objectArray(bool ofStrings, int depth) {
    ObjectId id = in_.i32();
    std::size_t length = count(in_.i32(), limits_.maxArrayLength, "array length");
    ObjectArray array;
    array.ofStrings = ofStrings;
    // A length beyond the remaining bytes can be valid here, since one short null run fills many
    // slots. It therefore only caps the reservation instead of being an error.
    array.elements.reserve(std::min(length, in_.remaining()));
    // Each record advances i by the slots it filled: for length 5, a string and then a run of four
    // nulls complete the array.
    for (std::size_t i = 0; i < length;) i += valueRecord(array.elements, length - i, depth);
    add(id, std::move(array));
    return id;
  }

  Cursor in_;
  // Held by reference, so the caller's limits must outlive the parser.
  const ReadLimits& limits_;
  Graph graph_;
  // Keyed by object id, not class name, because that is how ClassWithId names the layout it
  // reuses.
  std::map<ObjectId, std::shared_ptr<const ClassLayout>> layouts_;
  std::vector<ObjectId> references_;
  std::size_t records_ = 0;
  std::size_t values_ = 0;
};

}  // namespace

ReadResult read(std::span<const std::uint8_t> bytes, const ReadLimits& limits) {
  try {
    return {Parser(bytes, limits).run(), {}};
  } catch (const Unreadable& e) {
    return {std::nullopt, e.why};
  } catch (const std::bad_alloc&) {
    // Input within the limits may still need more memory than there is; this reports it like any
    // other failure instead of letting the exception escape.
    return {std::nullopt, "out of memory"};
  }
}

}  // namespace platform::nrbf
