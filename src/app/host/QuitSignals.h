#pragma once
// Turns the signals that ask a program to end (the terminal closing: SIGHUP; Ctrl-C: SIGINT;
// SIGTERM) into an ordinary quit, so that the game saves as it does when its window is closed.
// A second such signal ends the program at once.
namespace app {

class QuitSignals {
 public:
  /// Installs the handlers (before SDL starts, which then leaves them in place).
  static void install();
  /// The signal that asked to quit, or 0.
  static int received();
};

}  // namespace app
