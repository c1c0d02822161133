/*
 * Pairs a button with an image and passes both references through the clone map when the component
 * is cloned.
 */
#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class ButtonWithIcon : public engine::Component {
public:
    ENGINE_CLONEABLE(ButtonWithIcon)
    engine::Ref<ui::Button> Button;
    engine::Ref<ui::Image> Image;

protected:
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(Button);
        map.Remap(Image);
    }
};
