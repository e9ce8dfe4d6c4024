#pragma once
// The world's sound makers: the contact sound maker with its dust bursts, the rain, the wood
// cutter's sounds, the punch that sounds when the runner runs into an obstacle, and the switch
// that silences the hazards.
#include <array>

#include "engine/core/Template.h"

namespace engine {
class GameObject;
}

namespace content::hazards {

/// Two dust bursts (a puff and a spray of grit) that emit once, just after they are made.
const std::array<engine::TemplatePtr, 2>& dustBursts();

/// Gives `holder` a collisionDetect with its four sources (two wood breaks, two ground hits)
/// and the dust bursts. `otherWayRound` swaps the two recordings of each pair: a sound maker
/// starts with the second of them, so copies that alternate this are not all heard alike.
void addContactSounds(engine::GameObject& holder, bool otherWayRound = false);

/// A contact sound maker riding with the view ("collisionDetect"), which the bridge planks
/// reach for their crack.
engine::GameObject& mountContactSounds(engine::GameObject& camera);

/// The rain ambience ("rain") riding with the view: two layers, the second joining after 2 s.
engine::GameObject& mountRain(engine::GameObject& camera);

/// Gives `holder` the wood cutter's two looping sounds (saw, then chopping), off until its
/// woodCutterSoundDelay switches them on.
void addWoodCutterSounds(engine::GameObject& holder);

/// Gives an obstacle's hurting trigger a punch that sounds when the runner runs into it.
void addPunch(engine::GameObject& hurtBox);

/// Fills the run HUD's hook that silences (or frees) the air hazards and wood cutters.
void installHazardSilencer();

}  // namespace content::hazards
