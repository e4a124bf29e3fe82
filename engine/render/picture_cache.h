#pragma once
// Pictures by name, rasterised from SVG once per pixel size and kept as textures.
//
// "emoji:1f600" or the bare sequence "1f600" (lowercase hex code points joined by '-', the
// first starting with a digit, as the emoji files are named) is <emoji>/1f600.svg; any
// other name, e.g. "stage1/door", is <art>/stage1/door.svg.
#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/texture_lru.h"

namespace pz {

struct PictureDirs {
  std::filesystem::path emoji;
  std::filesystem::path art;

  // The shipped layout: <assets>/emoji and <assets>/art.
  static PictureDirs underAssets(const std::filesystem::path& assets);
};

class PictureCache {
 public:
  // Textures are made for renderer, which must outlive the cache.
  PictureCache(SDL_Renderer* renderer, PictureDirs dirs, std::size_t budgetBytes = 96u << 20);

  // The SVG file a name stands for, if the name is well-formed and the file is there.
  std::optional<std::filesystem::path> resolve(std::string_view name) const;
  // Whether the name resolves to an existing file.
  bool exists(std::string_view name) const { return resolve(name).has_value(); }

  // The picture rasterised to fit pixelW x pixelH with its proportions kept (query the texture
  // for its size), made on first use and cached per requested size. Null when the name is bad,
  // the file is missing or unreadable (each such error is logged once per name). The pointer
  // stays valid until clear() or until the budget evicts it; fetch it every frame.
  SDL_Texture* texture(std::string_view name, int pixelW, int pixelH);

  // Drops every texture (on scene load). Errors already logged stay quiet.
  void clear() {
    textures_.clear();
    paths_.clear();
  }
  std::size_t bytes() const { return textures_.bytes(); }
  std::size_t size() const { return textures_.size(); }

 private:
  struct Source {
    std::filesystem::path path;  // before the U+FE0F retry
    bool emoji;
  };
  // Where the file for a well-formed name would be.
  std::optional<Source> source(std::string_view name) const;
  void reportOnce(const std::string& key, const std::string& message);

  SDL_Renderer* renderer_;
  PictureDirs dirs_;
  TextureLru textures_;
  std::unordered_map<std::string, std::optional<std::filesystem::path>> paths_;
  std::unordered_set<std::string> reported_;
};

}  // namespace pz
