/*
 * Translates between the record and the bytes of the save file, with an object graph as the step
 * between. Both directions walk forEachField, so writing and reading agree on the members' names
 * and types. Encoding builds one class object and stores each array as an object of its own, which
 * the class refers to by id. Decoding checks the root's class, then fills a fresh record field by
 * field and gives up at the first mismatch, so the caller gets a whole record or none.
 */
#include "game/state/GameDataCodec.h"

#include <memory>
#include <set>
#include <type_traits>

#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

namespace nrbf = platform::nrbf;

namespace {

constexpr std::string_view className = "GameData";

template <class T>
struct IsIntArray : std::false_type {};
template <std::size_t N>
struct IsIntArray<std::array<int, N>> : std::true_type {};

template <class T>
nrbf::PrimitiveType primitiveOf() {
  if constexpr (std::is_same_v<T, bool>) return nrbf::PrimitiveType::Boolean;
  if constexpr (std::is_same_v<T, float>) return nrbf::PrimitiveType::Single;
  return nrbf::PrimitiveType::Int32;  // int and the int arrays
}

nrbf::Primitive primitive(bool v) { return nrbf::Primitive::boolean(v); }
nrbf::Primitive primitive(float v) { return nrbf::Primitive::single(v); }
nrbf::Primitive primitive(int v) { return nrbf::Primitive::int32(v); }

// Thrown from the field callback to leave forEachField early, and caught within fromGraph, which
// turns it into an Unreadable result.
struct Mismatch {
  std::string why;
};

// Each assign overload writes the field only if the primitive yields a value of the field's type.
// Otherwise the field keeps its value, and the false makes fromGraph reject the record.
bool assign(bool& field, const nrbf::Primitive& p) {
  auto v = p.asBoolean();
  if (v) field = *v;
  return v.has_value();
}
bool assign(float& field, const nrbf::Primitive& p) {
  auto v = p.asSingle();
  if (v) field = *v;
  return v.has_value();
}
bool assign(int& field, const nrbf::Primitive& p) {
  auto v = p.asInt32();
  if (v) field = *v;
  return v.has_value();
}

}  // namespace

nrbf::Graph GameDataCodec::toGraph(const GameData& data, std::string_view library) {
  constexpr nrbf::ObjectId rootId = 1;
  constexpr nrbf::LibraryId libraryId = 2;
  nrbf::ObjectId nextArrayId = 3;

  nrbf::Graph graph;
  graph.root = rootId;
  graph.libraries.emplace(libraryId, std::string(library));
  auto layout = std::make_shared<nrbf::ClassLayout>();
  layout->name = className;
  layout->library = libraryId;
  nrbf::ClassObject record;

  forEachField(data, [&](const char* name, const auto& field) {
    using T = std::decay_t<decltype(field)>;
    nrbf::MemberInfo member;
    member.name = name;
    member.primitive = primitiveOf<T>();
    if constexpr (IsIntArray<T>::value) {
      member.type = nrbf::BinaryType::PrimitiveArray;
      nrbf::PrimitiveArray array;
      for (int v : field) array.elements.push_back(nrbf::Primitive::int32(v));
      graph.objects.emplace(nextArrayId, std::move(array));
      // The increment comes after the array is stored, so the reference names the id just used:
      // duration gets 3, durationCost 4 and stock 5.
      record.values.emplace_back(nrbf::Reference{nextArrayId++});
    } else {
      member.type = nrbf::BinaryType::Primitive;
      record.values.emplace_back(primitive(field));
    }
    // Layout entry and value are appended once per field, so entry n of the layout describes value
    // n of the record.
    layout->members.push_back(std::move(member));
  });
  record.layout = std::move(layout);
  graph.objects.emplace(rootId, std::move(record));
  return graph;
}

GameDataCodec::Decoded GameDataCodec::fromGraph(const nrbf::Graph& graph) {
  const nrbf::Node* root = graph.rootNode();
  const auto* record = root ? std::get_if<nrbf::ClassObject>(root) : nullptr;
  if (!record) {
    const char* what = !root                                          ? "nothing"
                       : std::holds_alternative<nrbf::StringObject>(*root) ? "a string"
                                                                           : "an array";
    return {Kind::OtherKind, {}, std::string("the root object is ") + what};
  }
  // Another class name gives OtherKind, while a GameData with unfitting members ends as Unreadable
  // below. The difference matters to DataSaver::getData, which returns nothing for the first and a
  // new record for the second.
  if (record->className() != className) return {Kind::OtherKind, {}, "the root object is a " + record->className()};

  Decoded out{Kind::Record, {}, {}};
  try {
    std::set<std::string_view> names;
    for (const auto& m : record->layout->members) names.insert(m.name);
    // The set keeps one entry per name, so a repeated name makes it smaller than the member list.
    // Fields are looked up by name, which a repeat would make ambiguous.
    if (names.size() != record->layout->members.size()) throw Mismatch{"a member name appears twice"};
    std::size_t matched = 0;
    forEachField(out.data, [&](const char* name, auto& field) {
      using T = std::decay_t<decltype(field)>;
      const nrbf::Value* value = record->member(name);
      if (!value) throw Mismatch{std::string("no member ") + name};
      ++matched;
      if constexpr (IsIntArray<T>::value) {
        const auto* ref = std::get_if<nrbf::Reference>(value);
        const auto* array = ref ? graph.findAs<nrbf::PrimitiveArray>(ref->id) : nullptr;
        if (!array || array->type != nrbf::PrimitiveType::Int32) throw Mismatch{std::string(name) + " is not an Int32 array"};
        // The length must match exactly because the field's size is fixed: a stock array of 6
        // entries is refused with "stock holds 6 entries, not 7".
        if (array->elements.size() != field.size())
          throw Mismatch{std::string(name) + " holds " + std::to_string(array->elements.size()) + " entries, not " +
                         std::to_string(field.size())};
        for (std::size_t i = 0; i < field.size(); ++i) field[i] = *array->elements[i].asInt32();
      } else {
        const auto* p = std::get_if<nrbf::Primitive>(value);
        if (!p || !assign(field, *p)) throw Mismatch{std::string(name) + " has another type"};
      }
    });
    // Every field has been found by now, so a difference means extra members: with 16 in the
    // stream, matched is 15 and the record is refused.
    if (matched != record->layout->members.size()) throw Mismatch{"members beyond the record's own"};
  } catch (const Mismatch& m) {
    // The partly filled record in out is dropped; the result carries a default one.
    return {Kind::Unreadable, {}, "GameData does not fit the record: " + m.why};
  }
  return out;
}

std::vector<std::uint8_t> GameDataCodec::encode(const GameData& data, std::string_view library) {
  return nrbf::write(toGraph(data, library));
}

GameDataCodec::Decoded GameDataCodec::decode(std::span<const std::uint8_t> bytes) {
  nrbf::ReadResult read = nrbf::read(bytes);
  if (!read.graph) return {Kind::Unreadable, {}, read.error};
  return fromGraph(*read.graph);
}
