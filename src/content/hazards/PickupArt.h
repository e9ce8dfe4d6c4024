#pragma once
// The artwork of what the runner collects: the glowing energy dot and one badge per boost kind,
// each in its own colour with its own glyph.
#include <memory>
#include <string>

#include "engine/render/Shape.h"

namespace content::hazards {

/// The boost pick-up kinds, named as the pick-up behaviour tells them apart.
enum class BoostKind { Shield, Magnet, BandAid, SpeedRun, DoubleScore, DoubleJump, ExtraLife, FullHealth, MysteryBox, Points };

inline constexpr BoostKind kBoostKinds[] = {BoostKind::Shield,      BoostKind::Magnet,     BoostKind::BandAid,
                                            BoostKind::SpeedRun,    BoostKind::DoubleScore, BoostKind::DoubleJump,
                                            BoostKind::ExtraLife,   BoostKind::FullHealth, BoostKind::MysteryBox,
                                            BoostKind::Points};

/// The template name of a kind: "shield", "magnet", "BandAid", "SpeedRun", "x2power",
/// "doublejump", "collectable", "life", "mysteryBox", "score".
const char* boostName(BoostKind kind);

/// Badge radius in local units (the spawner shows boosts at 0.6 of it).
inline constexpr float kBadgeRadius = 0.6f;
/// Energy dot core radius in local units (the spawner shows dots at 0.25 to 0.5 of it).
inline constexpr float kDotRadius = 0.5f;

std::shared_ptr<const engine::Shape> dotCoreArt();
/// The soft halo drawn behind a dot's core.
std::shared_ptr<const engine::Shape> dotHaloArt();
std::shared_ptr<const engine::Shape> badgeArt(BoostKind kind);
/// A short label drawn over the badge, or "" when the glyph is all shape.
std::string badgeLabel(BoostKind kind);

}  // namespace content::hazards
