#pragma once
// The one home of the fog levels' ground-obstacle flag (the fog obstacle spawner knows it as
// `FogObsInit.firstobs`): true while ground obstacles may be placed. The fog base builder
// lowers it while the middle of a long raised group passes and raises it again; the fog
// obstacle spawner raises it when it starts. Process-wide, kept across scenes.
struct FogObsGate {
  static inline bool firstobs = true;
};
