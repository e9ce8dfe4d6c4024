#pragma once
// What the menu's store panel holds: for each timed boost its icon, name, length line, five
// level pips, the next price and a buy button; for each stock kind its icon, name, the number
// owned of the most, the price and a buy button; the points available and the message line.
// Built into a panel the menu supplies (its frame, title and back button are the menu's).
#include "engine/core/GameObject.h"

namespace content {

/// Fills `panel` (a widget stretched where the store goes) and puts the store's behaviour on it.
void fillStorePanel(engine::GameObject& panel);

}  // namespace content
