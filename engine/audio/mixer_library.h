#pragma once
// SDL_mixer, reached through a table of its functions. Debian builds it with thirty-odd
// codec and synthesiser libraries, and loading them took a tenth of the start; so on the
// desktop it is loaded when the first sound device opens (on the audio worker), and runs
// that never open one (headless, play scripts, most tests) never load it.
#include <SDL_mixer.h>

#include <string>

namespace pz {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_QuerySpec) querySpec;
  decltype(&Mix_HaltMusic) haltMusic;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_MasterVolume) masterVolume;
  decltype(&Mix_VolumeMusic) volumeMusic;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_PlayChannel) playChannel;
  decltype(&Mix_PlayMusic) playMusic;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_FreeMusic) freeMusic;
  decltype(&Mix_LoadWAV_RW) loadWav;
  decltype(&Mix_LoadMUS_RW) loadMusic;
};

// The mixer when it is in the process (loaded by loadMixer, or linked into the program),
// else null. Cheap; any thread.
const MixerLibrary* loadedMixer();
// Loads the mixer if need be; null, with the reason in `error`, when it cannot be loaded.
const MixerLibrary* loadMixer(std::string& error);

}  // namespace pz
