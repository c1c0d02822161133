#pragma once
// The amount label of a container and its currency icon.
#include <string>

#include "core/IReadOnlyBigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ContainerView : public engine::Component {
public:
    engine::Ref<ui::Text> label;
    engine::Ref<ui::Text> m_TMP_label;
    engine::Ref<ui::Image> CurrencyIcon;

    void SetSprite(const std::string& sprite) {
        if (ui::Image* icon = CurrencyIcon.Get()) icon->sprite = sprite;
    }
    // The short notation in each label that is present.
    virtual void SetValue(const Utility::Datas::IReadOnlyBigIntegerWrapper& amount) {
        const std::string text = amount.ToShortValue();
        if (ui::Text* plain = label.Get()) plain->SetText(text);
        if (ui::Text* rich = m_TMP_label.Get()) rich->SetText(text);
    }
};
