#pragma once
// Reads one MS-NRBF stream into a generic object graph.
//
// Understood records: SerializationHeader, BinaryLibrary, ClassWithId, SystemClassWithMembers,
// ClassWithMembers, SystemClassWithMembersAndTypes, ClassWithMembersAndTypes,
// BinaryObjectString, MemberPrimitiveTyped, MemberReference, ObjectNull, ObjectNullMultiple,
// ObjectNullMultiple256, ArraySinglePrimitive, ArraySingleObject, ArraySingleString and
// MessageEnd. Any other record (BinaryArray, method calls) makes the stream unreadable.
// Library names and object ids may be anything the stream declares; references may point
// forward or backward and must all resolve. The input is never read past its end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/NrbfModel.h"

namespace platform::nrbf {

/// Hard limits; a stream beyond any of them is unreadable. The defaults are far above what a
/// saved game needs and keep a hostile file from costing more than a few megabytes.
struct ReadLimits {
  std::size_t maxRecords = 65536;
  std::size_t maxArrayLength = 65536;
  std::size_t maxStringBytes = 65536;
  std::size_t maxMembers = 1024;
  /// Member values and array elements kept in the graph, over the whole stream.
  std::size_t maxValues = 262144;
  /// Records nested inside member values or array elements.
  int maxDepth = 32;
};

struct ReadResult {
  std::optional<Graph> graph;  ///< set when the stream was read to its MessageEnd
  std::string error;           ///< why it was not, for the log
};

ReadResult read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace platform::nrbf
