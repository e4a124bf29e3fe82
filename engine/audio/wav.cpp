/*
 * Lays out a mono 16-bit WAV in memory: a buffer of the exact final size is allocated, then a
 * small cursor writes the header fields and the samples into it in file order.
 */
#include "engine/audio/wav.h"

#include <cstddef>

namespace pz {

namespace {

// Fills a buffer sized up front; WAV is little-endian whatever the host is.
class ByteWriter {
 public:
  // The buffer must already have room for everything written, since writes index into it and never
  // grow it.
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void u16(std::uint16_t v) {
    out_[at_++] = std::uint8_t(v & 0xff);
    out_[at_++] = std::uint8_t(v >> 8);
  }
  void u32(std::uint32_t v) {
    u16(std::uint16_t(v & 0xffff));
    u16(std::uint16_t(v >> 16));
  }
  void tag(const char (&t)[5]) {
    for (int i = 0; i < 4; ++i) out_[at_++] = std::uint8_t(t[i]);
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> encodeWav(std::span<const std::int16_t> samples, int sampleRate) {
  constexpr std::uint16_t kChannels = 1;
  constexpr std::uint16_t kBits = 16;
  constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
  constexpr std::uint32_t kHeaderBytes = 44;
  const auto dataBytes = std::uint32_t(samples.size() * kBlockAlign);

  std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
  ByteWriter w(out);
  w.tag("RIFF");
  // The RIFF size leaves out its own tag and length, 8 bytes: two samples give 4 data bytes, a
  // 48-byte file and 40 here.
  w.u32(kHeaderBytes - 8 + dataBytes);
  w.tag("WAVE");
  w.tag("fmt ");
  w.u32(16);
  w.u16(1);  // integer PCM
  w.u16(kChannels);
  w.u32(std::uint32_t(sampleRate));
  w.u32(std::uint32_t(sampleRate) * kBlockAlign);
  w.u16(kBlockAlign);
  w.u16(kBits);
  w.tag("data");
  w.u32(dataBytes);
  for (std::int16_t s : samples) w.u16(std::uint16_t(s));
  return out;
}

}  // namespace pz
