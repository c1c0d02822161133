// Writes the game's sound effects and music to assets/Audio and their lengths to the sound
// table: sound-gen <assets folder>. Rerun it after changing a sound and commit the files.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "SoundGen.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound-gen <assets folder>\n");
        return 2;
    }
    const std::filesystem::path assets(argv[1]);
    std::filesystem::create_directories(assets / "Audio");
    const auto clips = sound_gen::AllClips();
    for (const auto& clip : clips) {
        std::ofstream(assets / "Audio" / (clip.name + ".wav"), std::ios::binary) << sound_gen::ToWav(clip);
        std::printf("%s %.3f s\n", clip.name.c_str(), clip.Seconds());
    }
    std::ofstream(assets / "Data" / "Audio" / "SoundConfig.json", std::ios::binary) << sound_gen::SoundConfigJson(clips);
    return 0;
}
