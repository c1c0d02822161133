/*
 * Puts a chest card into one of two states, each with its own button, action and status line.
 * SetBuyableState and SetAdsState both refresh the picture and price through Start, then let Bind
 * show one button and hide the other. In the buyable state Update counts m_TimeLeft down on the
 * status line; the free state sets it to zero, which stops the count. Reaching zero changes only
 * the text: the switch to the other state has to come from the caller.
 */
#include "screens/Shop/CheastCard.h"

#include <cmath>

#include "core/TextLib.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "screens/Shop/CheastInfoWindow.h"
#include "ui/Windows/WindowController.h"

void CheastCard::Start() {
    if (ui::Image* image = m_CheastImage.Get()) image->sprite = m_Config.Icon();
    if (ui::Text* text = m_PriceButtonText.Get()) text->SetText(std::to_string(m_Config.price));
    // Start runs again on every state change; the flag keeps the info button from gaining a second
    // listener.
    if (ui::Button* info = m_InfoButton.Get(); info && !m_InfoBound) {
        m_InfoBound = true;
        engine::Ref<CheastCard> self(this);
        info->onClick.AddListener([self] {
            if (!self) return;
            WindowController* windows = WindowController::Instance();
            CheastInfoWindow* window = windows ? windows->GetWindow<CheastInfoWindow>() : nullptr;
            if (!window) return engine::Debug::LogError("CheastCard >> no chest info window");
            window->SetCheast(self->m_Config);
            window->Show();
        });
    }
}

// Clears the listeners of both buttons first, so repeated state changes do not pile up actions and
// the hidden button keeps none. A null button hides both.
void CheastCard::Bind(ui::Button* shown, std::function<void()> action) {
    m_ButtonCallback = std::move(action);
    for (ui::Button* button : {m_BayButton.Get(), m_FreeButton.Get()}) {
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->GetGameObject()->SetActive(button == shown);
    }
    if (!shown) return;
    engine::Ref<CheastCard> self(this);
    shown->onClick.AddListener([self] {
        if (self && self->m_ButtonCallback) {
            // The action may put the card into its other state and rebind this button.
            auto action = self->m_ButtonCallback;
            action();
        }
    });
}

void CheastCard::SetBuyableState(std::function<void()> buy, const ChestAdsSettings& settings) {
    m_AdsSettings = settings;
    m_Free = false;
    Start();
    Bind(m_BayButton.Get(), std::move(buy));
    const bool counting = settings.m_IsEnable && settings.m_TimeToRestore > 0;
    m_TimeLeft = counting ? settings.m_TimeToRestore : 0;
    if (engine::GameObject* line = m_Line.Get()) line->SetActive(counting);
    if (ui::Text* count = m_LineTextCount.Get()) count->GetGameObject()->SetActive(false);
    if (ui::Text* time = m_LineTextTime.Get()) {
        time->GetGameObject()->SetActive(counting);
        if (counting) time->SetText(TextLib::ToDaysTime(static_cast<float>(m_TimeLeft)));
    }
}

void CheastCard::SetAdsState(std::function<void()> free, const ChestAdsSettings& settings) {
    m_AdsSettings = settings;
    m_Free = true;
    m_TimeLeft = 0;
    Start();
    Bind(m_FreeButton.Get(), std::move(free));
    const bool counted = settings.m_IsEnable && settings.m_CurrentCountView > 0;
    if (engine::GameObject* line = m_Line.Get()) line->SetActive(counted);
    if (ui::Text* time = m_LineTextTime.Get()) time->GetGameObject()->SetActive(false);
    if (ui::Text* count = m_LineTextCount.Get()) {
        count->GetGameObject()->SetActive(counted);
        count->SetText(std::to_string(settings.m_CurrentCountView) + "/" + std::to_string(settings.m_MaxCountView));
    }
}

void CheastCard::Update() {
    if (m_TimeLeft <= 0) return;
    const double before = std::ceil(m_TimeLeft);
    m_TimeLeft = std::max(0.0, m_TimeLeft - engine::Time::DeltaTime());
    // The text is rewritten only when the rounded-up second changes: 10.3 to 10.1 stays at 11 and
    // writes nothing, 10.1 to 9.9 goes from 11 to 10 and does.
    if (std::ceil(m_TimeLeft) != before)
        if (ui::Text* time = m_LineTextTime.Get()) time->SetText(TextLib::ToDaysTime(static_cast<float>(std::ceil(m_TimeLeft))));
}
