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
  static const MixerLibrary table{Mix_OpenAudio,    Mix_CloseAudio,  Mix_QuerySpec,    Mix_HaltMusic,
                                  Mix_HaltChannel,  Mix_MasterVolume, Mix_VolumeMusic, Mix_Volume,
                                  Mix_PlayChannel,  Mix_PlayMusic,    Mix_FreeChunk,   Mix_FreeMusic,
                                  Mix_LoadWAV_RW,   Mix_LoadMUS_RW};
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
  bool ok = find(lib, "Mix_OpenAudio", t.openAudio, error);
  ok &= find(lib, "Mix_CloseAudio", t.closeAudio, error);
  ok &= find(lib, "Mix_QuerySpec", t.querySpec, error);
  ok &= find(lib, "Mix_HaltMusic", t.haltMusic, error);
  ok &= find(lib, "Mix_HaltChannel", t.haltChannel, error);
  ok &= find(lib, "Mix_MasterVolume", t.masterVolume, error);
  ok &= find(lib, "Mix_VolumeMusic", t.volumeMusic, error);
  ok &= find(lib, "Mix_Volume", t.volume, error);
  ok &= find(lib, "Mix_PlayChannel", t.playChannel, error);
  ok &= find(lib, "Mix_PlayMusic", t.playMusic, error);
  ok &= find(lib, "Mix_FreeChunk", t.freeChunk, error);
  ok &= find(lib, "Mix_FreeMusic", t.freeMusic, error);
  ok &= find(lib, "Mix_LoadWAV_RW", t.loadWav, error);
  ok &= find(lib, "Mix_LoadMUS_RW", t.loadMusic, error);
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
