/*
 * Appends raw records to a growing byte vector through chained calls. It checks nothing, so a test
 * can write wrong ids, counts or orders on purpose, and the stream gets its end record only if
 * end() is called.
 */
#pragma once
// Builds MS-NRBF byte streams by hand, for records and layouts our own writer never makes.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace testfiles {

class StreamBuilder {
 public:
  StreamBuilder& u8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  StreamBuilder& u8s(std::initializer_list<std::uint8_t> vs) {
    bytes.insert(bytes.end(), vs);
    return *this;
  }
  StreamBuilder& i32(std::int32_t v) {
    // Low byte first: 300 gives 2c 01 00 00. The unsigned cast makes -1 come out as four ff bytes.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  StreamBuilder& i64(std::int64_t v) {
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
    return *this;
  }
  StreamBuilder& str(const std::string& s) {
    std::size_t n = s.size();
    // The byte length goes first, seven bits at a time with the high bit marking that more follow:
    // 300 becomes ac 02. An empty string still needs its single 0 byte, hence do-while.
    do {
      std::uint8_t b = n & 0x7f;
      n >>= 7;
      bytes.push_back(n ? (b | 0x80) : b);
    } while (n);
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  StreamBuilder& header(std::int32_t root) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  StreamBuilder& library(std::int32_t id, const std::string& name) { return u8(12).i32(id).str(name); }
  /// ClassInfo: object id, class name, member count and names (after the record type byte).
  StreamBuilder& classInfo(std::int32_t id, const std::string& name, std::initializer_list<std::string> members) {
    i32(id).str(name).i32(static_cast<std::int32_t>(members.size()));
    for (const auto& m : members) str(m);
    return *this;
  }
  StreamBuilder& string(std::int32_t id, const std::string& value) { return u8(6).i32(id).str(value); }
  StreamBuilder& reference(std::int32_t id) { return u8(9).i32(id); }
  StreamBuilder& end() { return u8(11); }

  std::vector<std::uint8_t> bytes;
};

}  // namespace testfiles
