#pragma once
// An older switch of the warehouse view: changing the view removes the old one.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "production/LocationKeys.h"

class TradeVisual final : public engine::Component {
public:
    engine::Ref<engine::GameObject> viewTrade;
    ProductionGroup productionGroup = ProductionGroup::Trade;

    void Init() {}
    void ChangeView(int number);
};
