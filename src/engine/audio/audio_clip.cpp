/*
 * Turns WAV bytes into float samples and back, and reads those samples at fractional places. Load
 * goes through a cache and hands the file's bytes to DecodeWav, which finds the format and data
 * chunks and rejects what it cannot play. Sample gives a stereo frame for mono clips too, with the
 * one channel on both sides.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace vornly {
namespace {

constexpr uint16_t kWholeNumbers = 1, kFloats = 3;

struct ChunkHeader {
  char id[4];
  uint32_t size;
};

// The fields need no padding and take 16 bytes in all, so the struct can be copied straight from
// and to the file.
struct WavFormat {
  uint16_t encoding, channels;
  uint32_t rate, bytes_per_second;
  uint16_t bytes_per_frame, bits;
};

template <class T>
T Peek(std::string_view bytes, size_t offset = 0) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

template <class T>
void Put(std::string& bytes, const T& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::optional<std::string_view> FindChunk(std::string_view chunks, std::string_view id) {
  while (chunks.size() >= sizeof(ChunkHeader)) {
    const size_t size = Peek<ChunkHeader>(chunks).size;
    if (chunks.starts_with(id)) return chunks.substr(sizeof(ChunkHeader), size);
    // Chunks start at even offsets: a size of 5 skips 8 + 5 + 1 bytes. The minimum stops a size
    // that runs past the end from removing more than is left.
    chunks.remove_prefix(std::min(chunks.size(), sizeof(ChunkHeader) + size + size % 2));
  }
  return std::nullopt;
}

}  // namespace

Asset<AudioClip> AudioClip::Load(std::string_view name) {
  static Cache<AudioClip> cache;
  return cache.Get(name, [name]() -> Asset<AudioClip> {
    const auto bytes = Resources::Read(name, ".wav");
    auto clip = bytes ? DecodeWav(*bytes) : std::nullopt;
    if (bytes && !clip) Log::Error("The sound {} is damaged", name);
    if (!clip) return nullptr;
    clip->name = name;
    return std::make_shared<AudioClip>(std::move(*clip));
  });
}

std::optional<AudioClip> AudioClip::DecodeWav(std::string_view bytes) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  const auto header = FindChunk(bytes.substr(12), "fmt "), data = FindChunk(bytes.substr(12), "data");
  if (!header || !data || header->size() < sizeof(WavFormat)) return std::nullopt;
  const auto format = Peek<WavFormat>(*header);
  const bool is_float = format.encoding == kFloats && format.bits == 32;
  if (!is_float && (format.encoding != kWholeNumbers || format.bits != 16)) return std::nullopt;
  if (format.channels < 1 || format.channels > 2 || format.rate < 1000 || format.rate > 384000)
    return std::nullopt;

  AudioClip clip{.rate = static_cast<int>(format.rate), .channels = format.channels};
  // Dividing before multiplying drops a partial frame: 7 bytes of 16-bit stereo hold 3 samples, of
  // which 2 are kept.
  clip.samples.resize(data->size() / (format.bits / 8) / clip.channels * clip.channels);
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    const float sample = is_float ? Peek<float>(*data, i * 4) : Peek<int16_t>(*data, i * 2) / 32768.f;
    clip.samples[i] = std::isfinite(sample) ? sample : 0;
  }
  return clip;
}

std::string AudioClip::EncodeWav() const {
  const auto data_size = static_cast<uint32_t>(samples.size() * 2);
  const auto frame_size = static_cast<uint16_t>(channels * 2);
  std::string bytes;
  // 36 counts what follows this header besides the samples: 4 for "WAVE", 8 + 16 for the format
  // chunk and 8 for the data header.
  Put(bytes, ChunkHeader{{'R', 'I', 'F', 'F'}, 36 + data_size});
  bytes += "WAVE";
  Put(bytes, ChunkHeader{{'f', 'm', 't', ' '}, sizeof(WavFormat)});
  Put(bytes, WavFormat{kWholeNumbers, static_cast<uint16_t>(channels), static_cast<uint32_t>(rate),
                       static_cast<uint32_t>(rate * frame_size), frame_size, 16});
  Put(bytes, ChunkHeader{{'d', 'a', 't', 'a'}, data_size});
  for (float sample : samples)
    Put(bytes, static_cast<int16_t>(RoundToInt(std::clamp(sample, -1.f, 1.f) * 32767)));
  return bytes;
}

Vec2 AudioClip::Sample(double frame, bool wraps) const {
  const int count = frame_count();
  const auto at = [&](int index) {
    if (index < 0 || index >= count) {
      if (!wraps || count == 0) return Vec2{};
      // The added count makes negative places wrap too: with 100 frames, -1 becomes 99.
      index = (index % count + count) % count;
    }
    return Vec2{samples[index * channels], samples[index * channels + channels - 1]};
  };
  const int index = static_cast<int>(frame);
  const float t = static_cast<float>(frame - index);
  if (t == 0) return at(index);
  // A cubic through four frames: straight lines make the microphone's low rate sound tinny.
  const Vec2 a = at(index - 1), b = at(index), c = at(index + 1), d = at(index + 2);
  // Gives b at t = 0 and c at t = 1, so neighbouring pieces meet without a jump.
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace vornly
