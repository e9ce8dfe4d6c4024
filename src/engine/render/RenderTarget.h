#pragma once
// Where frames are drawn: the SDL renderer of a window (presented, vsync when the driver gives
// it) or an offscreen surface drawn by SDL's software renderer, which needs no display.
#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class RenderTarget {
 public:
  /// A renderer for the window, accelerated with vsync if possible, else software. Null on
  /// failure (SDL_GetError() tells why).
  static std::unique_ptr<RenderTarget> forWindow(SDL_Window* window, bool vsync);
  /// An offscreen target of width x height pixels.
  static std::unique_ptr<RenderTarget> offscreen(int width, int height);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  bool isWindow() const { return window_ != nullptr; }
  bool hasVsync() const { return vsync_; }
  /// Size in pixels of what is drawn (the drawable size of a high-DPI window).
  void outputSize(int& width, int& height) const;
  void present();
  /// Writes what has been drawn so far (before present) to a PNG file; false with a message.
  bool savePng(const std::string& path, std::string& error) const;

 private:
  RenderTarget() = default;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
};

}  // namespace engine
