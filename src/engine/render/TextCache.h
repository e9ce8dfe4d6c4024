#pragma once
// Rendered lines of text as textures of one SDL renderer, white on transparent so that vertex
// colours tint them. Lines not drawn for a while are released.
#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class TextCache {
 public:
  struct Line {
    SDL_Texture* texture = nullptr;
    int width = 0;   ///< pixels
    int height = 0;  ///< pixels
    long long lastUsed = 0;
  };

  explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The texture of one line at `rasterPixels`, or null for an empty line or when no font.
  const Line* line(std::string_view text, int rasterPixels, bool bold);
  /// Ends a frame: drops lines unused for a few seconds, or the oldest when there are many.
  void endFrame();
  std::size_t size() const { return lines_.size(); }

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Line> lines_;
  long long frame_ = 0;
};

}  // namespace engine
