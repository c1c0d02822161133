#include "platform/ui/RawImage.h"

#include <cmath>
#include <vector>

namespace ui {

namespace {

// Cuts [from, from + length) at whole numbers: (start in the window 0..1, length 0..1, start in
// its copy 0..1) per piece.
struct Span {
    float at, length, uv;
};

std::vector<Span> Cut(float from, float length) {
    std::vector<Span> out;
    if (!(length > 0) || !std::isfinite(from) || !std::isfinite(length)) return out;
    // A window of thousands of copies is drawn as no more than this many pieces per axis.
    constexpr int kMaxPieces = 64;
    const float to = from + length;
    float at = from;
    while (at < to && static_cast<int>(out.size()) < kMaxPieces) {
        const float cell = std::floor(at);
        const float end = std::min(to, cell + 1);
        if (end <= at) break;
        out.push_back({(at - from) / length, (end - at) / length, at - cell});
        at = end;
    }
    return out;
}

}  // namespace

std::vector<TexturePiece> SplitTextureWindow(const Rect& window) {
    std::vector<TexturePiece> out;
    for (const Span& x : Cut(window.x, window.width))
        for (const Span& y : Cut(window.y, window.height))
            out.push_back({{x.at, y.at, x.length, y.length}, {x.uv, y.uv, x.length * window.width, y.length * window.height}});
    return out;
}

}  // namespace ui
