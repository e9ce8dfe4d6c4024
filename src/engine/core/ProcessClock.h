#pragma once
// Wall time since the process started, for start-up figures. The clock starts in the program's
// first static constructor, so the dynamic loader's work before it is not counted.
namespace engine {

/// Milliseconds of wall time since the process started.
double millisecondsSinceProcessStart();

}  // namespace engine
