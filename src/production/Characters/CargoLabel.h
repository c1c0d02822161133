#pragma once
// The amount a trader's cart carries, with the currency icon.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class CargoLabel final : public engine::Component {
public:
    ENGINE_CLONEABLE(CargoLabel)

    engine::Ref<ui::Image> _currencyImage;
    // Either text may be absent.
    engine::Ref<ui::Text> _label;
    engine::Ref<ui::Text> m_Label;

    // Writes the short notation of the amount into each text present.
    void SetAmount(const Utility::Datas::BigIntegerWrapper& amount);
    void SetIcon(const std::string& sprite);

protected:
    void OnCloned(const engine::CloneMap& map) override;
};
