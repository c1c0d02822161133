#pragma once
// Colours by the values of one enumeration (the rarity of managers and worker cards), as the
// designers fill them in. Read-only at run time.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

struct ColoredInt {
    int enum_value = 0;
    ui::Color color;
};

class ColoredEnumsConfig {
public:
    std::vector<ColoredInt> list;

    // The colour of the first entry for `value`; opaque white when none lists it.
    ui::Color GetColor(int value) const;

    // Reads {"list": [{"enum_value": 0, "color": [r, g, b, a]}, ...]} (components 0..1). A
    // broken asset is logged with its file and entry and gives an empty list, so every value
    // reads white.
    static std::shared_ptr<ColoredEnumsConfig> Load(const std::string& path);
    static std::shared_ptr<ColoredEnumsConfig> Parse(const std::string& path, const std::string& text);
};
