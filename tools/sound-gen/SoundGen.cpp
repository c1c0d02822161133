/*
 * Turns short note lists into 16-bit samples, then packs finished clips as WAV bytes and a JSON
 * table. For each recipe Render walks the notes, takes raw waves from Sample, shapes them with
 * Envelope and hands doubles to ToPcm; Music sums two such renders before that rounding. No state
 * outlives a call: the noise generator starts afresh in every Render, so changing one recipe
 * leaves the samples of the others alone.
 */
#include "SoundGen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sound_gen {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Square, Triangle, Noise };

struct Note {
    double frequency;  // Hz at the start; 0 is a rest
    double seconds;
    double endFrequency = 0;  // a slide to it when set
};

struct Recipe {
    const char* name;
    Wave wave;
    std::vector<Note> notes;
    double volume = 0.5;
};

// The noise source is a fixed linear congruential generator, not the library's random engine,
// so every platform makes the same bytes.
struct Noise {
    std::uint32_t state = 12345;
    // The state wraps modulo 2^32 as part of the sequence. The low 8 bits are dropped and the
    // upper 24 scaled, so results lie in [-1, 1).
    double Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    }
};

// Phase counts cycles, not radians, and only its fraction matters. The triangle climbs from -1 at
// 0 to 1 at 0.5 and falls back; noise ignores the phase and advances the caller's generator.
double Sample(Wave wave, double phase, Noise& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        case Wave::Square: return phase - std::floor(phase) < 0.5 ? 0.6 : -0.6;
        case Wave::Triangle: {
            const double p = phase - std::floor(phase);
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        }
        case Wave::Noise: return noise.Next();
    }
    return 0;
}

// A short attack and a release to silence, so no note clicks at its ends.
double Envelope(std::size_t i, std::size_t count) {
    // The + 1 keeps the divisor above zero for notes under ten samples. A note of 551 samples gets
    // an attack of 56; from 1090 samples on the cap of 110 holds.
    const double attack = std::min<std::size_t>(count / 10 + 1, kSampleRate / 200);
    const double t = static_cast<double>(i);
    const double up = std::min(1.0, t / attack);
    const double down = 1.0 - t / static_cast<double>(count);
    return up * down * down;
}

// Appends to out without clearing it, so a new clip needs an empty vector. A rest still pushes its
// zeros, which keeps the timing.
void Render(const Recipe& recipe, std::vector<double>& out) {
    Noise noise;
    for (const Note& note : recipe.notes) {
        const auto count = static_cast<std::size_t>(note.seconds * kSampleRate);
        double phase = 0;
        double lowPass = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(count);
            const double frequency = note.endFrequency > 0 ? note.frequency + (note.endFrequency - note.frequency) * t : note.frequency;
            double value = 0;
            if (note.frequency > 0) {
                value = Sample(recipe.wave, phase, noise);
                // Noise is swept through a simple low-pass whose corner follows the frequency.
                if (recipe.wave == Wave::Noise) {
                    // 800 Hz gives a k of about 0.23; from about 3509 Hz up k is capped at 1 and
                    // the noise passes unfiltered. A larger k would overshoot the input.
                    const double k = std::min(1.0, frequency / kSampleRate * 2 * kPi);
                    lowPass += k * (value - lowPass);
                    value = lowPass * 2;
                }
            }
            // Adding up the steps keeps the wave continuous through a slide; frequency times
            // elapsed time would run past the intended pitch.
            phase += frequency / kSampleRate;
            out.push_back(value * Envelope(i, count) * recipe.volume);
        }
    }
}

std::vector<std::int16_t> ToPcm(const std::vector<double>& values) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(values.size());
    // The clamp must come before the cast, since the doubled noise can pass 1. Scaling by 32000
    // keeps full level inside the 16-bit limit of 32767.
    for (double v : values) pcm.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000)));
    return pcm;
}

// Note frequencies of the octave from C5.
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, F5 = 698.46, G5 = 783.99, A5 = 880.0, B5 = 987.77, C6 = 1046.5;

// The optional third number of a note is the frequency it slides to. The order here is the order
// of the clips and of the JSON entries.
std::vector<Recipe> Effects() {
    return {
        {"activate_manager", Wave::Square, {{C5, 0.08}, {E5, 0.08}, {G5, 0.16}}, 0.35},
        {"button_click", Wave::Sine, {{1400, 0.05, 900}}, 0.5},
        {"mine_upgrade_success", Wave::Triangle, {{G5, 0.07}, {C6, 0.18}}, 0.55},
        {"popup_reward", Wave::Triangle, {{E5, 0.08}, {G5, 0.08}, {C6, 0.2}}, 0.55},
        {"daily_collection", Wave::Square, {{G5, 0.06}, {A5, 0.06}, {B5, 0.06}, {C6, 0.2}}, 0.3},
        {"window_whoosh", Wave::Noise, {{800, 0.22, 5000}}, 0.5},
        {"window_whoosh_close", Wave::Noise, {{5000, 0.2, 700}}, 0.5},
        {"shop_purchase", Wave::Sine, {{B5, 0.07}, {E5 * 2, 0.22}}, 0.5},
        {"researchlab_open", Wave::Sine, {{300, 0.35, 900}}, 0.5},
        {"stats_counting", Wave::Square, {{A5 * 2, 0.03}}, 0.25},
        {"movie_theater_buzz", Wave::Square, {{110, 0.4, 100}}, 0.3},
        {"hlopushka_reward", Wave::Noise, {{9000, 0.12, 1500}}, 0.7},
        {"chest_open", Wave::Triangle, {{200, 0.1, 400}, {E5, 0.1}, {A5, 0.22}}, 0.55},
        {"expedition_open", Wave::Triangle, {{D5, 0.1}, {A5, 0.25}}, 0.5},
        {"super_boost_purchase", Wave::Square, {{C5, 0.05, C6}, {C6, 0.2}}, 0.3},
        {"newmine_unlock", Wave::Triangle, {{C5, 0.1}, {E5, 0.1}, {G5, 0.1}, {C6, 0.3}}, 0.55},
        {"coins_collect", Wave::Sine, {{B5, 0.05}, {E5 * 2, 0.14}}, 0.45},
        {"hire_manager", Wave::Triangle, {{G5, 0.08}, {E5, 0.08}, {C6, 0.22}}, 0.5},
        {"RollWheel", Wave::Square, {{220, 0.5, 440}}, 0.25},
        {"StopRoll", Wave::Triangle, {{440, 0.25, 220}}, 0.5},
        {"FortuneWheelTick", Wave::Sine, {{2000, 0.025}}, 0.4},
        {"FortuneWheelCompleteSelect", Wave::Triangle, {{C5, 0.1}, {G5, 0.1}, {C6, 0.35}}, 0.55},
    };
}

// Eight bars of a calm tune over a bass line; every note ends in silence, so the loop joins.
Clip Music() {
    const double beat = 0.3;
    const double melody[] = {E5, G5, A5, G5, E5, D5, C5, D5, E5, G5, C6, B5, A5, G5, E5, G5,
                             F5, A5, C6, A5, G5, E5, D5, E5, C5, E5, G5, E5, D5, C5, D5, C5};
    const double bass[] = {C5 / 4, C5 / 4, A5 / 8, A5 / 8, F5 / 4, F5 / 4, G5 / 4, G5 / 4};
    Recipe lead{"Music", Wave::Triangle, {}, 0.22};
    for (double f : melody) lead.notes.push_back({f, beat});
    Recipe low{"Music", Wave::Sine, {}, 0.3};
    for (double f : bass) low.notes.push_back({f, beat * 4});
    std::vector<double> a, b;
    Render(lead, a);
    Render(low, b);
    // 32 notes of 6615 samples and 8 of 26460 both make 211680, or 9.6 s. The resize pads the
    // shorter layer with silence if the tables stop matching, so the sum stays in range.
    const std::size_t count = std::max(a.size(), b.size());
    a.resize(count);
    b.resize(count);
    for (std::size_t i = 0; i < count; ++i) a[i] += b[i];
    return {"Music", ToPcm(a)};
}

// Low byte first whatever the machine's own order: 22050 in four bytes is 22 56 00 00 in hex. More
// than 4 bytes would shift a 32-bit value too far, which is undefined.
void PutLE(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::vector<Clip> AllClips() {
    std::vector<Clip> clips;
    for (const Recipe& recipe : Effects()) {
        std::vector<double> values;
        Render(recipe, values);
        clips.push_back({recipe.name, ToPcm(values)});
    }
    clips.push_back(Music());
    return clips;
}

std::string ToWav(const Clip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    std::string out = "RIFF";
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);  // PCM
    PutLE(out, 1, 2);  // mono
    PutLE(out, kSampleRate, 4);
    PutLE(out, kSampleRate * 2, 4);
    PutLE(out, 2, 2);
    PutLE(out, 16, 2);
    out += "data";
    PutLE(out, dataBytes, 4);
    for (std::int16_t s : clip.samples) PutLE(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

// Names go in without escaping, so they must hold no quotes or backslashes. An empty list still
// gives a valid, empty array.
std::string SoundConfigJson(const std::vector<Clip>& clips) {
    std::string out = "{\n  \"typedSounds\": [\n";
    for (std::size_t i = 0; i < clips.size(); ++i) {
        char length[32];
        std::snprintf(length, sizeof length, "%.3f", clips[i].Seconds());
        out += "    {\"soundType\": \"" + clips[i].name + "\", \"audioClip\": \"" + clips[i].name + "\", \"length\": " + length + "}";
        out += i + 1 < clips.size() ? ",\n" : "\n";
    }
    out += "  ]\n}\n";
    return out;
}

}  // namespace sound_gen
