/*
 * Plays clips on mixer channels and one streamed track on the music channel, with ids from a
 * shared counter. Start finds a channel, PlayFrom converts the samples and starts it, and Advance
 * restarts loops that began mid-way and lets ended voices and unused samples go. The channel
 * number ties a voice to its entries in owners and mixedBytes; the mixer's thread adds to the
 * latter, and Position is worked out from it. Chunks point into the converted samples, so those
 * must outlive playback.
 */
#include "engine/audio/sdl/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sdl/QuietAlsa.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Claimed by Open and given back on its failure paths or by the destructor, so a second backend
// cannot open the same mixer.
std::atomic<bool> deviceOpen{false};
constexpr std::size_t kKeptConversionBytes = 4u << 20;  // about 12 s of float stereo

// Runs on the mixer's thread for every block a channel plays: the play head is what it consumed.
void CountMixed(int, void*, int length, void* counter) {
  static_cast<std::atomic<std::int64_t>*>(counter)->fetch_add(length, std::memory_order_relaxed);
}

}  // namespace

SdlAudioBackend::Converted::~Converted() {
  // The destructor's body runs before bytes is destroyed, so the chunk goes while the samples it
  // points to still exist.
  if (chunk) Mixer().Mix_FreeChunk(chunk);  // halts any channel still playing it
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const SdlAudioDef& def, std::string& why) {
  if (deviceOpen.exchange(true)) {
    why = "the audio device is already open";
    return nullptr;
  }
  if (!MixerLibrary::Get(&why)) {
    deviceOpen = false;
    return nullptr;
  }
  QuietAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    deviceOpen = false;
    return nullptr;
  }
  // A fixed device format: SDL converts if the hardware wants another, and recordings of the
  // output (SDL_AUDIODRIVER=disk) always read the same way. Float, for the limiter's sake.
  if (Mixer().Mix_OpenAudioDevice(def.frequency, AUDIO_F32SYS, 2, def.bufferFrames, nullptr, 0) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
    return nullptr;
  }
  SdlAudio::DeviceFormat device;
  Uint16 format = AUDIO_F32SYS;
  Mixer().Mix_QuerySpec(&device.frequency, &format, &device.channels);
  device.format = format;
  // The music's decoder: without it the effects still play and the music stays silent.
  bool canStream = (Mixer().Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(def, device, canStream));
}

SdlAudioBackend::SdlAudioBackend(const SdlAudioDef& def, const SdlAudio::DeviceFormat& device, bool canStream)
    : def(def), device(device), canStream(canStream), limiter(device.frequency) {
  int channels = Mixer().Mix_AllocateChannels(std::max(1, def.mixerChannels));
  // Both tables follow the count the mixer returned, not the one asked for. Ids begin at 1, so 0
  // can mark a free channel.
  owners.assign(static_cast<std::size_t>(channels), 0);
  mixedBytes = std::make_unique<std::atomic<std::int64_t>[]>(static_cast<std::size_t>(channels));
  // PostMix reads the block as floats, so another sample format goes without the limiter.
  if (device.format == AUDIO_F32SYS) Mixer().Mix_SetPostMix(&SdlAudioBackend::PostMix, this);
}

// The order matters: the mixer's thread is first kept away from the limiter and the channels are
// halted, then voices and their tails go before the converted samples they point into, and chunks
// are freed while the mixer is still open. The claim on the device is released last, so a new Open
// cannot overlap the closing.
SdlAudioBackend::~SdlAudioBackend() {
  Mixer().Mix_SetPostMix(nullptr, nullptr);
  Mixer().Mix_HaltChannel(-1);
  stream.Stop();
  voices.clear();
  converted.clear();
  Mixer().Mix_CloseAudio();
  if (canStream) Mixer().Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen = false;
}

void SdlAudioBackend::PostMix(void* self, Uint8* stream, int length) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  int channels = backend->device.channels;
  std::size_t frames = static_cast<std::size_t>(length) / (sizeof(float) * static_cast<std::size_t>(channels));
  backend->limiter.Process(reinterpret_cast<float*>(stream), frames, channels);
}

float SdlAudioBackend::PlayPitch(float pitch) {
  // A pitch of 0 holds the voice (paused); others are rounded so nearby speeds share one copy.
  if (pitch <= 0) return 1.0f;
  // 1.234 becomes 1.23 and 0.01 becomes 0.05. The rounding also lets ConvertedFor compare pitches
  // exactly.
  return std::clamp(std::round(pitch * 100.0f) / 100.0f, 0.05f, 8.0f);
}

// Shares a copy when both clip and pitch match. Only a weak reference to the clip is kept, so a
// copy does not keep its clip alive, and an expired one locks to null and matches nothing.
std::shared_ptr<SdlAudioBackend::Converted> SdlAudioBackend::ConvertedFor(const std::shared_ptr<const AudioData>& data,
                                                                          float pitch) {
  for (const auto& c : converted)
    if (c->pitch == pitch && c->source.lock() == data) return c;
  auto c = std::make_shared<Converted>();
  c->source = data;
  c->pitch = pitch;
  c->bytes = SdlAudio::ToDevice(*data, device, pitch);
  // The chunk refers to the bytes without copying them, so the vector must not be resized
  // afterwards.
  c->chunk = Mixer().Mix_QuickLoad_RAW(c->bytes.data(), static_cast<Uint32>(c->bytes.size()));
  if (!c->chunk) throw std::runtime_error(std::string("cannot make a mixer chunk: ") + Mix_GetError());
  converted.push_back(c);
  return c;
}

// Prefers a channel without an owner, then takes over one whose voice has ended; -1 means none is
// left. Paused voices count as playing and keep theirs.
int SdlAudioBackend::FreeChannel() {
  for (std::size_t ch = 0; ch < owners.size(); ++ch)
    if (owners[ch] == 0) return static_cast<int>(ch);
  // Voices that ended since the last frame still hold their channels.
  for (std::size_t ch = 0; ch < owners.size(); ++ch) {
    auto it = voices.find(owners[ch]);
    if (it == voices.end() || !Sounding(it->second)) {
      if (it != voices.end()) Forget(it);
      owners[ch] = 0;
      return static_cast<int>(ch);
    }
  }
  return -1;
}

VoiceId SdlAudioBackend::Start(std::shared_ptr<const AudioData> data, const VoiceParams& params, double offsetSeconds) {
  if (!data || data->Frames() == 0) return 0;
  if (data->Streamed()) return StartStream(*data, params, offsetSeconds);
  int channel = FreeChannel();
  if (channel < 0) {
    Log::Warning("All {} mixer channels are busy: a sound was not played", owners.size());
    return 0;
  }
  Voice voice;
  voice.data = std::move(data);
  voice.params = params;
  voice.channel = channel;
  if (!PlayFrom(voice, offsetSeconds)) return 0;
  VoiceId id = ++lastId;
  owners[static_cast<std::size_t>(channel)] = id;
  voices.emplace(id, std::move(voice));
  return id;
}

VoiceId SdlAudioBackend::StartStream(const AudioData& data, const VoiceParams& params, double offsetSeconds) {
  streamVoice = 0;  // SDL_mixer has one music channel: whatever streamed before ends now
  if (!canStream || !stream.Start(data, params, offsetSeconds, Gain(params))) return 0;
  streamParams = params;
  return streamVoice = ++lastId;
}

bool SdlAudioBackend::PlayFrom(Voice& voice, double seconds) {
  float pitch = PlayPitch(voice.params.pitch);
  if (!voice.sound || voice.sound->pitch != pitch) voice.sound = ConvertedFor(voice.data, pitch);
  auto frameBytes = static_cast<Uint32>(device.FrameBytes());
  Uint32 total = voice.sound->chunk->alen;
  double at = std::clamp(seconds, 0.0, voice.data->Seconds());
  // Cut to a whole frame before scaling to bytes, so the channels stay aligned: 3 s at pitch 1.5
  // is 2 s of the copy, or 88200 frames at 44100 Hz and 705600 bytes in float stereo.
  auto offset = static_cast<Uint32>(at / pitch * device.frequency) * frameBytes;
  if (offset >= total) {
    if (!voice.params.loop) return false;
    offset = 0;
    at = 0;
  }
  int ch = voice.channel;
  if (Mixer().Mix_Playing(ch)) Mixer().Mix_HaltChannel(ch);  // also drops the channel's effects
  voice.tail.reset();
  // Everything is set up before the channel starts, so its first block already sounds right.
  mixedBytes[static_cast<std::size_t>(ch)] = 0;
  Mixer().Mix_RegisterEffect(ch, CountMixed, nullptr, &mixedBytes[static_cast<std::size_t>(ch)]);
  ApplyMix(voice);
  Mix_Chunk* chunk = voice.sound->chunk;
  int loops = voice.params.loop ? -1 : 0;
  voice.loopAfterTail = false;
  if (offset > 0) {
    // The mixer starts a chunk at its beginning and would repeat just this tail, so the tail plays
    // once and Advance then starts the whole clip as an endless loop.
    voice.tail.reset(Mixer().Mix_QuickLoad_RAW(chunk->abuf + offset, total - offset));
    chunk = voice.tail.get();
    voice.loopAfterTail = voice.params.loop;
    loops = 0;
  }
  if (!chunk || Mixer().Mix_PlayChannel(ch, chunk, loops) < 0) {
    Mixer().Mix_UnregisterAllEffects(ch);  // a later start on this channel registers its own counter
    Log::Warning("The mixer could not play a sound: {}", Mix_GetError());
    return false;
  }
  voice.startedAt = at;
  // Starting a channel leaves it running, so a held voice must be paused again.
  ApplyPause(voice);
  return true;
}

// A volume of 0.8 at distance gain 0.5 and master 0.5 gives 0.2, which ApplyMix turns into 0.2 ×
// 128 = 25.6, rounded to 26.
float SdlAudioBackend::Gain(const VoiceParams& params) const {
  return std::clamp(params.volume * Spatialize(params, pose).gain * master, 0.0f, 1.0f);
}

void SdlAudioBackend::ApplyMix(Voice& voice) {
  Mixer().Mix_Volume(voice.channel, static_cast<int>(std::lround(Gain(voice.params) * MIX_MAX_VOLUME)));
  if (voice.params.spatialBlend <= 0) return;
  StereoGains sides = PanGains(Spatialize(voice.params, pose).pan);
  Mixer().Mix_SetPanning(voice.channel, static_cast<Uint8>(std::lround(sides.left * 255)),
                         static_cast<Uint8>(std::lround(sides.right * 255)));
  voice.pan = sides;
}

void SdlAudioBackend::ApplyPause(const Voice& voice) {
  if (voice.paused || voice.params.pitch <= 0)
    Mixer().Mix_Pause(voice.channel);
  else
    Mixer().Mix_Resume(voice.channel);
}

bool SdlAudioBackend::Sounding(const Voice& voice) const {
  // Between the end of the tail and Advance's restart the channel is idle, yet the voice must not
  // count as ended, or FreeChannel would give its channel away.
  return voice.loopAfterTail || Mixer().Mix_Playing(voice.channel);
}

// Turns consumed bytes into seconds of the clip: 352800 bytes of float stereo at 44100 Hz are 1 s
// of output, and 1.5 s of the clip at pitch 1.5.
double SdlAudioBackend::Elapsed(const Voice& voice) const {
  double frames =
      static_cast<double>(mixedBytes[static_cast<std::size_t>(voice.channel)].load(std::memory_order_relaxed)) /
      device.FrameBytes();
  return frames / device.frequency * PlayPitch(voice.params.pitch);
}

void SdlAudioBackend::Forget(std::map<VoiceId, Voice>::iterator it) {
  int ch = it->second.channel;
  // The channel is halted only if it still belongs to this voice, so a newer owner keeps playing.
  if (owners[static_cast<std::size_t>(ch)] == it->first) {
    owners[static_cast<std::size_t>(ch)] = 0;
    if (Mixer().Mix_Playing(ch)) Mixer().Mix_HaltChannel(ch);
  }
  voices.erase(it);
}

void SdlAudioBackend::Stop(VoiceId voice) {
  // The first test keeps id 0, which means no voice, from matching an empty music channel.
  if (voice && voice == streamVoice) {
    stream.Stop();
    streamVoice = 0;
  }
  if (auto it = voices.find(voice); it != voices.end()) Forget(it);
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (voice && voice == streamVoice) stream.SetPaused(paused);
  auto it = voices.find(voice);
  if (it == voices.end()) return;
  it->second.paused = paused;
  ApplyPause(it->second);
}

void SdlAudioBackend::Update(VoiceId id, const VoiceParams& params) {
  if (id && id == streamVoice) {
    streamParams = params;
    stream.Update(params, Gain(params));
    return;
  }
  auto it = voices.find(id);
  if (it == voices.end()) return;
  Voice& voice = it->second;
  VoiceParams old = voice.params;
  // Read before the parameters change, since Position works with the pitch and loop the channel
  // has been playing with.
  double at = Position(id);
  if (PlayPitch(old.pitch) != PlayPitch(params.pitch)) {
    voice.params = params;
    if (!PlayFrom(voice, at)) Forget(it);
    return;
  }
  voice.params = params;
  if (old.loop != params.loop) {
    // Without a restart: a loop that is switched off ends with this pass; one switched on is
    // started again from the top when this pass ends.
    if (params.loop) {
      Mixer().Mix_ExpireChannel(voice.channel, -1);
      voice.loopAfterTail = true;
    } else {
      voice.loopAfterTail = false;
      double left = (voice.data->Seconds() - at) / PlayPitch(params.pitch);
      // A tail plays once anyway and needs no expiry. Otherwise a 10 s clip at 4 s and pitch 2 has
      // 3 s left and expires after 3000 ms; at least 1 is passed because 0 would mean no expiry.
      if (!voice.tail)
        Mixer().Mix_ExpireChannel(voice.channel, std::max(1, static_cast<int>(std::lround(left * 1000))));
    }
  }
  ApplyMix(voice);
  if ((old.pitch <= 0) != (params.pitch <= 0)) ApplyPause(voice);
}

void SdlAudioBackend::Seek(VoiceId id, double seconds) {
  if (id && id == streamVoice && !stream.Seek(seconds)) streamVoice = 0;
  auto it = voices.find(id);
  if (it != voices.end() && !PlayFrom(it->second, seconds)) Forget(it);
}

bool SdlAudioBackend::IsActive(VoiceId id) const {
  if (id && id == streamVoice) return stream.Active();
  auto it = voices.find(id);
  return it != voices.end() && owners[static_cast<std::size_t>(it->second.channel)] == id && Sounding(it->second);
}

double SdlAudioBackend::Position(VoiceId id) const {
  if (id && id == streamVoice) return stream.Position();
  if (!IsActive(id)) return 0.0;
  const Voice& voice = voices.at(id);
  double length = voice.data->Seconds();
  double at = voice.startedAt + Elapsed(voice);
  // 23 s into a 10 s loop gives 3. During a tail the position stops at the clip's length until
  // Advance restarts it from 0.
  if (voice.params.loop && !voice.tail && length > 0) return std::fmod(at, length);
  return std::min(at, length);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
  master = std::clamp(volume, 0.0f, 1.0f);
  for (auto& [id, voice] : voices) ApplyMix(voice);
  if (streamVoice) stream.Update(streamParams, Gain(streamParams));
}

void SdlAudioBackend::Advance(double) {
  stream.Advance();
  if (streamVoice && !stream.Active()) {
    stream.Stop();  // an ended track lets its decoder go
    streamVoice = 0;
  }
  for (auto it = voices.begin(); it != voices.end();) {
    Voice& voice = it->second;
    // PlayFrom clears loopAfterTail here, also when the mixer refuses the chunk, so a failed
    // restart falls through to the removal below.
    if (voice.loopAfterTail && !Mixer().Mix_Playing(voice.channel) && PlayFrom(voice, 0)) {
      ++it;
      continue;
    }
    if (!Sounding(voice) || owners[static_cast<std::size_t>(voice.channel)] != it->first) {
      auto ended = it++;
      Forget(ended);
      continue;
    }
    ++it;
  }
  // Converted samples no voice plays go when their clip is gone; long ones (music) go at once,
  // since converting again is cheap next to keeping every track twice in memory.
  std::erase_if(converted, [](const std::shared_ptr<Converted>& c) {
    // A count of 1 means that only this list still holds the copy.
    return c.use_count() == 1 && (c->source.expired() || c->bytes.size() > kKeptConversionBytes);
  });
}

std::shared_ptr<const AudioData> SdlAudioBackend::Decode(const std::filesystem::path& file) {
  return SdlAudio::DecodeFile(file);
}

int SdlAudioBackend::ChannelVolume(VoiceId id) const {
  if (id && id == streamVoice) return Mixer().Mix_VolumeMusic(-1);
  auto it = voices.find(id);
  return it == voices.end() ? 0 : Mixer().Mix_Volume(it->second.channel, -1);
}

std::optional<StereoGains> SdlAudioBackend::Panning(VoiceId id) const {
  auto it = voices.find(id);
  return it == voices.end() ? std::nullopt : it->second.pan;
}

}  // namespace Engine
