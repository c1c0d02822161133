#pragma once
// Dresses the figures of particular super managers: a golem holds its crystal in its own
// colour, the scientist a plasma ball it shoots at the warehouse, the dragon a burning hand
// while its ability runs.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Math.h"
#include "supermanagers/ISuperManagerFigureLooks.h"

class SuperManagerFigureLooks final : public ISuperManagerFigureLooks {
public:
    void Dress(Character& figure, const SuperManager& manager) override;

    // The golem's own colour for an elemental kind; none for other kinds.
    static bool GolemColor(const std::string& kind, engine::Color& color);
};

HOLLIN_CLASS(SuperManagerFigureLooks, .Controller().Implements<ISuperManagerFigureLooks>());
