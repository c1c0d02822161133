#pragma once
// Sprites shipped with the game: "<name>" is the image "Sprites/<name>.png" of the assets.
#include <string>

class BuiltInSprites {
public:
    static bool Exists(const std::string& name);
};
