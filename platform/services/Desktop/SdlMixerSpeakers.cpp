/*
 * Follows the scene's audio sources by polling and keeps one voice for each source that is
 * playing. Open must succeed before Update has an effect; Update then compares each source's play
 * count with the one stored in its voice to notice a new start, and drops the voices whose source
 * no longer plays. Chunk loads clips on demand and owns them until Close, while voices only borrow
 * the pointers.
 */
#include "platform/services/Desktop/SdlMixerSpeakers.h"

#include "platform/ui/AudioListener.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace services {

SdlMixerSpeakers::~SdlMixerSpeakers() { Close(); }

bool SdlMixerSpeakers::Open() {
    if (m_Open) return true;
    // A window nobody sees (the offscreen driver of screenshots and tests) is not heard either.
    const char* video = std::getenv("SDL_VIDEODRIVER");
    // An SDL_AUDIODRIVER set explicitly brings sound back even with the offscreen video driver.
    if (video && std::strcmp(video, "offscreen") == 0 && !std::getenv("SDL_AUDIODRIVER")) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarning(std::string("SdlMixerSpeakers >>> no audio: ") + SDL_GetError());
        return false;
    }
    // 22050 Hz, signed 16-bit, stereo; 1024 sample frames make a buffer of about 46 ms.
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Debug::LogWarning(std::string("SdlMixerSpeakers >>> no audio device: ") + Mix_GetError());
        // Undoes the SDL_InitSubSystem above, since Close does nothing while m_Open is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(32);
    m_Open = true;
    return true;
}

void SdlMixerSpeakers::Close() {
    if (!m_Open) return;
    // Channels stop first, because they and the voices point into the chunks freed below.
    Mix_HaltChannel(-1);
    m_Voices.clear();
    for (auto& [name, chunk] : m_Chunks)
        if (chunk) Mix_FreeChunk(chunk);
    m_Chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_Open = false;
}

Mix_Chunk* SdlMixerSpeakers::Chunk(const std::string& clip) {
    if (auto it = m_Chunks.find(clip); it != m_Chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    // A clip name is data: only plain names are looked up in the audio folder.
    const bool plain = !clip.empty() && clip.find('/') == std::string::npos && clip.find('\\') == std::string::npos && clip != "." && clip != "..";
    auto path = plain ? engine::Resources::Resolve("Audio/" + clip + ".wav") : std::nullopt;
    // Mix_LoadWAV converts to the format of the opened device, so the device must be open by now.
    if (path) chunk = Mix_LoadWAV(path->string().c_str());
    if (!chunk) engine::Debug::LogWarning("SdlMixerSpeakers >>> no sound for the clip \"" + clip + "\"");
    m_Chunks[clip] = chunk;  // a missing clip is looked for once
    return chunk;
}

void SdlMixerSpeakers::Halt(Voice& voice) {
    // The channel may already carry another sound since this one ended.
    if (voice.channel >= 0 && Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == voice.chunk) Mix_HaltChannel(voice.channel);
    voice.channel = -1;
}

int SdlMixerSpeakers::ChannelOf(const ui::AudioSource* source) const {
    // The source pointer is only compared, not dereferenced.
    for (const Voice& voice : m_Voices)
        if (voice.raw == source && voice.channel >= 0 && Mix_Playing(voice.channel) && Mix_GetChunk(voice.channel) == voice.chunk) return voice.channel;
    return -1;
}

void SdlMixerSpeakers::Update() {
    if (!m_Open) return;
    // Runs parallel to m_Voices: entry i tells whether voice i still plays, so both must grow
    // together.
    std::vector<bool> seen(m_Voices.size(), false);
    for (ui::AudioSource* source : engine::Engine::Get().FindObjectsOfType<ui::AudioSource>()) {
        auto it = std::find_if(m_Voices.begin(), m_Voices.end(), [&](const Voice& v) { return v.raw == source && v.source; });
        if (!source->IsPlaying()) continue;
        if (it == m_Voices.end()) {
            m_Voices.push_back({engine::Ref<ui::AudioSource>(source), source, 0, -1, nullptr});
            seen.push_back(false);
            // push_back may have moved the vector's storage, so the iterator is taken anew.
            it = std::prev(m_Voices.end());
        }
        seen[static_cast<std::size_t>(it - m_Voices.begin())] = true;
        Voice& voice = *it;
        // A new voice starts at play count 0, so a source with a count of 1 starts here. The count
        // is stored before the result is known: without a clip or a free channel, the start is not
        // tried again until the count changes.
        if (voice.playCount != source->GetPlayCount()) {
            Halt(voice);
            voice.playCount = source->GetPlayCount();
            voice.chunk = Chunk(source->clip.name);
            if (voice.chunk) voice.channel = Mix_PlayChannel(-1, voice.chunk, source->loop ? -1 : 0);
        }
        if (voice.channel >= 0 && Mix_GetChunk(voice.channel) == voice.chunk) {
            // Set on every frame, so changes reach a sound already playing. Volume 0.5 with a
            // listener volume of 0.5 gives 0.25 of 128, which is 32. A muted source keeps its
            // channel running.
            const float level = source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f) * ui::AudioListener::volume();
            Mix_Volume(voice.channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
        }
    }
    // Sources that stopped, went inactive or were destroyed fall silent.
    for (std::size_t i = 0; i < m_Voices.size(); ++i)
        if (!seen[i]) Halt(m_Voices[i]);
    std::vector<Voice> kept;
    for (std::size_t i = 0; i < m_Voices.size(); ++i)
        if (seen[i]) kept.push_back(std::move(m_Voices[i]));
    m_Voices = std::move(kept);
}

}  // namespace services
