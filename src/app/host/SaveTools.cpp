/*
 * Backs the command line's save-file options: one function reads a record and prints it as JSON,
 * the other writes a default-constructed one. DataSaver does the file work, and its result picks
 * the message and exit code. The overloads that take streams hold the logic; the short ones pass
 * the standard streams.
 */
#include "app/host/SaveTools.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iostream>
#include <type_traits>

#include "game/state/DataSaver.h"

namespace app {
namespace {

void appendNumber(std::string& out, float v) {
  if (!std::isfinite(v)) {  // JSON has no text for these
    out += "null";
    return;
  }
  // Shortest text that reads back as the same float, which fits well within 32 characters.
  // to_chars adds no terminating zero, so result.ptr marks the end.
  std::array<char, 32> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
  out.append(buffer.data(), result.ptr);
}

void appendNumber(std::string& out, int v) { out += std::to_string(v); }

std::string recordJson(const GameData& data) {
  std::string out = "{";
  bool first = true;
  forEachField(data, [&](const char* name, const auto& field) {
    using T = std::decay_t<decltype(field)>;
    if (!first) out += ',';
    first = false;
    out += '"';
    out += name;
    out += "\":";
    // bool is arithmetic too, so it has to be tested first, or it would be promoted to int and
    // print as 1 or 0.
    if constexpr (std::is_same_v<T, bool>) {
      out += field ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
      appendNumber(out, field);
    } else {
      out += '[';
      for (std::size_t i = 0; i < field.size(); ++i) {
        if (i) out += ',';
        appendNumber(out, field[i]);
      }
      out += ']';
    }
  });
  out += '}';
  return out;
}

}  // namespace

int runSaveInfo(const std::string& file, std::ostream& out, std::ostream& err) {
  DataSaver::FileRead read = DataSaver::readFile(file);
  switch (read.kind) {
    case DataSaver::FileRead::Kind::Record: out << recordJson(read.data) << std::endl; return 0;
    case DataSaver::FileRead::Kind::OtherKind:
      err << "farwend: " << file << " holds another kind of object, not a saved game (" << read.detail << ")\n";
      return 3;
    case DataSaver::FileRead::Kind::Missing: err << "farwend: " << file << " does not exist\n"; return 4;
    // An unreadable file leaves the switch for the message below and shares exit code 4 with a
    // missing one.
    case DataSaver::FileRead::Kind::Unreadable: break;
  }
  err << "farwend: " << file << " is not a readable saved game: " << read.detail << "\n";
  return 4;
}

int runSaveInfo(const std::string& file) { return runSaveInfo(file, std::cout, std::cerr); }

int runSaveNew(const std::string& file, std::ostream& err) {
  std::string error = DataSaver::writeFile(file, GameData{});
  if (error.empty()) return 0;
  err << "farwend: cannot write a new saved game to " << file << ": " << error << "\n";
  return 1;
}

int runSaveNew(const std::string& file) { return runSaveNew(file, std::cerr); }

}  // namespace app
