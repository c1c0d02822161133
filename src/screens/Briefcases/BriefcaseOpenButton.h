#pragma once
// An open button of a briefcase: its price and the tokens held, on the active sprite when they
// cover the price. It stays clickable without enough tokens; the opening then does nothing.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class FragmentsBriefcaseController;

class BriefcaseOpenButton final : public engine::Component {
public:
    using OpenAction = std::function<void(const std::string& key, int count)>;

    // ---- set in the scene ----
    // {0} the price, {1} the tokens held.
    std::string m_Format = "{0} ({1})";
    int m_Cost = 20;
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ui::Text> m_Text;
    engine::Ref<ui::Image> m_Image;
    std::string m_ActiveSprite, m_DisabledSprite;

    void Init(FragmentsBriefcaseController* store, const std::string& key, OpenAction action, int count);
    void Refresh();
    const std::string& Key() const { return m_Key; }
    int Count() const { return m_Count; }

private:
    engine::Ref<FragmentsBriefcaseController> m_Store;
    std::string m_Key;
    int m_Count = 1;
    OpenAction m_Action;
    engine::Subscription m_Subscription;
};
