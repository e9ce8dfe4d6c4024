/*
 * Renders each combination of text, pixel size and weight once and keeps the texture for later
 * frames. line stamps an entry with the current frame number on each request, and endFrame
 * advances that number and evicts by it. A returned pointer stays good until endFrame drops its
 * entry.
 */
#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/render/Fonts.h"

namespace engine {
namespace {
constexpr long long kUnusedFrames = 300;
constexpr std::size_t kMaxLines = 768;
}  // namespace

TextCache::~TextCache() {
  for (auto& [key, line] : lines_)
    if (line.texture) SDL_DestroyTexture(line.texture);
}

const TextCache::Line* TextCache::line(std::string_view text, int rasterPixels, bool bold) {
  if (text.empty()) return nullptr;
  // Size and weight lead the key, so "Hi" at 32 bold becomes "32b|Hi".
  std::string key = std::to_string(rasterPixels) + (bold ? "b|" : "r|");
  key.append(text);
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
  }
  Line entry;
  entry.lastUsed = frame_;
  if (TTF_Font* font = Fonts::get(rasterPixels, bold)) {
    std::string owned(text);
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, owned.c_str(), SDL_Color{255, 255, 255, 255})) {
      entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      entry.width = surface->w;
      entry.height = surface->h;
      SDL_FreeSurface(surface);
      if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
      }
    }
  }
  // A failure is stored too, with a null texture, so later requests return null without rendering
  // again until the entry ages out.
  auto [it, inserted] = lines_.emplace(std::move(key), entry);
  return it->second.texture ? &it->second : nullptr;
}

void TextCache::endFrame() {
  ++frame_;
  std::erase_if(lines_, [&](auto& kv) {
    if (frame_ - kv.second.lastUsed <= kUnusedFrames) return false;
    if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
    return true;
  });
  if (lines_.size() <= kMaxLines) return;
  std::vector<std::pair<long long, std::string>> byAge;
  for (auto& [key, line] : lines_) byAge.emplace_back(line.lastUsed, key);
  std::sort(byAge.begin(), byAge.end());
  // Oldest come first: with 770 lines, the first two go. The early return above keeps the
  // subtraction from wrapping.
  for (std::size_t i = 0; i < byAge.size() - kMaxLines; ++i) {
    auto it = lines_.find(byAge[i].second);
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    lines_.erase(it);
  }
}

}  // namespace engine
