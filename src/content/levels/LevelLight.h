#pragma once
// The light of a level over its family's palette. The cave finale shares the cave's ground and
// rows with level 6, so it gets a light of its own: a warm glow rising from the deep ahead,
// where the golden hall waits, and an amber cast over the whole view.
namespace engine {
class GameObject;
}

namespace content {

/// Adds the level's own light to `camera` (nothing for levels whose family's palette is
/// already theirs alone).
void addLevelLight(engine::GameObject& camera, int level);

}  // namespace content
