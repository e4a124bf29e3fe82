#pragma once
// Text in several scripts from an ordered list of fonts: each character is drawn with the
// first font that has it, so Latin, Cyrillic and CJK mix on one line.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/sdl_handles.h"
#include "engine/render/texture_lru.h"

namespace pz {

class BreakRules;

struct FontFace {
  FontFace(std::string p, bool b = false, std::string lang = {}, bool arrivesLater = false)
      : path(std::move(p)), bold(b), language(std::move(lang)), later(arrivesLater) {}
  std::string path;
  bool bold = false;  // a bold face, tried first for bold text
  // A face drawn in the style of one language ("ZH", "JA"): tried before the faces of other
  // languages while that language is shown. Empty: the same for every language.
  std::string language;
  // The file may not be there yet: a web page fetches a language's faces when that language
  // is first shown, and tells the chain with arrived() once it has written the file.
  bool later = false;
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

  // Makes code ("ZH", "JA", "FR", ...) the language texts are shown in: its own faces come
  // first and lines break by its rules. Drops the cached textures when it changes.
  void setLanguage(std::string_view code);
  const std::string& language() const { return language_; }

  // The text laid out and drawn into a cached texture. "\n" breaks the line; with a wrap width,
  // lines break where Unicode line breaking allows (in Chinese and Japanese, only between
  // words and never between a number and its unit), wrapped lines are balanced so the last
  // is not a lone word, and a word too long for a line is split.
  // The texture stays valid until clear() or until the cache evicts it; fetch it every frame.
  TextImage text(std::string_view utf8, const TextStyle& style);
  // The lines the text is laid out in, as they are drawn.
  std::vector<std::string> lines(std::string_view utf8, const TextStyle& style);
  // The same drawing as a new ARGB8888 surface (null when nothing is visible).
  SurfacePtr renderSurface(std::string_view utf8, const TextStyle& style, int* height = nullptr);

  // Drops every cached text texture.
  void clear() { textures_.clear(); }

  // Paths of the current language's faces that arrive later and are not there yet. While
  // any is missing, a character no present face has is left out rather than drawn as a box.
  std::vector<std::string> awaited() const;
  bool waiting() const { return waiting_; }
  // Some awaited files were written: looks again, and draws everything anew.
  void arrived();

 private:
  struct Face {
    std::string path;
    bool bold = false;
    std::string language;
    std::string data;  // the file, read once and shared by every size
    bool loaded = false;
    bool failed = false;
    bool later = false;
    bool present = true;  // false for a face that arrives later, until its file is seen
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
  // TTF_SizeUTF8, remembered for one layout: balancing a wrap measures the same candidate
  // lines again and again.
  int runWidth(TTF_Font* font, const std::string& utf8);
  int cachedFaceFor(char32_t c, bool bold);
  void forgetMeasures();
  std::vector<std::u32string> wrap(std::u32string_view paragraph, const TextStyle& style);
  std::vector<std::u32string> layout(std::u32string_view text, const TextStyle& style);
  // Pieces of the paragraph between two places a line may break, each with its spaces.
  std::vector<std::u32string> breakablePieces(std::u32string_view paragraph);
  // Greedy filling of lines no wider than limit, pieces wider than a line split where they
  // overflow.
  std::vector<std::u32string> fill(const std::vector<std::u32string>& pieces, int limit,
                                   const TextStyle& style);
  void orderFaces();

  SDL_Renderer* renderer_;
  std::vector<Face> faces_;
  std::vector<int> regular_order_;
  std::vector<int> bold_order_;
  std::string language_;
  bool waiting_ = false;  // awaited() is not empty
  std::unique_ptr<BreakRules> breakers_;  // the current language's
  std::map<std::tuple<int, int, bool>, FontPtr> fonts_;
  std::unordered_set<char32_t> reported_missing_;
  // Both only live through one lines() or renderSurface() call, in which no face or
  // language changes.
  std::unordered_map<std::string, int> widths_;
  std::unordered_map<char32_t, int> face_of_[2];
  TextureLru textures_;
};

}  // namespace pz
