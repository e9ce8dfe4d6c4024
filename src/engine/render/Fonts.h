#pragma once
// The game's fonts (DejaVu Sans, regular and bold) through SDL2_ttf, opened on first use at the
// pixel sizes asked for, and the text layout shared by screen text and world text: lines split
// at newlines and, when wrapping, between words (or inside a word too long for the width).
// Works without a window, so headless layout measures the same as a drawn frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextStyle;

class Fonts {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  /// The font at `pixelSize` (glyph em height), or null when the font cannot be opened (logged
  /// once). The pointer is valid until the next call.
  static TTF_Font* get(int pixelSize, bool bold);
  /// The pixel size glyphs are rasterised at for a wanted size: exact up to 64 px, then in
  /// steps of 4 px, so animated sizes do not open a font per frame.
  static int rasterSize(float pixels);

  /// Width in pixels of one line at `size` pixels.
  static float lineWidth(std::string_view line, float size, bool bold);
  /// Distance between baselines of consecutive lines at `size` pixels.
  static float lineHeight(float size, bool bold);
  /// The lines the text is laid out in; wrapWidth <= 0 splits at newlines only.
  static std::vector<std::string> layout(std::string_view text, float size, bool bold, float wrapWidth);
  /// Size of the laid-out text in pixels.
  static Vec2 measure(std::string_view text, const TextStyle& style, float wrapWidth);

  /// Closes every open font (tests, shutdown).
  static void closeAll();
};

}  // namespace engine
