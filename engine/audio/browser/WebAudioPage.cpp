/*
 * Makes the sound through JavaScript: effects as Web Audio nodes, music through an audio element.
 * The EM_JS functions share one state object, which la_init creates, so Init must come before the
 * other calls. The first user gesture builds the audio context and calls back into C++; clips and
 * music may be handed over before that, but effects cannot play. Effects run through the master
 * gain and a limiter, while the music bypasses both and has the master volume multiplied into its
 * own.
 */
#include "engine/audio/browser/WebAudioPage.h"

#include <emscripten.h>

// The page's state lives on Module.lawnslideAudio. Each call catches what the browser throws, so
// a sound the page cannot make is silence, never a stopped frame. (JavaScript: kept from
// clang-format, which would split its operators.)
// clang-format off
EM_JS(void, la_init, (), {
  if (Module["lawnslideAudio"]) return;  // one context and one set of listeners for the page
  var a = Module["lawnslideAudio"] = {ctx : null, master : null, gain : 1, clips : {}, voices : {}, music : null};
  var unlock = function() {
    if (a.ctx) {
      if (a.ctx.state === "suspended" && !document.hidden) a.ctx.resume().catch(function() {});
      return;
    }
    // An AudioContext made without a user activation starts suspended, with a console warning.
    if (navigator.userActivation && !navigator.userActivation.isActive) return;
    try {
      a.ctx = new AudioContext();
      // A hard knee and a ratio of 20 make the compressor act as a limiter: 20 dB above the
      // threshold come out as 1 dB. It tames the sum of many voices playing at once.
      var limiter = a.ctx.createDynamicsCompressor();
      limiter.threshold.value = -0.5;
      limiter.knee.value = 0;
      limiter.ratio.value = 20;
      limiter.attack.value = 0.001;
      limiter.release.value = 0.15;
      a.master = a.ctx.createGain();
      // Applies a master volume that was set before the context existed.
      a.master.gain.value = a.gain;
      a.master.connect(limiter);
      limiter.connect(a.ctx.destination);
    } catch (error) {
      // With ctx empty and the listeners still in place, the next gesture tries again.
      a.ctx = null;
      return;
    }
    ["pointerup", "touchend", "mousedown", "keydown", "click"].forEach(function(type) {
      document.removeEventListener(type, unlock, true);
    });
    // Comes last, since the C++ side starts its waiting voices inside this call and needs the
    // finished graph.
    Module["_lawnslide_audio_unlocked"]();
  };
  ["pointerup", "touchend", "mousedown", "keydown", "click"].forEach(function(type) {
    document.addEventListener(type, unlock, true);
  });
  document.addEventListener("visibilitychange", function() {
    if (!a.ctx) return;
    if (document.hidden) {
      a.ctx.suspend().catch(function() {});
      // Leaves music.playing as it is, so showing the page again resumes just the music that was
      // meant to play.
      if (a.music) a.music.el.pause();
    } else {
      a.ctx.resume().catch(function() {});
      if (a.music && a.music.playing) a.music.el.play().catch(function() {});
    }
  });
});

// Tests whether the context exists, not whether it runs: a context suspended by a hidden page
// still counts as unlocked.
EM_JS(int, la_unlocked, (), { return Module["lawnslideAudio"].ctx ? 1 : 0; });

// Heap addresses count bytes and HEAPF32 counts floats, so address 4096 becomes index 1024. The
// slice copies the samples, which leaves the page independent of the C++ memory. No context is
// needed yet.
EM_JS(void, la_add_clip, (int clip, const float* samples, int frames, int channels, int rate), {
  var start = samples >> 2;
  Module["lawnslideAudio"].clips[clip] = {
    samples : HEAPF32.slice(start, start + frames * channels),
    frames : frames,
    channels : channels,
    rate : rate,
    buffer : null
  };
});

// A source that is already playing keeps its own reference to the buffer and is not cut off.
EM_JS(void, la_free_clip, (int clip), { delete Module["lawnslideAudio"].clips[clip]; });

// Takes the end handler off before stopping, because stop also raises the ended event; the
// disconnect that the handler would do happens here instead. An unknown voice is ignored, as it
// may have ended on its own.
EM_JS(void, la_stop_voice, (unsigned voice), {
  var a = Module["lawnslideAudio"];
  var v = a.voices[voice];
  if (!v) return;
  delete a.voices[voice];
  v.src.onended = null;
  try {
    v.src.stop();
  } catch (error) {
  }
  v.pan.disconnect();
});

EM_JS(void, la_mix_voice, (unsigned voice, float gain, float pan, float rate, int loop), {
  var v = Module["lawnslideAudio"].voices[voice];
  if (!v) return;
  v.gain.gain.value = gain;
  v.pan.pan.value = pan;
  v.src.playbackRate.value = rate;
  v.src.loop = loop != 0;
});

EM_JS(void, la_play_voice, (unsigned voice, int clip, double offset, float gain, float pan, float rate, int loop), {
  var a = Module["lawnslideAudio"];
  var c = a.clips[clip];
  if (!a.ctx || !c) return;
  try {
    // The buffer needs the context, so it is built at the first playback and reused afterwards.
    // Samples arrive interleaved and are split by channel: in stereo, frame 3 of the right channel
    // is sample 7.
    if (!c.buffer) {
      c.buffer = a.ctx.createBuffer(c.channels, c.frames, c.rate);
      for (var ch = 0; ch < c.channels; ++ch) {
        var out = c.buffer.getChannelData(ch);
        for (var i = 0; i < c.frames; ++i) out[i] = c.samples[i * c.channels + ch];
      }
      c.samples = null;  // the buffer holds them now
    }
    var v = {src : a.ctx.createBufferSource(), gain : a.ctx.createGain(), pan : a.ctx.createStereoPanner()};
    v.src.buffer = c.buffer;
    v.src.connect(v.gain);
    v.gain.connect(v.pan);
    v.pan.connect(a.master);
    a.voices[voice] = v;
    v.gain.gain.value = gain;
    v.pan.pan.value = pan;
    v.src.playbackRate.value = rate;
    v.src.loop = loop != 0;
    v.src.onended = function() {
      // The comparison keeps a late end event from removing a newer source stored under the same
      // voice number.
      if (a.voices[voice] === v) delete a.voices[voice];
      v.pan.disconnect();
    };
    v.src.start(0, Math.min(offset, c.buffer.duration));
  } catch (error) {
    // Later mix and stop calls then find no entry and do nothing.
    delete a.voices[voice];
  }
});

// The music: the file's bytes as a blob the element streams from (the element decodes as it plays).
EM_JS(int, la_start_music, (const char* file, double offset, float gain), {
  var a = Module["lawnslideAudio"];
  try {
    // Reads from Emscripten's virtual file system, so the whole compressed file sits in memory as
    // the blob.
    var bytes = FS.readFile(UTF8ToString(file));
    var url = URL.createObjectURL(new Blob([bytes], {type : "audio/ogg"}));
    var el = new Audio();
    el.preload = "auto";
    el.src = url;
    // The URL is kept because la_stop_music has to revoke it. Nothing sounds until la_mix_music is
    // called with playing set.
    a.music = {el : el, url : url, gain : gain, playing : false};
    el.currentTime = offset;
  } catch (error) {
    a.music = null;
    return 0;
  }
  return 1;
});

// Sets volume, speed and looping, then starts or pauses the element. The wish to play is recorded
// even when the page is locked or hidden; the visibility handler or a later mix then acts on it.
EM_JS(void, la_mix_music, (float gain, float rate, int loop, int playing), {
  var a = Module["lawnslideAudio"];
  var m = a.music;
  if (!m) return;
  m.gain = gain;
  m.el.volume = Math.max(0, Math.min(1, gain * a.gain));
  m.el.playbackRate = rate;
  m.el.loop = loop != 0;
  var play = playing != 0;
  if (play && a.ctx && !document.hidden) {
    // The paused test catches music that was marked as playing while the page was locked. A
    // browser may refuse play, and the empty catch keeps that from surfacing as an unhandled
    // rejection.
    if (!m.playing || m.el.paused) m.el.play().catch(function() {});
  } else if (!play) {
    m.el.pause();
  }
  m.playing = play;
});

EM_JS(void, la_seek_music, (double seconds), {
  var m = Module["lawnslideAudio"].music;
  if (m) m.el.currentTime = seconds;
});

// Returns the element's time, or -1 when it has no running clock and the caller should keep its
// own. An ended track gives 1e9, beyond the length of any real one; this is tested before paused,
// since an ended element may count as paused too.
EM_JS(double, la_music_time, (), {
  var m = Module["lawnslideAudio"].music;
  if (!m || !m.playing) return -1;
  if (m.el.ended) return 1e9;
  return m.el.paused ? -1 : m.el.currentTime;
});

// The element lets go of the blob before its URL is revoked, so that the browser can release the
// file's bytes.
EM_JS(void, la_stop_music, (), {
  var a = Module["lawnslideAudio"];
  if (!a.music) return;
  a.music.el.pause();
  a.music.el.removeAttribute("src");
  URL.revokeObjectURL(a.music.url);
  a.music = null;
});

// The music does not pass through the master node, so its volume is worked out again here: a gain
// of 0.5 under a master of 0.8 plays at 0.4.
EM_JS(void, la_set_master, (float gain), {
  var a = Module["lawnslideAudio"];
  a.gain = gain;
  if (a.master) a.master.gain.value = gain;
  if (a.music) a.music.el.volume = Math.max(0, Math.min(1, a.music.gain * gain));
});

// clang-format on

namespace Engine::WebAudioPage {
namespace {
void (*onUnlocked)() = nullptr;
}

void Init(void (*unlocked)()) {
  // A second Init replaces the callback, while la_init keeps the page's existing state.
  onUnlocked = unlocked;
  la_init();
}
bool Unlocked() { return la_unlocked() != 0; }

void AddClip(int clip, const float* samples, int frames, int channels, int frequency) {
  la_add_clip(clip, samples, frames, channels, frequency);
}
void FreeClip(int clip) { la_free_clip(clip); }

void PlayVoice(unsigned voice, int clip, double offset, const Mix& mix) {
  la_play_voice(voice, clip, offset, mix.gain, mix.pan, mix.rate, mix.loop);
}
void MixVoice(unsigned voice, const Mix& mix) { la_mix_voice(voice, mix.gain, mix.pan, mix.rate, mix.loop); }
void StopVoice(unsigned voice) { la_stop_voice(voice); }

bool StartMusic(const std::string& file, double offset, const Mix& mix, bool playing) {
  if (!la_start_music(file.c_str(), offset, mix.gain)) return false;
  // la_start_music takes only the gain; speed, looping and the play state are applied here.
  la_mix_music(mix.gain, mix.rate, mix.loop, playing);
  return true;
}
void MixMusic(const Mix& mix, bool playing) { la_mix_music(mix.gain, mix.rate, mix.loop, playing); }
void SeekMusic(double seconds) { la_seek_music(seconds); }
double MusicTime() { return la_music_time(); }
void StopMusic() { la_stop_music(); }
void SetMaster(float gain) { la_set_master(gain); }

}  // namespace Engine::WebAudioPage

// The page script calls this by its exported name with a leading underscore. No C++ code calls it,
// so without EMSCRIPTEN_KEEPALIVE the linker could drop it; extern "C" keeps the name unmangled.
extern "C" EMSCRIPTEN_KEEPALIVE void lawnslide_audio_unlocked() {
  if (Engine::WebAudioPage::onUnlocked) Engine::WebAudioPage::onUnlocked();
}
