/*
 * Keeps a button's text and sprite in step with the tokens held for its briefcase key, and passes
 * that key and its open count to the action on a tap.
 */
#include "screens/Briefcases/BriefcaseOpenButton.h"

#include "core/CompositeFormat.h"
#include "equipment/FragmentsBriefcaseController.h"

void BriefcaseOpenButton::Init(FragmentsBriefcaseController* store, const std::string& key, OpenAction action, int count) {
    m_Store = engine::Ref<FragmentsBriefcaseController>(store);
    m_Key = key;
    m_Action = std::move(action);
    m_Count = count;
    if (m_Button) {
        m_Button->onClick.RemoveAllListeners();
        engine::Ref<BriefcaseOpenButton> self(this);
        m_Button->onClick.AddListener([self] {
            if (self && self->m_Action) self->m_Action(self->m_Key, self->m_Count);
        });
    }
    // Emptied before the check, so that a null store leaves no subscription to an earlier one.
    m_Subscription = {};
    if (store) {
        engine::Ref<BriefcaseOpenButton> self(this);
        m_Subscription = store->OnChangeFragmentsCount.Subscribe([self](const std::string& changed, int) {
            // The event reports changes for other keys too, and those don't touch this button.
            if (self && changed == self->m_Key) self->Refresh();
        });
    }
    Refresh();
}

void BriefcaseOpenButton::Refresh() {
    const int held = m_Store ? m_Store->GetFragmentsCount(m_Key) : 0;
    if (m_Text) m_Text->SetText(CompositeFormat::Format(m_Format, {std::to_string(m_Cost), std::to_string(held)}));
    // Holding exactly the price is enough: at a cost of 20, 20 tokens give the active sprite and
    // 19 the disabled one.
    if (m_Image) m_Image->sprite = held < m_Cost ? m_DisabledSprite : m_ActiveSprite;
}
