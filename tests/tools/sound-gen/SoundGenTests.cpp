/*
 * Ties the committed audio assets to the generator and to the game's own config loader. One test
 * compares the files with freshly generated output byte for byte; the other checks that the config
 * yields a usable clip for the sound types and that the samples start and end quietly. A change to
 * the generator therefore has to be committed together with its new output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "SoundGen.h"
#include "core/SoundConfig.h"

namespace sound_gen_tests_file {

std::filesystem::path Assets() { return GAME_ASSETS_DIR; }

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes of a WAV file as they are on platforms that translate line ends.
    // A file that can't be opened yields an empty string and shows up as a mismatch in the
    // comparison.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(SoundGen, TheCommittedSoundsAreWhatTheGeneratorMakes) {
    const auto clips = sound_gen::AllClips();
    for (const auto& clip : clips)
        EXPECT_EQ(ReadFile(Assets() / "Audio" / (clip.name + ".wav")), sound_gen::ToWav(clip)) << clip.name << ": rerun sound-gen";
    EXPECT_EQ(ReadFile(Assets() / "Data" / "Audio" / "SoundConfig.json"), sound_gen::SoundConfigJson(clips));
}

TEST(SoundGen, EverySoundOfTheGameHasAShortClipAndTheMusicLoopsQuietly) {
    std::string error;
    auto config = SoundConfig::FromJson(nlohmann::json::parse(ReadFile(Assets() / "Data" / "Audio" / "SoundConfig.json")), "SoundConfig",
                                        &error);
    ASSERT_NE(config, nullptr) << error;
    // The loop starts at 1, so the value 0 is not looked up. Its end is a named enumerator: a
    // sound type added after that one is covered only when this bound moves with it.
    for (int value = 1; value <= static_cast<int>(SoundType::FortuneWheelCompleteSelect); ++value) {
        const auto type = static_cast<SoundType>(value);
        const ui::AudioClip clip = config->GetClipByType(type);
        EXPECT_TRUE(clip.IsValid()) << ToString(type);
        EXPECT_GT(clip.length, 0) << ToString(type);
        if (type != SoundType::Music) {
            EXPECT_LT(clip.length, 1.0f) << ToString(type);
        }
    }
    for (const auto& clip : sound_gen::AllClips()) {
        // This has to be a fatal check, because front() and back() on an empty vector are
        // undefined.
        ASSERT_FALSE(clip.samples.empty()) << clip.name;
        // Both ends near silence: no click where a clip starts, ends or loops.
        EXPECT_LT(std::abs(clip.samples.front()), 2000) << clip.name;
        EXPECT_LT(std::abs(clip.samples.back()), 2000) << clip.name;
    }
}

}  // namespace
