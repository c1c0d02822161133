#pragma once
// A line with the effects on its parameters, as the lines report them.
#include <utility>
#include <vector>

#include "production/Effects/EffectsGroup.h"
#include "production/LocationKeys.h"

struct EffectAtLine {
    EffectAtLine(LineKey line, std::vector<std::pair<ProdParamType, EffectsGroup>> effects_)
        : lineKey(line), effects(std::move(effects_)) {}

    LineKey lineKey;
    std::vector<std::pair<ProdParamType, EffectsGroup>> effects;
};
