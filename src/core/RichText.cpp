/*
 * Writes each colour channel as two hexadecimal digits, high half first.
 */
#include "core/RichText.h"

#include <cmath>

std::string RichText::ToHex(const engine::Color& color, bool withAlpha) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    auto channel = [&](float v) {
        float scaled = std::nearbyint(v * 255.0f);
        // NaN and out-of-range values are settled before the cast, which is undefined for them. A
        // channel of 0.5 becomes 128, written 80.
        int b = std::isnan(scaled) ? 0 : (scaled < 0 ? 0 : (scaled > 255 ? 255 : static_cast<int>(scaled)));
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 15]);
    };
    channel(color.r);
    channel(color.g);
    channel(color.b);
    if (withAlpha) channel(color.a);
    return out;
}
