#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

int silenceByte(std::uint16_t format) { return SDL_AUDIO_ISSIGNED(format) || SDL_AUDIO_ISFLOAT(format) ? 0 : 0x80; }

// Runs on the mixer thread for every block a channel mixes. Counts the frames played and, when
// the voice is not to loop, silences everything past the end of the pass it is in.
void endOfPassEffect(int /*channel*/, void* stream, int len, void* udata) {
  auto& s = *static_cast<MixerAudioDevice::ChannelState*>(udata);
  auto* bytes = static_cast<std::uint8_t*>(stream);
  const std::int64_t frames = len / s.bytesPerFrame;
  const int silence = s.silence;
  if (s.finished.load(std::memory_order_acquire)) {
    std::memset(bytes, silence, static_cast<std::size_t>(len));
    return;
  }
  if (!s.loop.load(std::memory_order_acquire)) {
    std::int64_t played = s.framesPlayed;
    std::int64_t end = played == 0 ? s.passFrames : ((played + s.passFrames - 1) / s.passFrames) * s.passFrames;
    if (played + frames >= end) {
      std::int64_t keep = end - played;
      std::memset(bytes + keep * s.bytesPerFrame, silence, static_cast<std::size_t>((frames - keep) * s.bytesPerFrame));
      s.finished.store(true, std::memory_order_release);
    }
  }
  s.framesPlayed += frames;
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
    return nullptr;
  }
  if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::warning(std::string("cannot open the audio device (") + Mix_GetError() + "): the game runs silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kFirstChannels);
  Log::info("audio: SDL_mixer at " + std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels");
  return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(frequency, format, channels));
}

MixerAudioDevice::MixerAudioDevice(int frequency, std::uint16_t format, int channels)
    : frequency_(frequency), format_(format), outputChannels_(channels),
      bytesPerFrame_(static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels) {
  for (int i = 0; i < kFirstChannels; ++i) channels_.push_back(std::make_unique<ChannelState>());
  channelVoice_.assign(kFirstChannels, 0);
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_HaltChannel(-1);
  for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::chunkFor(const AudioClipPtr& clip) {
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
  SDL_AudioCVT cvt;
  int needed = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::kSampleRate, format_,
                                 static_cast<Uint8>(outputChannels_), frequency_);
  if (needed < 0) {
    Log::error(std::string("audio: cannot convert '") + clip->name() + "': " + SDL_GetError());
    return nullptr;
  }
  const auto& samples = clip->samples();
  Chunk c;
  c.clip = clip;
  cvt.len = static_cast<int>(samples.size() * sizeof(float));
  c.data.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(c.data.data(), samples.data(), static_cast<std::size_t>(cvt.len));
  int length = cvt.len;
  if (needed > 0) {
    cvt.buf = c.data.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::error(std::string("audio: cannot convert '") + clip->name() + "': " + SDL_GetError());
      return nullptr;
    }
    length = cvt.len_cvt;
  }
  length -= length % bytesPerFrame_;
  c.data.resize(static_cast<std::size_t>(length));
  c.chunk = Mix_QuickLoad_RAW(c.data.data(), static_cast<Uint32>(length));
  if (!c.chunk) return nullptr;
  Mix_Chunk* chunk = c.chunk;
  chunks_.emplace(clip.get(), std::move(c));
  return chunk;
}

int MixerAudioDevice::freeChannel() {
  for (std::size_t i = 0; i < channelVoice_.size(); ++i)
    if (channelVoice_[i] == 0 && !Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  int count = static_cast<int>(channels_.size());
  if (count >= kMaxChannels) return -1;
  int grown = std::min(count * 2, kMaxChannels);
  Mix_AllocateChannels(grown);
  for (int i = count; i < grown; ++i) channels_.push_back(std::make_unique<ChannelState>());
  channelVoice_.resize(static_cast<std::size_t>(grown), 0);
  return count;
}

VoiceId MixerAudioDevice::start(const PlayRequest& request) {
  if (!request.clip || request.clip->sampleCount() == 0) return 0;
  Mix_Chunk* chunk = chunkFor(request.clip);
  if (!chunk) return 0;
  int channel = freeChannel();
  if (channel < 0) {
    Log::debug("audio: every channel busy, '" + request.clip->name() + "' not played");
    return 0;
  }
  ChannelState& s = *channels_[static_cast<std::size_t>(channel)];
  s.loop.store(request.loop);
  s.finished.store(false);
  s.framesPlayed = 0;
  s.bytesPerFrame = bytesPerFrame_;
  s.passFrames = std::max<std::int64_t>(1, static_cast<std::int64_t>(chunk->alen) / bytesPerFrame_);
  s.silence = silenceByte(format_);
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(request.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  // The effect is registered before the channel starts, so no block escapes it; SDL_mixer drops
  // it by itself when the channel halts.
  Mix_RegisterEffect(channel, endOfPassEffect, nullptr, &s);
  if (Mix_PlayChannel(channel, chunk, -1) < 0) {
    Mix_UnregisterAllEffects(channel);
    Log::debug(std::string("audio: cannot play '") + request.clip->name() + "': " + Mix_GetError());
    return 0;
  }
  VoiceId id = next_++;
  channelVoice_[static_cast<std::size_t>(channel)] = id;
  voices_[id] = channel;
  return id;
}

void MixerAudioDevice::release(int channel) {
  Mix_HaltChannel(channel);
  VoiceId id = channelVoice_[static_cast<std::size_t>(channel)];
  channelVoice_[static_cast<std::size_t>(channel)] = 0;
  voices_.erase(id);
}

void MixerAudioDevice::stop(VoiceId voice) {
  if (auto it = voices_.find(voice); it != voices_.end()) release(it->second);
}

void MixerAudioDevice::setVolume(VoiceId voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end())
    Mix_Volume(it->second, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void MixerAudioDevice::setLoop(VoiceId voice, bool loop) {
  if (auto it = voices_.find(voice); it != voices_.end())
    channels_[static_cast<std::size_t>(it->second)]->loop.store(loop, std::memory_order_release);
}

bool MixerAudioDevice::isPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return !channels_[static_cast<std::size_t>(it->second)]->finished.load(std::memory_order_acquire) &&
         Mix_Playing(it->second);
}

void MixerAudioDevice::update(float /*realSeconds*/) {
  std::vector<int> done;
  for (auto& [voice, channel] : voices_)
    if (channels_[static_cast<std::size_t>(channel)]->finished.load(std::memory_order_acquire) || !Mix_Playing(channel))
      done.push_back(channel);
  for (int channel : done) release(channel);
}

}  // namespace engine
