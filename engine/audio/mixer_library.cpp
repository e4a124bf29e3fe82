#include "engine/audio/mixer_library.h"

#include <atomic>
#include <mutex>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace pz {

namespace {

std::atomic<const MixerLibrary*> g_loaded{nullptr};
std::mutex g_loading;

#ifdef __EMSCRIPTEN__

// The page links the mixer statically: nothing to load.
const MixerLibrary* fill(std::string&) {
  static const MixerLibrary table{
#define PZ_MIXER_DIRECT(field, name) name,
      PZ_MIXER_FUNCTIONS(PZ_MIXER_DIRECT)
#undef PZ_MIXER_DIRECT
  };
  return &table;
}

const MixerLibrary* linkedIn() {
  std::string unused;
  return fill(unused);
}

#else

// The library's soname: the same for every SDL_mixer 2 build.
constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

template <typename F>
bool find(void* lib, const char* name, F& out, std::string& error) {
  out = reinterpret_cast<F>(dlsym(lib, name));
  if (!out && error.empty()) error = std::string(kSoname) + " has no " + name;
  return out != nullptr;
}

// The library stays loaded for the life of the process, so the handle is never closed.
const MixerLibrary* tableOf(void* lib, std::string& error) {
  static MixerLibrary table;
  MixerLibrary t{};
  bool ok = true;
#define PZ_MIXER_FIND(field, name) ok &= find(lib, #name, t.field, error);
  PZ_MIXER_FUNCTIONS(PZ_MIXER_FIND)
#undef PZ_MIXER_FIND
  if (!ok) return nullptr;
  table = t;
  return &table;
}

const MixerLibrary* fill(std::string& error) {
  void* lib = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* why = dlerror();
    error = why ? why : std::string("cannot load ") + kSoname;
    return nullptr;
  }
  return tableOf(lib, error);
}

// A program linked with the mixer (the audio tests) has it from the start.
const MixerLibrary* linkedIn() {
  void* lib = dlopen(kSoname, RTLD_NOW | RTLD_NOLOAD);
  if (!lib) return nullptr;
  std::string unused;
  return tableOf(lib, unused);
}

#endif

}  // namespace

const MixerLibrary* loadedMixer() {
  if (const MixerLibrary* m = g_loaded.load(std::memory_order_acquire)) return m;
  // Asked once: a later look would wait on the dynamic loader while the worker loads.
  static const bool probed = [] {
    std::lock_guard<std::mutex> lock(g_loading);
    if (!g_loaded.load(std::memory_order_relaxed))
      if (const MixerLibrary* m = linkedIn()) g_loaded.store(m, std::memory_order_release);
    return true;
  }();
  (void)probed;
  return g_loaded.load(std::memory_order_acquire);
}

const MixerLibrary* loadMixer(std::string& error) {
  if (const MixerLibrary* m = loadedMixer()) return m;
  std::lock_guard<std::mutex> lock(g_loading);
  if (const MixerLibrary* m = g_loaded.load(std::memory_order_relaxed)) return m;
  const MixerLibrary* m = fill(error);
  if (m) g_loaded.store(m, std::memory_order_release);
  return m;
}

}  // namespace pz
