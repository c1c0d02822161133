#pragma once
// A section of the shop's page that other features fill with cards under its group object:
// under its heading the cards stand one below the other, and the section is as tall as they
// are.
#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

class ShopWindow;

class ShopCardSection : public engine::Component {
public:
    static constexpr float kHeading = 100;
    static constexpr float kSpacing = 16;

    engine::Ref<ShopWindow> m_ShopWindow;
    engine::Ref<engine::GameObject> m_Content;
    engine::Ref<ui::RectTransform> m_Section;

protected:
    // Stacks the shown cards and sizes the section to them; how many are shown, or -1 when
    // the section is not built.
    int StackCards();
    // The shop is the window in front.
    bool ShopOnTop() const;
};
