#pragma once
// Writes a generic object graph as one MS-NRBF stream, laid out the way the format's own writer
// lays it out: the header naming the root, the root object, then every object it refers to in
// the order first referred to, then MessageEnd. Primitive members are raw values; a string a
// member refers to is written in place the first time and referred to afterwards; every other
// object is a MemberReference to a record that follows. A library record comes just before the
// first class that names it, and a class layout shared by several objects is written once and
// repeated with ClassWithId. Object and library ids are the graph's own.
#include <cstdint>
#include <vector>

#include "platform/NrbfModel.h"

namespace platform::nrbf {

/// Throws std::invalid_argument when the graph does not hold together (a value that does not
/// match its member's declared type, a reference or library that is missing).
std::vector<std::uint8_t> write(const Graph& graph);

}  // namespace platform::nrbf
