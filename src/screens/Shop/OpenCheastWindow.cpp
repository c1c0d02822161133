#include "screens/Shop/OpenCheastWindow.h"

#include <algorithm>
#include <cmath>

#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/ISoundPlayer.h"
#include "progression/Cards/CardConfig.h"
#include "screens/Cards/CardsWindow.h"
#include "ui/Windows/WindowController.h"

namespace {
ui::Color RarityTint(RarityObject rarity) {
    switch (rarity) {
        case RarityObject::Legendary: return {1.0f, 0.72f, 0.2f, 1};
        case RarityObject::Zedo: return {0.68f, 0.38f, 0.88f, 1};
        case RarityObject::Rare: return {0.3f, 0.56f, 0.88f, 1};
        default: return {0.62f, 0.64f, 0.68f, 1};
    }
}
}  // namespace

float OpenCheastWindow::RevealTime(int i, float openDuration) {
    float t = openDuration + 0.6f - 0.15f * static_cast<float>(i);
    for (int j = 0; j < i; ++j) t += std::pow(0.9f, static_cast<float>(j + 5));
    return t;
}

int OpenCheastWindow::Gained(const CardProgressResult& result) {
    // Every level passed took its whole threshold.
    int gained = result.EndCount() - result.StartCount;
    for (int level = result.StartLevel; level < result.EndLevel(); ++level) gained += result.Desc->Config().GetInfo(level).treshold;
    return gained;
}

void OpenCheastWindow::Order(std::vector<CardProgressResult>& results) {
    std::stable_sort(results.begin(), results.end(), [](const CardProgressResult& a, const CardProgressResult& b) {
        return static_cast<int>(a.Desc->Config().rarity) < static_cast<int>(b.Desc->Config().rarity);
    });
}

void OpenCheastWindow::AtInit() {
    engine::Ref<OpenCheastWindow> self(this);
    if (ui::Button* close = m_CloseButton.Get())
        close->onClick.AddListener([self] {
            if (self && !self->m_LockExit) self->Close();
        });
    for (std::size_t i = 0; i < m_Cards.size(); ++i)
        if (ui::Button* button = m_Cards[i].button.Get())
            button->onClick.AddListener([self, i] {
                if (self) self->ShowCard(i);
            });
}

void OpenCheastWindow::ShowCard(std::size_t index) {
    if (m_LockExit || index >= m_Results.size() || !m_Results[index].Desc) return;
    const CardConfig& card = m_Results[index].Desc->Config();
    WindowController* windows = WindowController::Instance();
    CardsWindow* cards = windows ? windows->GetWindow<CardsWindow>() : nullptr;
    if (!cards) return engine::Debug::LogError("OpenCheastWindow >> no cards window to show card " + std::to_string(card.card_id));
    Close();
    // Also while the cards' HUD button is still locked: these are the player's cards now.
    cards->Show();
    cards->SelectGroupAndScrollToCards(card.Group(), card.card_id);
}

OpenCheastWindow& OpenCheastWindow::Set(const std::string& chestSprite, const CheastConfig& config, std::vector<CardProgressResult> results) {
    m_Config = config;
    Order(results);
    m_Results = std::move(results);
    if (ui::Text* label = title.Get()) label->SetText(TextLocalizer::Localize(config.cheastNameLocalization));
    if (ui::Image* picture = cheast.Get()) {
        picture->sprite = chestSprite.empty() ? config.Icon() : chestSprite;
        picture->GetGameObject()->SetActive(true);
    }
    for (std::size_t i = 0; i < m_Cards.size(); ++i) {
        CardView& view = m_Cards[i];
        engine::GameObject* root = view.root.Get();
        if (!root) continue;
        root->SetActive(false);
        if (i >= m_Results.size()) continue;
        const CardProgressResult& result = m_Results[i];
        const CardConfig& card = result.Desc->Config();
        if (ui::Image* back = view.back.Get()) back->color = RarityTint(card.rarity);
        if (ui::Image* preview = view.preview.Get()) preview->sprite = card.preview;
        if (ui::Text* name = view.name.Get()) name->SetText(TextLocalizer::Localize(card.Card_name()));
        if (ui::Text* plus = view.plusAmount.Get()) plus->SetText("+" + std::to_string(Gained(result)));
        if (engine::GameObject* mark = view.newMark.Get()) mark->SetActive(result.NewCard());
    }
    if (m_Results.size() > m_Cards.size())
        engine::Debug::LogError("OpenCheastWindow >> " + std::to_string(m_Results.size()) + " cards and " + std::to_string(m_Cards.size()) +
                                " places: the rest are given but not shown");
    m_Elapsed = 0;
    m_Revealed = 0;
    m_LockExit = true;
    if (ui::Button* close = m_CloseButton.Get()) close->GetGameObject()->SetActive(false);
    if (auto* sound = Hollin::Beans::Find<services::ISoundPlayer>()) sound->PlaySoudByType(services::SoundType::popup_reward);
    return *this;
}

void OpenCheastWindow::RevealNext() {
    if (static_cast<std::size_t>(m_Revealed) < m_Cards.size())
        if (engine::GameObject* root = m_Cards[static_cast<std::size_t>(m_Revealed)].root.Get()) root->SetActive(true);
    ++m_Revealed;
}

void OpenCheastWindow::Update() {
    if (!m_LockExit) return;
    m_Elapsed += static_cast<float>(engine::Time::UnscaledDeltaTime());
    const int shown = static_cast<int>(std::min(m_Results.size(), m_Cards.size()));
    while (m_Revealed < shown && m_Elapsed >= RevealTime(m_Revealed, kOpenDuration)) RevealNext();
    if (m_Revealed >= shown && m_Elapsed >= RevealTime(shown, kOpenDuration)) {
        m_LockExit = false;
        if (ui::Button* close = m_CloseButton.Get()) close->GetGameObject()->SetActive(true);
        ShowTweenCompleted.Invoke();
    }
}
