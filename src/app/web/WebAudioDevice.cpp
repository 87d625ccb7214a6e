/*
 * Plays clips through Web Audio, with the state shared by all helpers kept in Module.buzzAudio:
 * the context, the clips by id and the voices by number. The constructor sets it up before any
 * other call needs it. The context is created on a user gesture; until then clips can be added and
 * loops wait as voices, to be started by that gesture.
 */
#include "WebAudioDevice.h"

#include "platform/Log.h"

#include <emscripten.h>

#include <string>

namespace buzz {

namespace {

// clang-format off
// Clips are kept as samples; a clip becomes an AudioBuffer once the context exists.
EM_JS(void, js_audio_setup, (), {
    if (Module.buzzAudio) return;
    var audio = { context: null, clips: {}, voices: {} };
    Module.buzzAudio = audio;
    audio.start = function(voice) {
        var v = audio.voices[voice];
        var clip = v && audio.clips[v.clip];
        if (!audio.context || !clip) return;
        // Built on the clip's first start and reused by later ones. It has one channel at the
        // clip's own rate: 24000 samples at 48000 Hz last half a second.
        if (!clip.buffer) {
            clip.buffer = audio.context.createBuffer(1, clip.samples.length, clip.rate);
            clip.buffer.getChannelData(0).set(clip.samples);
        }
        var source = audio.context.createBufferSource();
        var gain = audio.context.createGain();
        gain.gain.value = v.volume;
        source.buffer = clip.buffer;
        source.loop = v.loop;
        source.connect(gain);
        gain.connect(audio.context.destination);
        // The end of a stopped sound is reported later, when its number may already belong to a
        // new voice. The comparison keeps that late event from deleting the newcomer.
        source.onended = function() { if (audio.voices[voice] === v) delete audio.voices[voice]; };
        v.source = source;
        source.start();
    };
    var unlock = function() {
        if (audio.context) {
            if (audio.context.state === "suspended") audio.context.resume();
            return;
        }
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        // A failed creation leaves the context null, so the next gesture tries again.
        try { audio.context = new Context(); } catch (e) { return; }
        // Only loops can be waiting here, since one-shots are not recorded without a context.
        for (var voice in audio.voices) audio.start(voice);
    };
    ["touchend", "mousedown", "keydown"].forEach(function(name) {
        window.addEventListener(name, unlock, { capture: true, passive: true });
    });
    // A hidden page is silent; its sounds go on where they were when it shows again.
    document.addEventListener("visibilitychange", function() {
        if (!audio.context) return;
        if (document.hidden) audio.context.suspend(); else audio.context.resume();
    });
});

// The slice copies the samples, so the caller's vector may go afterwards. Shifting by 2 turns a
// byte address into a float index: 4096 becomes 1024.
EM_JS(void, js_audio_add, (const char* id, const float* samples, int count, int rate), {
    var audio = Module.buzzAudio;
    audio.clips[UTF8ToString(id)] = { samples: HEAPF32.slice(samples >> 2, (samples >> 2) + count), rate: rate, buffer: null };
});

// The entry goes first, so a voice still waiting for the context is cancelled too; it has no
// source to stop.
EM_JS(void, js_audio_stop, (int voice), {
    var audio = Module.buzzAudio;
    var v = audio.voices[voice];
    delete audio.voices[voice];
    if (v && v.source) { try { v.source.stop(); } catch (e) {} }
});

// Returns 0 only for an unknown clip. A one-shot dropped for lack of a context, or a start that
// throws, still returns 1, so the caller's warning is about names alone.
EM_JS(int, js_audio_play, (int voice, const char* id, float volume, int loop), {
    var audio = Module.buzzAudio;
    var clip = UTF8ToString(id);
    if (!audio.clips[clip]) return 0;
    // Without a context a one-shot would be late by the time it could start.
    if (!audio.context && !loop) return 1;
    audio.voices[voice] = { clip: clip, volume: volume, loop: !!loop, source: null };
    try { audio.start(voice); } catch (e) { delete audio.voices[voice]; }
    return 1;
});

EM_JS(int, js_audio_has, (const char* id), { return Module.buzzAudio.clips[UTF8ToString(id)] ? 1 : 0; });

// A loop waiting for the first gesture already counts as playing.
EM_JS(int, js_audio_playing, (int voice), { return Module.buzzAudio.voices[voice] ? 1 : 0; });

EM_JS(void, js_vibrate, (), {
    try { if (navigator.vibrate) navigator.vibrate(40); } catch (e) {}
});
// clang-format on

} // namespace

WebAudioDevice::WebAudioDevice() {
    js_audio_setup();
}

void WebAudioDevice::AddClip(std::string_view clipId, std::vector<float> samples, int sampleRate) {
    // Web Audio accepts 3 kHz to 768 kHz.
    if (samples.empty() || sampleRate < 3000 || sampleRate > 768000) {
        Log::Warning("Audio: clip " + std::string(clipId) + " has no samples or an unusable rate; not added");
        return;
    }
    js_audio_add(std::string(clipId).c_str(), samples.data(), static_cast<int>(samples.size()), sampleRate);
}

bool WebAudioDevice::HasClip(std::string_view clipId) const {
    return js_audio_has(std::string(clipId).c_str()) != 0;
}

void WebAudioDevice::Play(int voice, std::string_view clipId, float volume, bool loop) {
    // A voice number carries one sound at a time. The old one ends even when the new clip turns
    // out to be unknown.
    js_audio_stop(voice);
    if (!js_audio_play(voice, std::string(clipId).c_str(),
                       volume < 0.0f   ? 0.0f
                       : volume > 1.0f ? 1.0f
                                       : volume,
                       loop))
        Log::Warning("Audio: no clip named " + std::string(clipId));
}

void WebAudioDevice::Stop(int voice) {
    js_audio_stop(voice);
}

bool WebAudioDevice::IsPlaying(int voice) const {
    return js_audio_playing(voice) != 0;
}

void WebAudioDevice::Vibrate() {
    js_vibrate();
}

} // namespace buzz
