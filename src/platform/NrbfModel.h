#pragma once
// A generic object graph in the terms of MS-NRBF (the .NET binary object format): class objects
// with named, typed members, primitive values, strings and single-dimension arrays, keyed by
// their object ids. The reader produces it and the writer consumes it; neither knows what any
// class means, and nothing is ever built from a type name.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::nrbf {

using ObjectId = std::int32_t;
using LibraryId = std::int32_t;

/// The primitive types of the format, with their wire numbers (4 is unused by the format).
enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

/// Whether `wire` names a primitive type that can carry a value.
bool isPrimitiveType(std::uint8_t wire);
/// Bytes of one value on the wire, or 0 for the variable-length Char and Decimal.
std::size_t primitiveSize(PrimitiveType type);

/// How a class record declares a member's type.
enum class BinaryType : std::uint8_t {
  Primitive = 0,       ///< raw value of `MemberInfo::primitive`
  String = 1,          ///< a string object
  Object = 2,          ///< any object (boxed primitives arrive as typed records)
  SystemClass = 3,     ///< an object of the system class `MemberInfo::className`
  Class = 4,           ///< an object of `MemberInfo::className` in `MemberInfo::libraryId`
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,  ///< an array of `MemberInfo::primitive`
};

/// One primitive value. Fixed-size types keep their value in `bits` (the little-endian bytes
/// as an integer); Char keeps its UTF-8 bytes and Decimal its text in `text`.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::uint64_t bits = 0;
  std::string text;

  static Primitive boolean(bool value);
  static Primitive int32(std::int32_t value);
  static Primitive single(float value);

  /// The value, when it is of exactly that type.
  std::optional<bool> asBoolean() const;
  std::optional<std::int32_t> asInt32() const;
  std::optional<float> asSingle() const;

  bool operator==(const Primitive&) const = default;
};

struct Null {
  bool operator==(const Null&) const = default;
};
/// A reference to another object of the graph by id.
struct Reference {
  ObjectId id = 0;
  bool operator==(const Reference&) const = default;
};
/// A member value or array element.
using Value = std::variant<Null, Primitive, Reference>;

struct MemberInfo {
  std::string name;
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  ///< for Primitive and PrimitiveArray
  std::string className;                           ///< for SystemClass and Class
  LibraryId libraryId = 0;                         ///< for Class

  bool operator==(const MemberInfo&) const = default;
};

/// What a class record declares: the class, its library and its members. Objects of one class
/// share one layout, as a stream's ClassWithId records share the metadata of an earlier record.
struct ClassLayout {
  std::string name;
  std::optional<LibraryId> library;  ///< empty for system classes
  /// Whether member types are declared; untyped classes carry every value as a record.
  bool typed = true;
  std::vector<MemberInfo> members;

  bool operator==(const ClassLayout&) const = default;
};

struct ClassObject {
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> values;  ///< one per member, in member order

  const std::string& className() const { return layout->name; }
  /// The value of the member with this name, or null when there is none.
  const Value* member(std::string_view name) const;
};

struct StringObject {
  std::string value;  ///< UTF-8 as stored
};

struct PrimitiveArray {
  PrimitiveType type = PrimitiveType::Int32;
  std::vector<Primitive> elements;
};

/// An array of objects or of strings; elements are null or references (boxed primitives in an
/// object array are primitives).
struct ObjectArray {
  bool ofStrings = false;
  std::vector<Value> elements;
};

using Node = std::variant<ClassObject, StringObject, PrimitiveArray, ObjectArray>;

struct Graph {
  ObjectId root = 0;
  std::map<LibraryId, std::string> libraries;
  std::map<ObjectId, Node> objects;

  const Node* find(ObjectId id) const;
  const Node* rootNode() const { return find(root); }
  template <class T>
  const T* findAs(ObjectId id) const {
    const Node* node = find(id);
    return node ? std::get_if<T>(node) : nullptr;
  }
};

}  // namespace platform::nrbf
