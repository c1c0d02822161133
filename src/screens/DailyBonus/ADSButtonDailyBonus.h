#pragma once
// The look of the daily bonus's video button: a ticket when the player holds an advertising
// ticket, the video sign when a video is loaded or the no-ads product is owned, else the lock
// with a turning loader that looks again after every turn.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class AdvertisingTicketController;

class ADSButtonDailyBonus final : public engine::Component {
public:
    enum class Look { Ticket, Open, Locked };

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> m_LockPart;
    engine::Ref<engine::GameObject> m_OpenPart;
    engine::Ref<engine::GameObject> m_TicketPart;
    engine::Ref<ui::Image> m_Loading;
    // The button's own image when not set.
    engine::Ref<ui::Image> m_Background;
    std::string m_LockedSprite;
    std::string m_OpenSprite;
    engine::Ref<ui::Button> m_ADButton;

    ui::Button* ButtonObj() const { return m_ADButton.Get(); }
    // The button's taps now run `onClick` only.
    void Init(std::function<void()> onClick, AdvertisingTicketController* ticketController);
    void ValidateAds();
    Look CurrentLook() const;
    bool IsSpinning() const { return m_RotateTween && m_RotateTween->IsActive(); }

protected:
    void OnEnable() override { ValidateAds(); }
    void OnDestroy() override { StopSpin(); }

private:
    void StopSpin();

    tween::TweenPtr m_RotateTween;
    AdvertisingTicketController* m_TicketController = nullptr;
    std::function<void()> m_OnClick;
};
