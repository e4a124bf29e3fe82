#pragma once
// A minimal RIFF/WAVE encoder for the game's synthesised sounds.
#include <cstdint>
#include <span>
#include <vector>

namespace pz {

// Encodes mono 16-bit PCM as the bytes of a .wav file.
std::vector<std::uint8_t> encodeWav(std::span<const std::int16_t> samples, int sampleRate);

}  // namespace pz
