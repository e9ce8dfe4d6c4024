/*
 * Keeps the sound recipes by name and hands out clips made from them. The registry is filled on
 * first use from the effect, music and hazard recipes; a clip is created at its first request and
 * then shared from the cache. Its samples may come later, when something asks for them.
 */
#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <unordered_map>

#include "engine/audio/SoundSynthesizer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
  std::vector<SoundRecipe> recipes;
  std::unordered_map<std::string, AudioClipPtr> clips;

  Registry() {
    for (auto& r : effectRecipes()) recipes.push_back(std::move(r));
    for (auto& r : musicRecipes()) recipes.push_back(std::move(r));
    for (auto& r : hazardRecipes()) recipes.push_back(std::move(r));
  }
  // The pointer leads into the vector, so it holds only until add appends a recipe.
  SoundRecipe* find(std::string_view name) {
    auto it = std::find_if(recipes.begin(), recipes.end(), [&](auto& r) { return r.name == name; });
    return it == recipes.end() ? nullptr : &*it;
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

AudioClipPtr SoundLibrary::clip(std::string_view name) {
  Registry& r = registry();
  if (auto it = r.clips.find(std::string(name)); it != r.clips.end()) return it->second;
  const SoundRecipe* recipe = r.find(name);
  if (!recipe) {
    Log::error("no sound named '" + std::string(name) + "'");
    return nullptr;
  }
  AudioClipPtr made = SoundSynthesizer::onDemand(*recipe);
  r.clips.emplace(recipe->name, made);
  return made;
}

void SoundLibrary::add(SoundRecipe recipe) {
  Registry& r = registry();
  // The cached clip goes first, while the name is still readable before the move; the next request
  // then builds from the new recipe.
  r.clips.erase(recipe.name);
  if (SoundRecipe* existing = r.find(recipe.name)) {
    *existing = std::move(recipe);
  } else {
    r.recipes.push_back(std::move(recipe));
  }
}

bool SoundLibrary::has(std::string_view name) { return registry().find(name) != nullptr; }

const SoundRecipe* SoundLibrary::recipe(std::string_view name) { return registry().find(name); }

std::vector<std::string> SoundLibrary::names() {
  std::vector<std::string> out;
  for (const auto& r : registry().recipes) out.push_back(r.name);
  return out;
}

void SoundLibrary::preloadAll() {
  // Asking for the samples forces the synthesis that clip puts off.
  for (const auto& name : names()) clip(name)->samples();
}

std::size_t SoundLibrary::cachedCount() { return registry().clips.size(); }

}  // namespace engine
