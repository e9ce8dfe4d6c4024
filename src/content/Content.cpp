#include "content/Content.h"

#include "content/RenderDemoScene.h"
#include "content/TestScenes.h"
#include "engine/core/Engine.h"

namespace content {

void registerScenes(engine::Engine& engine) { registerTestScenes(engine.scenes()); }

int firstSceneIndex() { return kRenderDemoScene; }

std::vector<std::pair<std::string, double>> runFigures() { return {}; }

}  // namespace content
