#pragma once
// Save-file tools for the command line: show what a save file holds, or write a new one.
#include <iosfwd>
#include <string>

namespace app {

/// Prints the record in `file` as one line of JSON on stdout, with the record's field names in
/// declared order (floats in their shortest exact text, e.g. 1234.5). Returns 0; 3, with a
/// message on stderr, when the file holds another kind of object; 4 when it is missing or
/// unreadable.
int runSaveInfo(const std::string& file);
int runSaveInfo(const std::string& file, std::ostream& out, std::ostream& err);

/// Writes a new record to `file` the safe way (the folder must exist). Returns 0, or 1 with a
/// message on stderr.
int runSaveNew(const std::string& file);
int runSaveNew(const std::string& file, std::ostream& err);

}  // namespace app
