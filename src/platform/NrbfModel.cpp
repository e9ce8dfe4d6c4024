/*
 * Classifies wire type numbers, packs values into a Primitive's 64-bit field and looks up members
 * and nodes. Values are kept as bit patterns, and the typed accessors return one only when the
 * stored type matches exactly, never converting.
 */
#include "platform/NrbfModel.h"

#include <bit>

namespace platform::nrbf {

// The reader casts a wire byte to PrimitiveType only after this check.
bool isPrimitiveType(std::uint8_t wire) { return wire >= 1 && wire <= 16 && wire != 4; }

std::size_t primitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    case PrimitiveType::Char:
    // 0 means no fixed size; callers must not take it as a byte count.
    case PrimitiveType::Decimal: return 0;
  }
  return 0;
}

Primitive Primitive::boolean(bool value) { return {PrimitiveType::Boolean, value ? 1u : 0u, {}}; }

Primitive Primitive::int32(std::int32_t value) {
  // Going through the unsigned type avoids sign extension: -1 is stored as 0x00000000FFFFFFFF,
  // just as the reader builds it from four bytes, so the two compare equal.
  return {PrimitiveType::Int32, std::bit_cast<std::uint32_t>(value), {}};
}

Primitive Primitive::single(float value) {
  return {PrimitiveType::Single, std::bit_cast<std::uint32_t>(value), {}};
}

std::optional<bool> Primitive::asBoolean() const {
  if (type != PrimitiveType::Boolean) return std::nullopt;
  return bits != 0;  // any non-zero byte reads as true, as the format's own reader does
}

std::optional<std::int32_t> Primitive::asInt32() const {
  if (type != PrimitiveType::Int32) return std::nullopt;
  return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::optional<float> Primitive::asSingle() const {
  if (type != PrimitiveType::Single) return std::nullopt;
  return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

const Value* ClassObject::member(std::string_view name) const {
  // Bounded by both lists, as an object may hold fewer values than its layout has members.
  for (std::size_t i = 0; i < layout->members.size() && i < values.size(); ++i)
    if (layout->members[i].name == name) return &values[i];
  return nullptr;
}

const Node* Graph::find(ObjectId id) const {
  auto it = objects.find(id);
  return it == objects.end() ? nullptr : &it->second;
}

}  // namespace platform::nrbf
