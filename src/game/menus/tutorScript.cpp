/*
 * Steps through the tutorial panels with one index, no, and starts and stops time between them.
 * Button presses drive PanelUpdate; in the one stretch where the player runs, update watches the
 * health instead.
 */
#include "game/menus/tutorScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/run/charscript.h"
#include "game/state/playerinfo.h"

void tutorScript::start() {
  checkhealth = false;
  if (playerinfo::data.firstplay) {
    no = 0;
    show(0, true);
    return;
  }
  for (int i = 0; i < panelCount && static_cast<std::size_t>(i) < panels.size(); ++i)
    if (engine::GameObject* panel = panels[static_cast<std::size_t>(i)].get()) engine::destroy(*panel);
  engine::destroy(gameObject());
  engine::destroy(*this);
}

void tutorScript::show(int index, bool visible) {
  if (index < 0 || static_cast<std::size_t>(index) >= panels.size()) return;
  if (engine::GameObject* panel = panels[static_cast<std::size_t>(index)].get()) panel->setActive(visible);
}

void tutorScript::PanelUpdate() {
  const int n = static_cast<int>(panels.size());
  const int next = no + 1;
  show(no, false);
  // With five panels, two presses show panels 1 and 2, the third starts the run with no still at
  // 2, low health shows 3, the next press shows 4 and the last one ends the tutorial.
  if (next < n - 2) {
    no = next;
    show(next, true);
  } else if (next == n - 2) {
    // The player runs until the health is low.
    engine::Time::setTimeScale(1.0f);
    checkhealth = true;
  } else if (next == n - 1) {
    engine::Time::setTimeScale(0.0f);
    no = next;
    show(next, true);
  } else {
    engine::Time::setTimeScale(1.0f);
    if (charscript* character = charscript::script.get()) character->generatehealth();
    playerinfo::data.firstplay = false;
    engine::destroy(*this);
  }
}

void tutorScript::update() {
  if (!checkhealth) return;
  const charscript* character = charscript::script.get();
  if (!character || character->health >= lowHealth) return;
  engine::Time::setTimeScale(0.0f);
  // PanelUpdate left no on the panel it hid, so one step on is the first closing panel.
  no += 1;
  show(no, true);
  checkhealth = false;
}
