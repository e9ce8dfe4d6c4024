#pragma once
// Messages sent to a scene object by name. A component that answers messages implements
// MessageReceiver and runs the operation whose name it is handed, if it has one; the sender
// needs to know nothing about the receiver's class (the magnet tells a pick-up "magnettouch").
#include <string_view>

namespace engine {
class GameObject;
}

class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  /// Runs the operation called `message`; false when this receiver has none of that name.
  virtual bool receiveMessage(std::string_view message) = 0;
};

/// Hands `message` to every receiver among `target`'s components (not its children's), in
/// component order. Returns how many ran an operation of that name.
int sendMessage(engine::GameObject& target, std::string_view message);
