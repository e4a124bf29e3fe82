#pragma once
// SDL_mixer, reached through a table of its functions. Debian builds it with thirty-odd
// codec and synthesiser libraries, and loading them took a tenth of the start; so on the
// desktop it is loaded when the first sound device opens (on the audio worker), and runs
// that never open one (headless, play scripts, most tests) never load it.
#include <SDL_mixer.h>

#include <string>

namespace pz {

// Every function the game calls, as (field, SDL_mixer's name).
#define PZ_MIXER_FUNCTIONS(X)                                                             \
  X(openAudio, Mix_OpenAudio) X(closeAudio, Mix_CloseAudio) X(querySpec, Mix_QuerySpec)   \
  X(haltMusic, Mix_HaltMusic) X(haltChannel, Mix_HaltChannel)                             \
  X(masterVolume, Mix_MasterVolume) X(volumeMusic, Mix_VolumeMusic) X(volume, Mix_Volume) \
  X(playChannel, Mix_PlayChannel) X(playMusic, Mix_PlayMusic) X(freeChunk, Mix_FreeChunk) \
  X(freeMusic, Mix_FreeMusic) X(loadWav, Mix_LoadWAV_RW) X(loadMusic, Mix_LoadMUS_RW)

struct MixerLibrary {
#define PZ_MIXER_FIELD(field, name) decltype(&name) field;
  PZ_MIXER_FUNCTIONS(PZ_MIXER_FIELD)
#undef PZ_MIXER_FIELD
};

// The mixer when it is in the process (loaded by loadMixer, or linked into the program),
// else null. Cheap; any thread.
const MixerLibrary* loadedMixer();
// Loads the mixer if need be; null, with the reason in `error`, when it cannot be loaded.
const MixerLibrary* loadMixer(std::string& error);

}  // namespace pz
