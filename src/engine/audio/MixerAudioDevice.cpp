/*
 * Plays clips through SDL_mixer and carries each voice from request to release. With a converted
 * chunk at hand, a started voice takes a channel at once; otherwise it waits while the worker
 * converts the clip. The update call has to come regularly, since it adopts finished conversions,
 * starts waiting voices and frees channels whose pass has ended. The voice, channel and chunk
 * tables belong to the main thread; the worker hands results over in made_ under a mutex, and the
 * mixer thread sees a channel through its ChannelState.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

// Signed and float samples rest at zero, unsigned ones at mid-range, so a plain zero fill would
// put an unsigned stream at its lowest value instead of silence.
int silenceByte(std::uint16_t format) { return SDL_AUDIO_ISSIGNED(format) || SDL_AUDIO_ISFLOAT(format) ? 0 : 0x80; }

// Runs on the mixer thread for every block a channel mixes. Counts the frames played and, when
// the voice is not to loop, silences everything past the end of the pass it is in.
void endOfPassEffect(int /*channel*/, void* stream, int len, void* udata) {
  auto& s = *static_cast<MixerAudioDevice::ChannelState*>(udata);
  auto* bytes = static_cast<std::uint8_t*>(stream);
  const std::int64_t frames = len / s.bytesPerFrame;
  const int silence = s.silence;
  // The chunk keeps looping until the main thread halts the channel, so blocks arriving after the
  // end are muted whole.
  if (s.finished.load(std::memory_order_acquire)) {
    std::memset(bytes, silence, static_cast<std::size_t>(len));
    return;
  }
  if (!s.loop.load(std::memory_order_acquire)) {
    std::int64_t played = s.framesPlayed;
    // The played count is rounded up to a whole number of passes. With passes of 1000 frames and
    // 2300 played, the end is 3000; a block of 1024 frames keeps 700 and mutes 324. At zero played
    // the rounding would give 0 and mute the sound before it began, hence the separate case.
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
  // Chunks are played as raw device data, so conversion must aim at the format the device really
  // opened with, which may differ from the one requested.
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
  // The order matters: the worker's jobs use this object, and the channels read the chunk buffers.
  // So the worker ends first, then the channels halt, and then the chunks and their buffers go,
  // before the device closes.
  worker_.reset();  // the chunk under way is finished and dropped
  Mix_HaltChannel(-1);
  for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
  chunks_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::uint8_t> MixerAudioDevice::convert(const AudioClip& clip) const {
  SDL_AudioCVT cvt;
  int needed = 0;
  {
    // SDL picks its converters on the first build, unguarded: the worker and the main thread
    // must not build at the same time.
    static std::mutex building;
    std::lock_guard lock(building);
    needed = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::kSampleRate, format_,
                               static_cast<Uint8>(outputChannels_), frequency_);
  }
  if (needed < 0) {
    Log::error(std::string("audio: cannot convert '") + clip.name() + "': " + SDL_GetError());
    return {};
  }
  const auto& samples = clip.samples();
  cvt.len = static_cast<int>(samples.size() * sizeof(float));
  // SDL converts in place and may need more room than the input on the way, so the buffer is
  // len_mult times the source size.
  std::vector<std::uint8_t> data(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(data.data(), samples.data(), static_cast<std::size_t>(cvt.len));
  int length = cvt.len;
  // Zero means the device already takes mono float at the clip's rate; SDL then sets no converted
  // length and the copied bytes are used as they are.
  if (needed > 0) {
    cvt.buf = data.data();
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::error(std::string("audio: cannot convert '") + clip.name() + "': " + SDL_GetError());
      return {};
    }
    length = cvt.len_cvt;
  }
  // A partial frame at the end would shift the channels against each other at each loop, so it is
  // cut off.
  length -= length % bytesPerFrame_;
  data.resize(static_cast<std::size_t>(length));
  return data;
}

// Queues a conversion, at the front if first is set. A prepared clip that a voice then wants gets
// a second job, and both share the begun flag. The flag is held by shared pointer because the
// slower job may run after the asked_ entry is gone.
void MixerAudioDevice::makeOnWorker(const AudioClipPtr& clip, bool first) {
  if (!worker_) worker_ = std::make_unique<WorkerThread>();
  Asked& asked = asked_[clip.get()];
  if (!asked.clip) {
    asked.clip = clip;
    asked.begun = std::make_shared<std::atomic<bool>>(false);
  }
  asked.urgent = asked.urgent || first;
  // A clip asked for again, sooner, is made by whichever of its jobs runs first.
  auto job = [this, clip, begun = asked.begun] {
    if (begun->exchange(true)) return;
    std::vector<std::uint8_t> data = convert(*clip);
    std::lock_guard lock(madeMutex_);
    // A failed conversion is stored too, as an empty vector; without it the waiting voices would
    // stay pending for good.
    made_.emplace(clip.get(), std::move(data));
  };
  if (first)
    worker_->postFirst(std::move(job));
  else
    worker_->post(std::move(job));
}

void MixerAudioDevice::prepare(const AudioClipPtr& clip) {
  if (!clip || chunks_.contains(clip.get()) || asked_.contains(clip.get())) return;
  makeOnWorker(clip, false);
}

void MixerAudioDevice::waitForPrepared() {
  if (worker_) worker_->waitIdle();
}

// Turns converted bytes into a cached chunk and ends the clip's asked_ entry. SDL_mixer points at
// the bytes without copying them, so the vector must live as long as the chunk; moving it into the
// map keeps its buffer where it is. After a failure nothing is cached, and the next request tries
// again.
Mix_Chunk* MixerAudioDevice::adopt(const AudioClipPtr& clip, std::vector<std::uint8_t> data) {
  asked_.erase(clip.get());
  if (data.empty()) return nullptr;
  Chunk c;
  c.clip = clip;
  c.data = std::move(data);
  c.chunk = Mix_QuickLoad_RAW(c.data.data(), static_cast<Uint32>(c.data.size()));
  if (!c.chunk) return nullptr;
  Mix_Chunk* chunk = c.chunk;
  chunks_.emplace(clip.get(), std::move(c));
  return chunk;
}

Mix_Chunk* MixerAudioDevice::chunkFor(const AudioClipPtr& clip, bool& pending) {
  pending = false;
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
  if (auto asked = asked_.find(clip.get()); asked != asked_.end()) {
    std::vector<std::uint8_t> data;
    {
      std::lock_guard lock(madeMutex_);
      auto made = made_.find(clip.get());
      if (made != made_.end()) {
        data = std::move(made->second);
        made_.erase(made);
      } else {
        pending = true;
      }
    }
    if (!pending) {
      // This is a copy because adopt erases the entry the pointer sits in, and it still needs the
      // clip afterwards.
      AudioClipPtr made = asked->second.clip;
      return adopt(made, std::move(data));
    }
    // Moves the clip to the front once; later calls find it urgent, so a voice polled at each
    // update posts no further jobs.
    if (!asked->second.urgent) makeOnWorker(clip, true);
    return nullptr;
  }
  // Samples that exist are converted at once; a clip still to be synthesized goes to the worker.
  if (clip->ready()) return adopt(clip, convert(*clip));
  makeOnWorker(clip, true);
  pending = true;
  return nullptr;
}

// Finds an idle channel or doubles the pool: 32, 64, 128, then 256, where it gives -1. After
// growing, the old count is the index of the first new channel. The mixer thread holds pointers to
// the states, so they are allocated one by one and stay put when the vector grows.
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
  bool pending = false;
  Mix_Chunk* chunk = chunkFor(request.clip, pending);
  if (!chunk) {
    if (!pending) return 0;  // SDL could not take it
    // The waiting voice already has its final id, so the caller can stop it or change its volume
    // and loop flag before it sounds.
    VoiceId id = next_++;
    waiting_.emplace(id, Waiting{request.clip, request.volume, request.loop});
    return id;
  }
  VoiceId id = next_++;
  return startOnChannel(id, chunk, request.clip->name(), request.volume, request.loop) ? id : 0;
}

bool MixerAudioDevice::startOnChannel(VoiceId id, Mix_Chunk* chunk, const std::string& clipName, float volume,
                                      bool loop) {
  int channel = freeChannel();
  if (channel < 0) {
    Log::debug("audio: every channel busy, '" + clipName + "' not played");
    return false;
  }
  ChannelState& s = *channels_[static_cast<std::size_t>(channel)];
  s.loop.store(loop);
  s.finished.store(false);
  s.framesPlayed = 0;
  s.bytesPerFrame = bytesPerFrame_;
  // The chunk length is in bytes: 17640 bytes at 4 per frame make 4410 frames. The minimum of 1
  // keeps the effect from dividing by zero.
  s.passFrames = std::max<std::int64_t>(1, static_cast<std::int64_t>(chunk->alen) / bytesPerFrame_);
  s.silence = silenceByte(format_);
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  // The effect is registered before the channel starts, so no block escapes it; SDL_mixer drops
  // it by itself when the channel halts.
  Mix_RegisterEffect(channel, endOfPassEffect, nullptr, &s);
  if (Mix_PlayChannel(channel, chunk, -1) < 0) {
    Mix_UnregisterAllEffects(channel);
    Log::debug(std::string("audio: cannot play '") + clipName + "': " + Mix_GetError());
    return false;
  }
  channelVoice_[static_cast<std::size_t>(channel)] = id;
  voices_[id] = channel;
  return true;
}

// Starts the voices whose chunks have come. One whose clip could not be converted, or that finds
// no channel, is dropped, and isPlaying then reports it as ended.
void MixerAudioDevice::startWaiting() {
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    bool pending = false;
    Mix_Chunk* chunk = chunkFor(it->second.clip, pending);
    if (pending) {
      ++it;
      continue;
    }
    if (chunk) startOnChannel(it->first, chunk, it->second.clip->name(), it->second.volume, it->second.loop);
    it = waiting_.erase(it);
  }
}

// Halting is needed even for a finished voice, whose channel is still looping in silence. Clearing
// channelVoice_ makes the channel available to freeChannel again.
void MixerAudioDevice::release(int channel) {
  Mix_HaltChannel(channel);
  VoiceId id = channelVoice_[static_cast<std::size_t>(channel)];
  channelVoice_[static_cast<std::size_t>(channel)] = 0;
  voices_.erase(id);
}

// Unknown or ended ids are ignored. Stopping a waiting voice does not recall its conversion; the
// result stays in made_ until the clip is next requested.
void MixerAudioDevice::stop(VoiceId voice) {
  waiting_.erase(voice);
  if (auto it = voices_.find(voice); it != voices_.end()) release(it->second);
}

void MixerAudioDevice::setVolume(VoiceId voice, float volume) {
  if (auto w = waiting_.find(voice); w != waiting_.end()) w->second.volume = volume;
  if (auto it = voices_.find(voice); it != voices_.end())
    Mix_Volume(it->second, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// Clearing the flag lets the current pass play out. Setting it again helps only before that pass
// ends, as a finished channel stays silent.
void MixerAudioDevice::setLoop(VoiceId voice, bool loop) {
  if (auto w = waiting_.find(voice); w != waiting_.end()) w->second.loop = loop;
  if (auto it = voices_.find(voice); it != voices_.end())
    channels_[static_cast<std::size_t>(it->second)]->loop.store(loop, std::memory_order_release);
}

bool MixerAudioDevice::isPlaying(VoiceId voice) const {
  if (waiting_.contains(voice)) return true;
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return !channels_[static_cast<std::size_t>(it->second)]->finished.load(std::memory_order_acquire) &&
         Mix_Playing(it->second);
}

void MixerAudioDevice::update(float /*realSeconds*/) {
  if (!waiting_.empty()) startWaiting();
  // Channels are collected first because release erases from voices_, which would invalidate the
  // iterator of the loop over it.
  std::vector<int> done;
  for (auto& [voice, channel] : voices_)
    if (channels_[static_cast<std::size_t>(channel)]->finished.load(std::memory_order_acquire) || !Mix_Playing(channel))
      done.push_back(channel);
  for (int channel : done) release(channel);
}

}  // namespace engine
