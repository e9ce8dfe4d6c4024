#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr std::size_t kMaxOpenFonts = 48;

struct FontTable {
  std::map<std::pair<int, bool>, TTF_Font*> open;
  // The two font files, read once: a face opened at one more size, and each glyph it loads,
  // then read memory instead of seeking in the file (a scene built on a frame opens several).
  std::vector<unsigned char> files[2];
  bool fileRead[2] = {false, false};
  bool initTried = false;
  bool initOk = false;
  bool warned = false;

  ~FontTable() { close(); }
  void close() {
    for (auto& [key, font] : open)
      if (font) TTF_CloseFont(font);
    open.clear();
  }
};

FontTable& table() {
  static FontTable t;
  return t;
}

bool ensureTtf() {
  FontTable& t = table();
  if (!t.initTried) {
    t.initTried = true;
    t.initOk = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!t.initOk) Log::error(std::string("text disabled: SDL_ttf failed to start: ") + TTF_GetError());
  }
  return t.initOk;
}

std::size_t utf8Next(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

/// A rough width for when no font is available, so layout still behaves.
float fallbackWidth(std::string_view line, float size) {
  std::size_t glyphs = 0;
  for (std::size_t i = 0; i < line.size(); i = utf8Next(line, i)) ++glyphs;
  return static_cast<float>(glyphs) * size * 0.55f;
}

std::vector<std::string_view> splitWords(std::string_view paragraph) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    if (end > start) words.push_back(paragraph.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

/// Greedy word wrap of one paragraph; a word wider than the line is cut between characters.
void wrapParagraph(std::string_view paragraph, float size, bool bold, float width, std::vector<std::string>& out) {
  const std::size_t before = out.size();
  std::string line;
  for (std::string_view word : splitWords(paragraph)) {
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (Fonts::lineWidth(candidate, size, bold) <= width) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) out.push_back(std::move(line));
    line.clear();
    std::string_view rest = word;
    while (!rest.empty() && Fonts::lineWidth(rest, size, bold) > width) {
      // The longest prefix that fits, but at least one character.
      std::size_t cut = utf8Next(rest, 0);
      while (cut < rest.size()) {
        std::size_t next = utf8Next(rest, cut);
        if (Fonts::lineWidth(rest.substr(0, next), size, bold) > width) break;
        cut = next;
      }
      out.emplace_back(rest.substr(0, cut));
      rest = rest.substr(cut);
    }
    line = std::string(rest);
  }
  if (!line.empty() || out.size() == before) out.push_back(std::move(line));
}

}  // namespace

int Fonts::rasterSize(float pixels) {
  if (!(pixels > 1.0f)) return 1;
  if (pixels <= 64.0f) return static_cast<int>(std::lround(pixels));
  return std::min(512, 4 * static_cast<int>(std::lround(pixels / 4.0f)));
}

TTF_Font* Fonts::get(int pixelSize, bool bold) {
  if (!ensureTtf()) return nullptr;
  FontTable& t = table();
  auto key = std::make_pair(std::clamp(pixelSize, 1, 512), bold);
  if (auto it = t.open.find(key); it != t.open.end()) return it->second;
  if (t.open.size() >= kMaxOpenFonts) t.close();
  const char* path = bold ? kBoldPath : kRegularPath;
  std::vector<unsigned char>& bytes = t.files[bold ? 1 : 0];
  if (!t.fileRead[bold ? 1 : 0]) {
    t.fileRead[bold ? 1 : 0] = true;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamsize size = in ? static_cast<std::streamsize>(in.tellg()) : 0;
    bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size <= 0 || !in.seekg(0).read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
  }
  // Without the bytes (an unreadable file) SDL_ttf is asked by path, and says what is wrong.
  TTF_Font* font = bytes.empty()
                       ? TTF_OpenFont(path, key.first)
                       : TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, key.first);
  if (!font && !t.warned) {
    t.warned = true;
    Log::error(std::string("cannot open the DejaVu Sans font: ") + TTF_GetError());
  }
  t.open[key] = font;
  return font;
}

namespace {

/// Widths of lines measured before, in pixels of their raster size: a scene measures the same
/// captions every time it is built, and each measure loads every glyph from the font file again.
struct WidthCache {
  static constexpr std::size_t kMaxEntries = 8192;
  std::map<std::tuple<int, bool, std::string>, int, std::less<>> widths;
};

WidthCache& widthCache() {
  static WidthCache cache;
  return cache;
}

}  // namespace

float Fonts::lineWidth(std::string_view line, float size, bool bold) {
  if (line.empty()) return 0.0f;
  int px = rasterSize(size);
  WidthCache& cache = widthCache();
  auto key = std::make_tuple(px, bold, std::string(line));
  if (auto it = cache.widths.find(key); it != cache.widths.end())
    return static_cast<float>(it->second) * size / static_cast<float>(px);
  TTF_Font* font = get(px, bold);
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, std::get<2>(key).c_str(), &w, &h) != 0) return fallbackWidth(line, size);
  if (cache.widths.size() >= WidthCache::kMaxEntries) cache.widths.clear();
  cache.widths.emplace(std::move(key), w);
  return static_cast<float>(w) * size / static_cast<float>(px);
}

float Fonts::lineHeight(float size, bool bold) {
  int px = rasterSize(size);
  TTF_Font* font = get(px, bold);
  if (!font) return size * 1.17f;
  return static_cast<float>(TTF_FontLineSkip(font)) * size / static_cast<float>(px);
}

std::vector<std::string> Fonts::layout(std::string_view text, float size, bool bold, float wrapWidth) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (wrapWidth > 0.0f)
      wrapParagraph(paragraph, size, bold, wrapWidth, lines);
    else
      lines.emplace_back(paragraph);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

Vec2 Fonts::measure(std::string_view text, const TextStyle& style, float wrapWidth) {
  if (text.empty()) return {0.0f, 0.0f};
  auto lines = layout(text, style.size, style.bold, wrapWidth);
  float width = 0.0f;
  for (auto& line : lines) width = std::max(width, lineWidth(line, style.size, style.bold));
  return {width, lineHeight(style.size, style.bold) * static_cast<float>(lines.size())};
}

void Fonts::closeAll() { table().close(); }

}  // namespace engine
