#include "game/hud/NamedMessage.h"

#include "engine/core/GameObject.h"

int sendMessage(engine::GameObject& target, std::string_view message) {
  int answered = 0;
  // A snapshot: a receiver may add or remove components while it answers.
  for (MessageReceiver* receiver : target.getComponents<MessageReceiver>())
    if (receiver->receiveMessage(message)) ++answered;
  return answered;
}
