#pragma once
// The window build's sound player over SDL2_mixer: plays what the scene's audio sources play.
// Once a frame it looks at every audio source: a source that started (again) gets a mixer
// channel with its clip from "<assets>/Audio/<clip>.wav", a muted one is turned down to
// silence on its channel, a stopped or vanished one is halted. Without an audio device it
// stays silent and says so once in the log.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/ui/AudioSource.h"

struct Mix_Chunk;

namespace services {

class SdlMixerSpeakers {
public:
    SdlMixerSpeakers() = default;
    ~SdlMixerSpeakers();
    SdlMixerSpeakers(const SdlMixerSpeakers&) = delete;
    SdlMixerSpeakers& operator=(const SdlMixerSpeakers&) = delete;

    // False (logged) when there is no audio device; Update then does nothing.
    bool Open();
    void Close();
    bool IsOpen() const { return m_Open; }
    void Update();
    // The mixer channel sounding for the source now, or -1.
    int ChannelOf(const ui::AudioSource* source) const;

private:
    struct Voice {
        engine::Ref<ui::AudioSource> source;
        const ui::AudioSource* raw = nullptr;
        int playCount = 0;
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* Chunk(const std::string& clip);
    void Halt(Voice& voice);

    bool m_Open = false;
    std::map<std::string, Mix_Chunk*> m_Chunks;
    std::vector<Voice> m_Voices;
};

}  // namespace services
