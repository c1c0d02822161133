#pragma once
// Draws its object's canvas over the interface, on the overlay layer at its order, whenever
// the object becomes active.
#include "platform/engine/Component.h"

class WindowSortingHandler final : public engine::Component {
public:
    static constexpr const char* kSortingLayer = "UIOverlay";

    void SetSortingOrder(int order);

    int _order = 0;

protected:
    void OnEnable() override;
};
