// png-stat: how much of a picture is more than its background. Prints the size and the share
// of pixels that differ from the most common colour; with --min SHARE exits 1 when the share
// is below it (a screenshot of an empty screen, say).
//
//   png-stat shot.png --min 0.25
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: png-stat FILE [--min SHARE]\n");
        return 2;
    }
    double min = -1;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--min") == 0) min = std::atof(argv[i + 1]);
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "png-stat: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 2;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return 2;
    std::unordered_map<std::uint32_t, long> counts;
    const long total = static_cast<long>(rgba->w) * rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) ++counts[row[x]];
    }
    long most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) most = count;
    const double share = total ? static_cast<double>(total - most) / static_cast<double>(total) : 0;
    std::printf("size=%dx%d non_background=%.3f colours=%zu\n", rgba->w, rgba->h, share, counts.size());
    SDL_FreeSurface(rgba);
    if (min >= 0 && share < min) {
        std::fprintf(stderr, "png-stat: only %.3f of the picture differs from its background (at least %.3f wanted)\n", share, min);
        return 1;
    }
    return 0;
}
