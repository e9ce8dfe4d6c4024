#pragma once
// An energy dot of a bonus formation: inactive in the template until its formation fills in.
namespace engine {
class GameObject;
}

/// Switches the dot on at `size` (uniform scale) and gives it the energy of a formation dot of
/// that size.
void showFormationDot(engine::GameObject& dot, float size);
