#include "engine/render/font_chain.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>


#include "engine/log/log.h"
#include "engine/render/break_rules.h"
#include "engine/render/utf8.h"

namespace pz {

namespace {

// Coverage does not depend on size, so one small instance per face answers it.
constexpr int kProbeSize = 16;
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
// No text image grows past this many pixels either way: more than any screen shows, and the
// texture size every phone's GPU takes. Text beyond it is never laid out, so a runaway text
// costs no more than a full screen of it.
constexpr int kMaxTextPx = 4096;

// Characters of one line worth shaping at this size: even a run of the narrowest glyphs
// (about a quarter of the size) reaches the limit before this.
std::size_t maxLineChars(int sizePx) {
  return std::size_t(4 * kMaxTextPx / std::max(sizePx, 1));
}
std::size_t maxLines(int sizePx) {
  return std::size_t(std::max(1, kMaxTextPx / std::max(sizePx, 1)));
}

std::string codepointName(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", unsigned(c));
  return buf;
}

bool isControl(char32_t c) {
  return c < 0x20 || c == 0x7F;
}

// Tabs read as spaces; other control characters (and "\r" of Windows line ends) are dropped.
std::u32string clean(std::u32string text) {
  std::u32string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c == U'\t') c = U' ';
    if (c == U'\n' || !isControl(c)) out.push_back(c);
  }
  return out;
}

bool onlySpaces(std::string_view utf8) {
  return std::all_of(utf8.begin(), utf8.end(), [](char c) { return c == ' '; });
}

// Puts a white-on-transparent glyph run over dst in the text colour, merging coverage so
// overlapping glyph boxes of neighbouring runs never cut into each other.
void composite(SDL_Surface* dst, SDL_Surface* src, int x, int y, SDL_Color color) {
  const int x0 = std::max(0, x);
  const int y0 = std::max(0, y);
  const int x1 = std::min(dst->w, x + src->w);
  const int y1 = std::min(dst->h, y + src->h);
  const Uint32 rgb = (Uint32(color.r) << 16) | (Uint32(color.g) << 8) | Uint32(color.b);
  for (int py = y0; py < y1; ++py) {
    const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                    std::size_t(py - y) * src->pitch);
    auto* d =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + std::size_t(py) * dst->pitch);
    for (int px = x0; px < x1; ++px) {
      const Uint32 sa = ((s[px - x] >> 24) * color.a + 127) / 255;
      if (sa == 0) continue;
      const Uint32 da = d[px] >> 24;
      const Uint32 a = sa + (da * (255 - sa) + 127) / 255;
      d[px] = (a << 24) | rgb;
    }
  }
}

// Characters of Chinese and Japanese words, which carry no spaces: a line may break between
// two of them only where a word ends.
bool isCjkLetter(char32_t c) {
  return (c >= 0x3040 && c <= 0x30FF) ||    // hiragana, katakana
         (c >= 0x3400 && c <= 0x4DBF) ||    // ideographs, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||    // unified ideographs
         (c >= 0xF900 && c <= 0xFAFF) ||    // compatibility ideographs
         (c >= 0x20000 && c <= 0x3FFFF);    // supplementary ideographs
}

bool isSharedPunctuation(char32_t c) {
  return (c >= 0x2018 && c <= 0x201F) || c == 0x2026 || c == 0x2014 || c == 0x00B7;
}

bool isDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19);
}

bool isTrailingSpace(char32_t c) {
  return c == U' ' || c == 0x3000;
}

std::u32string withoutTrailingSpaces(std::u32string s) {
  while (!s.empty() && isTrailingSpace(s.back())) s.pop_back();
  return s;
}

}  // namespace

FontChain::FontChain(SDL_Renderer* renderer, std::vector<FontFace> faces, std::size_t cacheBytes)
    : renderer_(renderer), textures_(cacheBytes, 1024) {
  if (TTF_Init() != 0) log().error(std::string("cannot start the font library: ") + TTF_GetError());
  for (FontFace& f : faces) {
    Face face;
    face.path = std::move(f.path);
    face.bold = f.bold;
    face.language = std::move(f.language);
    face.later = f.later;
    face.present = !f.later;
    faces_.push_back(std::move(face));
  }
  arrived();
  orderFaces();
  breakers_ = std::make_unique<BreakRules>(language_);
  if (faces_.empty()) log().error("font chain has no fonts: no text can be drawn");
}

void FontChain::orderFaces() {
  regular_order_.clear();
  bold_order_.clear();
  // Faces for every language and the current language's own come first, in file order; the
  // other languages' faces only fill in what those lack.
  const auto add = [&](bool bold, std::vector<int>& order) {
    for (bool foreign : {false, true}) {
      for (int i = 0; i < int(faces_.size()); ++i) {
        const Face& f = faces_[std::size_t(i)];
        const bool other = !f.language.empty() && f.language != language_;
        if (f.bold == bold && other == foreign) order.push_back(i);
      }
    }
  };
  add(true, bold_order_);
  add(false, bold_order_);
  add(false, regular_order_);
  // A chain of bold faces only still has to draw regular text.
  if (regular_order_.empty()) regular_order_ = bold_order_;
}

void FontChain::setLanguage(std::string_view code) {
  if (code == language_) return;
  language_ = std::string(code);
  waiting_ = !awaited().empty();
  orderFaces();
  breakers_ = std::make_unique<BreakRules>(language_);
  textures_.clear();
}

std::vector<std::string> FontChain::awaited() const {
  std::vector<std::string> out;
  for (const Face& f : faces_) {
    if (!f.present && f.language == language_) out.push_back(f.path);
  }
  return out;
}

void FontChain::arrived() {
  bool changed = false;
  for (Face& f : faces_) {
    if (!f.later || f.present) continue;
    std::error_code ec;
    f.present = std::filesystem::is_regular_file(f.path, ec);
    changed = changed || f.present;
  }
  waiting_ = !awaited().empty();
  if (!changed) return;
  textures_.clear();
  reported_missing_.clear();
}

FontChain::~FontChain() {
  textures_.clear();
  fonts_.clear();
  TTF_Quit();
}

TTF_Font* FontChain::font(int face, int sizePx, bool emboldened) {
  const auto key = std::make_tuple(face, sizePx, emboldened);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  Face& f = faces_[std::size_t(face)];
  if (f.failed || !f.present) return nullptr;
  if (!f.loaded) {
    std::ifstream in(f.path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in || bytes.str().empty()) {
      f.failed = true;
      log().error("cannot read font " + f.path);
      return nullptr;
    }
    f.data = std::move(bytes).str();
    f.loaded = true;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(f.data.data(), int(f.data.size()));
  FontPtr opened(TTF_OpenFontRW(rw, 1, sizePx));
  if (!opened) {
    f.failed = true;
    log().error("cannot open font " + f.path + ": " + TTF_GetError());
    return nullptr;
  }
  if (emboldened) TTF_SetFontStyle(opened.get(), TTF_STYLE_BOLD);
  TTF_Font* raw = opened.get();
  fonts_.emplace(key, std::move(opened));
  return raw;
}

bool FontChain::faceHas(int face, char32_t c) {
  TTF_Font* probe = font(face, kProbeSize, false);
  return probe && TTF_GlyphIsProvided32(probe, Uint32(c)) != 0;
}

int FontChain::faceFor(char32_t c, bool bold) {
  const std::vector<int>& order = bold ? bold_order_ : regular_order_;
  if (order.empty()) return -1;
  // Quotes, dots and dashes take the full-width shape of the language's own face in Chinese
  // and Japanese text, and the Latin shape elsewhere.
  if (isSharedPunctuation(c)) {
    for (int face : order) {
      if (!faces_[std::size_t(face)].language.empty() &&
          faces_[std::size_t(face)].language == language_ && faceHas(face, c))
        return face;
    }
  }
  for (int face : order) {
    if (faceHas(face, c)) return face;
  }
  // Its face is on the way: nothing now, the glyph itself once it is there.
  if (waiting_) return -1;
  if (reported_missing_.insert(c).second) {
    log().error("no font in the chain has a glyph for " + codepointName(c) +
                "; it is drawn as a box");
  }
  return order.front();
}

bool FontChain::covers(char32_t c) {
  for (int i = 0; i < int(faces_.size()); ++i) {
    if (faceHas(i, c)) return true;
  }
  return false;
}

std::vector<char32_t> FontChain::missingGlyphs(std::string_view utf8) {
  std::vector<char32_t> missing;
  std::set<char32_t> seen;
  for (char32_t c : decodeUtf8(utf8)) {
    if (isControl(c) || !seen.insert(c).second) continue;
    if (!covers(c)) missing.push_back(c);
  }
  return missing;
}

int FontChain::runWidth(TTF_Font* font, const std::string& utf8) {
  std::string key(reinterpret_cast<const char*>(&font), sizeof font);
  key += utf8;
  auto [it, fresh] = widths_.try_emplace(std::move(key), 0);
  if (fresh) TTF_SizeUTF8(font, utf8.c_str(), &it->second, nullptr);
  return it->second;
}

int FontChain::cachedFaceFor(char32_t c, bool bold) {
  auto [it, fresh] = face_of_[bold ? 1 : 0].try_emplace(c, -1);
  if (fresh) it->second = faceFor(c, bold);
  return it->second;
}

void FontChain::forgetMeasures() {
  widths_.clear();
  face_of_[0].clear();
  face_of_[1].clear();
}

FontChain::Line FontChain::shape(std::u32string_view text, const TextStyle& style) {
  Line line;
  text = text.substr(0, maxLineChars(style.sizePx));
  std::size_t i = 0;
  while (i < text.size() && line.width <= kMaxTextPx) {
    const int face = cachedFaceFor(text[i], style.bold);
    std::size_t j = i + 1;
    while (j < text.size() && cachedFaceFor(text[j], style.bold) == face) ++j;
    if (face >= 0) {
      const bool emboldened = style.bold && !faces_[std::size_t(face)].bold;
      if (TTF_Font* f = font(face, style.sizePx, emboldened)) {
        Run run{f, face, encodeUtf8(text.substr(i, j - i)), 0};
        run.width = runWidth(f, run.utf8);
        line.width += run.width;
        line.runs.push_back(std::move(run));
      }
    }
    i = j;
  }
  return line;
}

std::vector<std::u32string> FontChain::breakablePieces(std::u32string_view paragraph) {
  if (paragraph.empty()) return {};
  const std::vector<bool> lineBreaks = breakers_->lineBreaks(paragraph);
  const std::vector<bool> wordEnds = breakers_->wordEnds(paragraph);

  std::vector<std::u32string> pieces;
  std::size_t start = 0;
  for (std::size_t i = 1; i < paragraph.size(); ++i) {
    if (!lineBreaks[i]) continue;
    const char32_t before = paragraph[i - 1];
    const char32_t after = paragraph[i];
    if (isCjkLetter(before) && isCjkLetter(after) && !wordEnds[i]) continue;
    // "26歳", "第3关": a number stays with the word it counts.
    if ((isDigit(before) && isCjkLetter(after)) || (isCjkLetter(before) && isDigit(after)))
      continue;
    pieces.emplace_back(paragraph.substr(start, i - start));
    start = i;
  }
  pieces.emplace_back(paragraph.substr(start));
  return pieces;
}

std::vector<std::u32string> FontChain::fill(const std::vector<std::u32string>& pieces, int limit,
                                            const TextStyle& style) {
  const auto fits = [&](const std::u32string& s) {
    return shape(withoutTrailingSpaces(s), style).width <= limit;
  };
  std::vector<std::u32string> lines;
  std::u32string line;
  const std::size_t most = maxLines(style.sizePx);
  for (const std::u32string& piece : pieces) {
    if (lines.size() >= most) break;
    std::u32string candidate = line + piece;
    if (fits(candidate)) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) lines.push_back(withoutTrailingSpaces(std::exchange(line, {})));
    if (fits(piece)) {
      line = piece;
      continue;
    }
    // A word wider than the whole line is split where it overflows.
    for (char32_t c : piece) {
      std::u32string longer = line + c;
      if (!line.empty() && !fits(longer)) {
        lines.push_back(withoutTrailingSpaces(std::exchange(line, std::u32string(1, c))));
      } else {
        line = std::move(longer);
      }
    }
  }
  lines.push_back(withoutTrailingSpaces(std::move(line)));
  return lines;
}

std::vector<std::u32string> FontChain::wrap(std::u32string_view paragraph, const TextStyle& style) {
  const std::vector<std::u32string> pieces = breakablePieces(paragraph);
  std::vector<std::u32string> lines = fill(pieces, style.wrapWidth, style);
  if (lines.size() < 2) return lines;
  // Balanced: the narrowest width that still takes no more lines, so the last line is not a
  // lone word under full ones. Never narrower than the widest piece, which would split it.
  int lo = 1;
  for (const std::u32string& p : pieces) {
    lo = std::max(lo, shape(withoutTrailingSpaces(p), style).width);
  }
  int hi = style.wrapWidth;
  if (lo >= hi) return lines;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (fill(pieces, mid, style).size() <= lines.size()) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return fill(pieces, hi, style);
}

std::vector<std::u32string> FontChain::layout(std::u32string_view text, const TextStyle& style) {
  std::vector<std::u32string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    const std::u32string_view paragraph(text.data() + start, end - start);
    if (style.wrapWidth > 0) {
      for (std::u32string& l : wrap(paragraph, style)) lines.push_back(std::move(l));
    } else {
      lines.emplace_back(paragraph);
    }
    start = end + 1;
    if (lines.size() >= maxLines(style.sizePx)) break;  // a runaway text stops at a screenful
  }
  if (lines.size() > maxLines(style.sizePx)) lines.resize(maxLines(style.sizePx));
  return lines;
}

std::vector<std::string> FontChain::lines(std::string_view utf8, const TextStyle& requested) {
  TextStyle style = requested;
  style.sizePx = std::clamp(style.sizePx, kMinSize, kMaxSize);
  std::vector<std::string> out;
  for (const std::u32string& l : layout(clean(decodeUtf8(utf8)), style))
    out.push_back(encodeUtf8(l));
  forgetMeasures();
  return out;
}

SurfacePtr FontChain::renderSurface(std::string_view utf8, const TextStyle& requested,
                                    int* height) {
  if (height) *height = 0;
  TextStyle style = requested;
  style.sizePx = std::clamp(style.sizePx, kMinSize, kMaxSize);
  const std::u32string text = clean(decodeUtf8(utf8));

  std::vector<Line> lines;
  for (const std::u32string& l : layout(text, style)) lines.push_back(shape(l, style));
  forgetMeasures();

  // Every line gets the same height and baseline: those of the chain's first font, grown
  // for any taller font the text uses, so a label keeps its height in every language.
  std::set<TTF_Font*> used;
  const std::vector<int>& order = style.bold ? bold_order_ : regular_order_;
  if (!order.empty()) {
    const int face = order.front();
    if (TTF_Font* f = font(face, style.sizePx, style.bold && !faces_[std::size_t(face)].bold)) {
      used.insert(f);
    }
  }
  for (const Line& l : lines) {
    for (const Run& r : l.runs) used.insert(r.font);
  }
  int ascent = 0;
  int descent = 0;
  int lineHeight = 0;
  for (TTF_Font* f : used) {
    ascent = std::max(ascent, TTF_FontAscent(f));
    descent = std::max(descent, -TTF_FontDescent(f));
    lineHeight = std::max(lineHeight, TTF_FontLineSkip(f));
  }
  lineHeight = std::max(lineHeight, ascent + descent);
  int width = 0;
  for (const Line& l : lines) width = std::max(width, l.width);
  width = std::min(width, kMaxTextPx);
  const int total = std::min(lineHeight * int(lines.size()), kMaxTextPx);
  if (height) *height = total;
  if (width <= 0 || total <= 0) return nullptr;

  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, total, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) {
    log().error(std::string("cannot make a text surface: ") + SDL_GetError());
    return nullptr;
  }
  const SDL_Color color = style.color;
  SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, color.r, color.g, color.b, 0));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    int x = style.align == TextAlign::Left     ? 0
            : style.align == TextAlign::Center ? (width - l.width) / 2
                                               : width - l.width;
    const int top = int(i) * lineHeight;
    for (const Run& r : l.runs) {
      if (!onlySpaces(r.utf8)) {
        SurfacePtr glyphs(TTF_RenderUTF8_Blended(r.font, r.utf8.c_str(), {255, 255, 255, 255}));
        if (glyphs && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
          glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        }
        if (!glyphs) {
          log().error("cannot draw text '" + r.utf8 + "': " + TTF_GetError());
        } else {
          composite(out.get(), glyphs.get(), x, top + ascent - TTF_FontAscent(r.font), color);
        }
      }
      x += r.width;
    }
  }
  return out;
}

TextImage FontChain::text(std::string_view utf8, const TextStyle& style) {
  if (!renderer_) {
    log().error("font chain made without a renderer cannot draw text");
    return {};
  }
  std::string key(utf8);
  key += '\x1f';
  key += std::to_string(style.sizePx) + ',' + std::to_string(style.color.r) + ',' +
         std::to_string(style.color.g) + ',' + std::to_string(style.color.b) + ',' +
         std::to_string(style.color.a) + ',' + (style.bold ? 'b' : 'r') + ',' +
         std::to_string(style.wrapWidth) + ',' + std::to_string(int(style.align));
  if (SDL_Texture* hit = textures_.find(key)) {
    TextImage image{hit, 0, 0};
    SDL_QueryTexture(hit, nullptr, nullptr, &image.width, &image.height);
    return image;
  }
  TextImage image;
  SurfacePtr surface = renderSurface(utf8, style, &image.height);
  if (!surface) return image;
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!tex) {
    log().error(std::string("cannot make a text texture: ") + SDL_GetError());
    return image;
  }
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  image.width = surface->w;
  image.height = surface->h;
  image.texture = textures_.insert(key, std::move(tex), std::size_t(surface->w) * surface->h * 4);
  return image;
}

}  // namespace pz
