#pragma once
// Wall time since the process started, for start-up figures, and the calling thread's CPU time,
// for the cost of a frame. The clock starts in the program's
// first static constructor, so the dynamic loader's work before it is not counted.
namespace engine {

/// Milliseconds of wall time since the process started.
double millisecondsSinceProcessStart();

/// Milliseconds of CPU time the calling thread has used (CLOCK_THREAD_CPUTIME_ID): what a frame
/// costs the main thread, whatever other threads and processes do meanwhile.
double threadCpuMilliseconds();

}  // namespace engine
