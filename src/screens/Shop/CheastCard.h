#pragma once
// A chest on the shop page: its picture and name, the buy button with the hard-currency
// price, and, for a chest that can be free, the video button with the views left today; a
// status line counts down to the next free view.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/IChestCard.h"

class CheastCard final : public engine::Component, public IChestCard {
public:
    // ---- set in the scene ----
    CheastConfig m_Config;
    engine::Ref<ui::Image> m_CheastImage;
    engine::Ref<ui::Button> m_BayButton;
    engine::Ref<ui::Button> m_FreeButton;
    // Opens the chest info window for this chest.
    engine::Ref<ui::Button> m_InfoButton;
    engine::Ref<engine::GameObject> m_Line;
    engine::Ref<ui::Text> m_LineTextCount;
    engine::Ref<ui::Text> m_LineTextTime;
    engine::Ref<ui::Text> m_PriceButtonText;

    const CheastConfig& Config() const override { return m_Config; }
    ui::Image* CheastImage() const { return m_CheastImage.Get(); }
    void SetBuyableState(std::function<void()> buy, const ChestAdsSettings& settings) override;
    void SetAdsState(std::function<void()> free, const ChestAdsSettings& settings) override;
    const ChestAdsSettings& AdsSettings() const { return m_AdsSettings; }
    bool IsFreeState() const { return m_Free; }

protected:
    void Start() override;
    void Update() override;

private:
    void Bind(ui::Button* button, std::function<void()> action);
    ChestAdsSettings m_AdsSettings;
    std::function<void()> m_ButtonCallback;
    // Seconds left of the status line's countdown.
    double m_TimeLeft = 0;
    bool m_Free = false;
    bool m_InfoBound = false;
};
