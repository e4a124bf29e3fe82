#pragma once
// Text in several scripts from an ordered list of fonts: each character is drawn with the
// first font that has it, so Latin, Cyrillic and CJK mix on one line.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "engine/render/sdl_handles.h"
#include "engine/render/texture_lru.h"

namespace pz {

struct FontFace {
  std::string path;
  bool bold = false;  // a bold face, tried first for bold text
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  int sizePx = 32;
  SDL_Color color{255, 255, 255, 255};
  bool bold = false;
  int wrapWidth = 0;  // in pixels; 0 keeps each paragraph on one line
  TextAlign align = TextAlign::Left;
};

struct TextImage {
  SDL_Texture* texture = nullptr;  // null when there is nothing visible to draw
  int width = 0;   // widest line, never more than wrapWidth (unless one glyph is wider)
  int height = 0;  // lines times line height
};

class FontChain {
 public:
  // Fonts are opened lazily, at each size on first use. Textures are made for renderer, which
  // must outlive the chain; with a null renderer the chain still checks coverage and draws
  // surfaces, but text() fails.
  FontChain(SDL_Renderer* renderer, std::vector<FontFace> faces,
            std::size_t cacheBytes = 32u << 20);
  ~FontChain();
  FontChain(const FontChain&) = delete;
  FontChain& operator=(const FontChain&) = delete;

  // Whether some font in the chain has a glyph for c.
  bool covers(char32_t c);
  // Characters no font has, each once, in order of appearance; line breaks and other control
  // characters are not drawn and never count as missing.
  std::vector<char32_t> missingGlyphs(std::string_view utf8);

  // The text laid out and drawn into a cached texture. "\n" breaks the line; with a wrap width,
  // lines break at spaces and around CJK characters, and a word too long for a line is split.
  // The texture stays valid until clear() or until the cache evicts it; fetch it every frame.
  TextImage text(std::string_view utf8, const TextStyle& style);
  // The same drawing as a new ARGB8888 surface (null when nothing is visible).
  SurfacePtr renderSurface(std::string_view utf8, const TextStyle& style, int* height = nullptr);

  // Drops every cached text texture.
  void clear() { textures_.clear(); }

 private:
  struct Face {
    std::string path;
    bool bold = false;
    std::string data;  // the file, read once and shared by every size
    bool loaded = false;
    bool failed = false;
  };
  struct Run {
    TTF_Font* font;
    int face;
    std::string utf8;
    int width;
  };
  struct Line {
    std::vector<Run> runs;
    int width = 0;
  };

  TTF_Font* font(int face, int sizePx, bool emboldened);
  // Index of the face that draws c in this style; the chain's first face if none has it.
  int faceFor(char32_t c, bool bold);
  bool faceHas(int face, char32_t c);
  Line shape(std::u32string_view text, const TextStyle& style);
  std::vector<std::u32string> wrap(std::u32string_view paragraph, const TextStyle& style);

  SDL_Renderer* renderer_;
  std::vector<Face> faces_;
  std::vector<int> regular_order_;
  std::vector<int> bold_order_;
  std::map<std::tuple<int, int, bool>, FontPtr> fonts_;
  std::unordered_set<char32_t> reported_missing_;
  TextureLru textures_;
};

}  // namespace pz
