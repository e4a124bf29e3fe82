#pragma once
// Textures by string key, least recently used dropped first once the pixel budget
// or the entry limit is exceeded.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/render/sdl_handles.h"

namespace pz {

class TextureLru {
 public:
  TextureLru(std::size_t budgetBytes, std::size_t maxEntries)
      : budget_bytes_(budgetBytes), max_entries_(maxEntries) {}

  // The cached texture (now most recently used), or nullptr.
  SDL_Texture* find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return it->second->texture.get();
  }

  // Takes ownership; may evict older entries, never the one just added.
  SDL_Texture* insert(const std::string& key, TexturePtr texture, std::size_t bytes) {
    erase(key);
    order_.push_front(Entry{key, std::move(texture), bytes});
    index_[key] = order_.begin();
    bytes_ += bytes;
    while (order_.size() > 1 && (bytes_ > budget_bytes_ || order_.size() > max_entries_)) {
      erase(order_.back().key);
    }
    return order_.front().texture.get();
  }

  void clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
  }

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return order_.size(); }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    std::size_t bytes;
  };

  void erase(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    bytes_ -= it->second->bytes;
    order_.erase(it->second);
    index_.erase(it);
  }

  std::list<Entry> order_;
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::size_t bytes_ = 0;
  std::size_t budget_bytes_;
  std::size_t max_entries_;
};

}  // namespace pz
