/*
 * Holds one sound as 16-bit samples, given directly or made on first need, and turns them into the
 * objects the mixer plays. Data flows one way: samples are encoded once into an in-memory WAV, and
 * from that WAV a chunk for one-shot playing and a stream for music are built on request. Both are
 * cached with the format of the open mixer and rebuilt when that format differs, so reopening the
 * device with other settings needs no call here.
 */
#include "engine/audio/sound.h"

#include <cstdio>
#include <utility>

#include "engine/audio/mixer_library.h"
#include "engine/audio/wav.h"
#include "engine/log/log.h"

namespace pz {

namespace {

// The open mixer's format, or nothing when no mixer is open.
bool openMixerFormat(int& frequency, Uint16& format, int& channels) {
  const MixerLibrary* mixer = loadedMixer();
  // querySpec returns 0 while no device is open, so a mixer that is loaded but closed also counts
  // as no format.
  return mixer && mixer->querySpec(&frequency, &format, &channels) != 0;
}

}  // namespace

Sound::Sound(std::string name, std::vector<std::int16_t> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sample_rate_(sampleRate) {}

// The maker sits behind a pointer because a once flag can be neither copied nor moved, while a
// Sound must be movable.
Sound::Sound(std::string name, std::function<std::vector<std::int16_t>()> make, int sampleRate)
    : name_(std::move(name)), maker_(std::make_unique<Maker>()), sample_rate_(sampleRate) {
  maker_->make = std::move(make);
}

const std::vector<std::int16_t>& Sound::made() const {
  // Threads asking together wait for a single run; if the maker throws, the next call tries again.
  if (maker_) std::call_once(maker_->once, [this] { samples_ = maker_->make(); });
  return samples_;
}

Sound::~Sound() {
  freeMixerObjects();
}

// Moving a vector keeps its buffer, so a music stream taken over here still reads valid bytes from
// wav_.
Sound::Sound(Sound&& other) noexcept
    : name_(std::move(other.name_)),
      samples_(std::move(other.samples_)),
      maker_(std::move(other.maker_)),
      sample_rate_(other.sample_rate_),
      wav_(std::move(other.wav_)),
      chunk_(std::exchange(other.chunk_, nullptr)),
      chunk_format_(other.chunk_format_),
      chunk_failed_(other.chunk_failed_),
      music_(std::exchange(other.music_, nullptr)),
      music_format_(other.music_format_),
      music_failed_(other.music_failed_) {}

Sound& Sound::operator=(Sound&& other) noexcept {
  if (this != &other) {
    // Must come before wav_ is replaced, since the old music stream reads from those bytes.
    freeMixerObjects();
    name_ = std::move(other.name_);
    samples_ = std::move(other.samples_);
    maker_ = std::move(other.maker_);
    sample_rate_ = other.sample_rate_;
    wav_ = std::move(other.wav_);
    chunk_ = std::exchange(other.chunk_, nullptr);
    chunk_format_ = other.chunk_format_;
    chunk_failed_ = other.chunk_failed_;
    music_ = std::exchange(other.music_, nullptr);
    music_format_ = other.music_format_;
    music_failed_ = other.music_failed_;
  }
  return *this;
}

void Sound::freeMixerObjects() {
  // Both calls stop the object first if it is still playing, and are safe once the mixer is
  // closed. Only a loaded mixer made them.
  if (chunk_) loadedMixer()->freeChunk(chunk_);
  if (music_) loadedMixer()->freeMusic(music_);
  chunk_ = nullptr;
  music_ = nullptr;
}

const std::vector<std::uint8_t>& Sound::wav() const {
  if (wav_.empty()) wav_ = encodeWav(made(), sample_rate_);
  return wav_;
}

bool Sound::writeWav(const std::string& path) const {
  const auto& bytes = wav();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Buffered bytes may reach the disk only on closing, so a full disk can show up here first.
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok) log().warning("audio: cannot write sound '" + name_ + "' to " + path);
  return ok;
}

Mix_Chunk* Sound::chunk() const {
  MixerFormat now;
  if (!openMixerFormat(now.frequency, now.format, now.channels)) return nullptr;
  if (chunk_ && chunk_format_ == now) return chunk_;
  // A failure is remembered per format, so repeated plays neither retry nor log again until the
  // format changes, say from 44100 Hz to 48000 Hz.
  if (chunk_failed_ && chunk_format_ == now) return nullptr;
  const MixerLibrary* mixer = loadedMixer();
  if (chunk_) mixer->freeChunk(chunk_);
  const auto& bytes = wav();
  // Loading through the WAV reader converts our mono 44.1 kHz data to whatever the device took.
  chunk_ = mixer->loadWav(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  chunk_format_ = now;
  chunk_failed_ = chunk_ == nullptr;
  if (chunk_failed_)
    log().warning("audio: cannot prepare sound '" + name_ + "': " + Mix_GetError());
  return chunk_;
}

Mix_Music* Sound::music() const {
  MixerFormat now;
  if (!openMixerFormat(now.frequency, now.format, now.channels)) return nullptr;
  if (music_ && music_format_ == now) return music_;
  if (music_failed_ && music_format_ == now) return nullptr;
  const MixerLibrary* mixer = loadedMixer();
  if (music_) mixer->freeMusic(music_);
  // The stream reads from wav_ while it plays; wav_ lives as long as this Sound.
  const auto& bytes = wav();
  music_ = mixer->loadMusic(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  music_format_ = now;
  music_failed_ = music_ == nullptr;
  if (music_failed_)
    log().warning("audio: cannot prepare music '" + name_ + "': " + Mix_GetError());
  return music_;
}

}  // namespace pz
