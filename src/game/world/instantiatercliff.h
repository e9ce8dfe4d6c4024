#pragma once
// The cliff levels' ground spawner: the plain chunk spawner's behaviour as a type of its own, so
// the cliff scenes can tell their spawner apart.
#include "game/world/instantiater.h"

class instantiatercliff : public instantiater {};
