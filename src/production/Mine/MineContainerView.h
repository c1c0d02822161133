#pragma once
// The amount label of a shaft's container.
#include "production/ContainerView.h"

class MineContainerView final : public ContainerView {
public:
    void SetValue(const Utility::Datas::IReadOnlyBigIntegerWrapper& amount) override {
        if (ui::Text* plain = label.Get()) plain->SetText(amount.ToShortValue());
    }
};
