#pragma once
// The size of the screen (the window's drawable area) in pixels, set by the host. Headless runs
// use 1920 x 1080 unless told otherwise.
namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void setSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }
  static float aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }

 private:
  static inline int width_ = 1920;
  static inline int height_ = 1080;
};

}  // namespace engine
