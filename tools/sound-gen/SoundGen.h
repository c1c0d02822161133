#pragma once
// The game's sound effects and its music, synthesised from a few notes each: the same input
// always gives the same bytes, so the committed WAV files can be checked against it.
#include <cstdint>
#include <string>
#include <vector>

namespace sound_gen {

constexpr int kSampleRate = 22050;

struct Clip {
    std::string name;            // the file name without ".wav", as the sound table names it
    std::vector<std::int16_t> samples;  // mono
    float Seconds() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

// Every clip of the sound table, in its order; "Music" loops without a click.
std::vector<Clip> AllClips();
// A 16-bit mono PCM WAV file.
std::string ToWav(const Clip& clip);
// The sound table asset with every clip's length.
std::string SoundConfigJson(const std::vector<Clip>& clips);

}  // namespace sound_gen
