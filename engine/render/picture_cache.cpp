/*
 * Turns a picture name into a texture: the name is parsed into a path under the emoji or art
 * folder, looked up on disk, drawn from SVG at the requested pixel size and handed to the texture
 * cache. texture() drives these steps and remembers each name's outcome, found or not, so a file
 * added later goes unnoticed until clear(). The set of reported keys keeps an error from being
 * logged on each frame, and also stops a file that failed to load from being opened again.
 */
#include "engine/render/picture_cache.h"

#include <SDL_image.h>

#include <cctype>
#include <system_error>

#include "engine/log/log.h"
#include "engine/render/sdl_handles.h"

namespace pz {

namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr int kMaxSide = 4096;

bool isHex(char c) {
  return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Hex code points joined by '-', e.g. "1f468-200d-1f469"; lowercased into out.
bool emojiSequence(std::string_view s, std::string& out) {
  // When this returns false, out may hold part of a sequence, so callers use it only on success.
  out.clear();
  std::size_t digits = 0;
  for (char c : s) {
    if (c == '-') {
      // A group has two to six digits. A leading or doubled '-' arrives here with a count of 0 and
      // fails; a trailing one fails at the final return.
      if (digits < 2) return false;
      digits = 0;
    } else if (isHex(c)) {
      if (++digits > 6) return false;
      c = char(std::tolower(static_cast<unsigned char>(c)));
    } else {
      return false;
    }
    out.push_back(c);
  }
  return digits >= 2;
}

// Slash-separated segments of letters, digits, '_' and '-'; nothing that could leave the folder.
bool artName(std::string_view s) {
  if (s.empty() || s.front() == '/' || s.back() == '/') return false;
  char previous = '/';
  for (char c : s) {
    const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
    if (!plain && c != '/') return false;
    // An empty segment: "stage1//door" fails here, while "../door" has already failed on its dots.
    if (c == '/' && previous == '/') return false;
    previous = c;
  }
  return true;
}

bool isFile(const std::filesystem::path& p) {
  // With an error code passed in, a failed lookup counts as no file instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// The emoji files drop U+FE0F from single characters ("2764.svg") but keep it in many
// sequences ("2764-fe0f-200d-1f525.svg"): try the name as given, then without it.
std::optional<std::filesystem::path> emojiFile(const std::filesystem::path& dir,
                                               const std::string& seq) {
  auto p = dir / (seq + ".svg");
  if (isFile(p)) return p;
  std::string bare;
  std::size_t from = 0;
  // Rebuilds the sequence without its fe0f parts, so "2764-fe0f" becomes "2764". The last part
  // ends at seq.size(), which puts from one past it and stops the loop.
  while (from <= seq.size()) {
    std::size_t dash = seq.find('-', from);
    if (dash == std::string::npos) dash = seq.size();
    const std::string_view part(seq.data() + from, dash - from);
    if (part != "fe0f") {
      if (!bare.empty()) bare.push_back('-');
      bare.append(part);
    }
    from = dash + 1;
  }
  // Either nothing but fe0f was there, or none was dropped and this is the name already tried.
  if (bare.empty() || bare == seq) return std::nullopt;
  p = dir / (bare + ".svg");
  if (isFile(p)) return p;
  return std::nullopt;
}

}  // namespace

PictureDirs PictureDirs::underAssets(const std::filesystem::path& assets) {
  return PictureDirs{assets / "emoji", assets / "art"};
}

PictureCache::PictureCache(SDL_Renderer* renderer, PictureDirs dirs, std::size_t budgetBytes)
    : renderer_(renderer), dirs_(std::move(dirs)), textures_(budgetBytes, 4096) {}

std::optional<PictureCache::Source> PictureCache::source(std::string_view name) const {
  std::string seq;
  if (name.starts_with(kEmojiPrefix)) {
    if (!emojiSequence(name.substr(kEmojiPrefix.size()), seq)) return std::nullopt;
    return Source{dirs_.emoji / (seq + ".svg"), true};
  }
  // A bare name is an emoji only if it starts with a digit and parses as a whole: "1f600" does,
  // "1door" falls through to art, and "face", though all hex, is art as well.
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.front())) &&
      emojiSequence(name, seq)) {
    return Source{dirs_.emoji / (seq + ".svg"), true};
  }
  if (!artName(name)) return std::nullopt;
  return Source{dirs_.art / (std::string(name) + ".svg"), false};
}

std::optional<std::filesystem::path> PictureCache::resolve(std::string_view name) const {
  const auto src = source(name);
  if (!src) return std::nullopt;
  // The sequence holds no dot, so stem() gives back exactly what source() put before ".svg".
  if (src->emoji) return emojiFile(dirs_.emoji, src->path.stem().string());
  if (isFile(src->path)) return src->path;
  return std::nullopt;
}

void PictureCache::reportOnce(const std::string& key, const std::string& message) {
  if (reported_.insert(key).second) log().error(message);
}

SDL_Texture* PictureCache::texture(std::string_view name, int pixelW, int pixelH) {
  // Names are resolved once: a frame asks for the same pictures again and again.
  auto known = paths_.find(std::string(name));
  if (known == paths_.end()) known = paths_.emplace(std::string(name), resolve(name)).first;
  const std::optional<std::filesystem::path>& path = known->second;
  const std::string size = std::to_string(pixelW) + "x" + std::to_string(pixelH);
  // Keyed by file, so "emoji:1f600" and "1f600" share one texture.
  const std::string key = (path ? path->string() : std::string(name)) + '@' + size;
  if (SDL_Texture* hit = textures_.find(key)) return hit;

  const std::string quoted = "picture '" + std::string(name) + "'";
  if (pixelW <= 0 || pixelH <= 0 || pixelW > kMaxSide || pixelH > kMaxSide) {
    reportOnce(key, quoted + ": cannot draw it at " + size + " pixels (1.." +
                        std::to_string(kMaxSide) + " a side)");
    return nullptr;
  }
  if (!path) {
    // Parsed again to tell a missing file from a malformed name. The path logged is the one before
    // the fe0f retry.
    const auto expected = source(name);
    reportOnce(std::string(name),
               expected ? quoted + " not found: no file " + expected->path.string()
                        : quoted +
                              " is not a picture name (emoji:<hex code points joined by "
                              "'-'>, or letters, digits, '_', '-' and '/')");
    return nullptr;
  }
  const std::string file = path->string();
  // The load errors below are recorded under the file alone, so one failure rules it out at other
  // sizes too, even after clear().
  if (reported_.count(file)) return nullptr;
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    reportOnce(file, quoted + ": cannot open " + file + ": " + SDL_GetError());
    return nullptr;
  }
  if (!IMG_isSVG(rw)) {
    SDL_RWclose(rw);
    reportOnce(file, quoted + ": " + file + " is not an SVG file");
    return nullptr;
  }
  // The loader leaves the stream open, so it is closed here whether or not loading worked.
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, pixelW, pixelH));
  SDL_RWclose(rw);
  if (!surface) {
    reportOnce(file, quoted + ": " + file + " is not a usable SVG: " + SDL_GetError());
    return nullptr;
  }
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!tex) {
    // Recorded with the size rather than the file, so the next call tries again but stays quiet.
    reportOnce(key, quoted + ": cannot make a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  // Keeping proportions can make the surface smaller than asked, so the budget is charged its real
  // size: 200 x 100 counts as 80000 bytes.
  return textures_.insert(key, std::move(tex), std::size_t(surface->w) * surface->h * 4);
}

}  // namespace pz
