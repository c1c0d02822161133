#pragma once
// The game's master volume: every sound source is heard at its own volume times this one.
// A full-screen advertisement sets it to 0 while it plays.
namespace ui {

class AudioListener {
public:
    static float volume() { return s_Volume; }
    static void setVolume(float volume) { s_Volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }

private:
    static inline float s_Volume = 1;
};

}  // namespace ui
