#pragma once
// The look of the daily bonus's video button: a ticket when the player holds an advertising
// ticket, the video sign when a video is loaded or the no-ads product is owned, else a
// spinning loader while a video loads.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class AdvertisingTicketController;

class ADSButtonDailyBonus final : public engine::Component {
public:
    enum class Look { Ticket, Open, Locked };
    static constexpr float kLoaderTurnPerSecond = 270;

    // ---- set in the scene ----
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<engine::GameObject> m_Loader;
    std::string m_TicketSprite = "ad_ticket";
    std::string m_OpenSprite = "shop_video_icon";

    // The button's taps now run `onClick` only.
    void Init(std::function<void()> onClick, AdvertisingTicketController* advertisingTicketController);
    Look CurrentLook() const;

protected:
    void Update() override;

private:
    void Refresh();

    AdvertisingTicketController* m_Tickets = nullptr;
    std::function<void()> m_OnClick;
};
