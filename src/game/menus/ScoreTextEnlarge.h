#pragma once
// Lets an animation clip size a text: while `activatechange` is set, the text of its own object
// takes the font size `val`, with the fraction dropped. The clip drives both fields.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class ScoreTextEnlarge : public engine::Behaviour {
 public:
  bool activatechange = false;
  float val = 0.0f;

 protected:
  void start() override;
  void update() override;

 private:
  engine::Ref<engine::Text> txt;
};
