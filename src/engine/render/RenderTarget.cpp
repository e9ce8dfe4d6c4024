/*
 * Creates and owns the SDL renderer that frames are drawn with, for a window or for a memory
 * surface. Both factories return null on failure and otherwise a target ready for blended drawing.
 * The window is borrowed, while the renderer and the surface are released here.
 */
#include "engine/render/RenderTarget.h"

#include <SDL_image.h>

namespace engine {
namespace {

void prepare(SDL_Renderer* r) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::forWindow(SDL_Window* window, bool vsync) {
  if (!window) return nullptr;
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
  // The software fallback is requested without vsync.
  if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!r) return nullptr;
  std::unique_ptr<RenderTarget> t(new RenderTarget);
  t->window_ = window;
  t->renderer_ = r;
  SDL_RendererInfo info{};
  // Records what the renderer reports, since a request for vsync may not be granted.
  if (SDL_GetRendererInfo(r, &info) == 0) t->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  prepare(r);
  return t;
}

std::unique_ptr<RenderTarget> RenderTarget::offscreen(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  std::unique_ptr<RenderTarget> t(new RenderTarget);
  t->surface_ = s;
  t->renderer_ = r;
  prepare(r);
  return t;
}

RenderTarget::~RenderTarget() {
  // The software renderer draws into the surface, so it must go before the surface is freed.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void RenderTarget::outputSize(int& width, int& height) const {
  width = height = 0;
  // If SDL cannot tell the size, an offscreen target answers from its surface; a window target has
  // no such fallback.
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 && surface_) {
    width = surface_->w;
    height = surface_->h;
  }
}

void RenderTarget::present() {
  if (window_) SDL_RenderPresent(renderer_);
}

bool RenderTarget::savePng(const std::string& path, std::string& error) const {
  int w = 0, h = 0;
  outputSize(w, h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  // Pixels are read in the same format as the surface that receives them, row by row at its pitch.
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // The frame is opaque; what alpha the blending left behind is not part of the picture.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
    ok = rgb && IMG_SavePNG(rgb, path.c_str()) == 0;
    if (rgb) SDL_FreeSurface(rgb);
  }
  if (!ok) error = SDL_GetError();
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
