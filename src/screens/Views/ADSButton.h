#pragma once
// A "watch a video" button with three looks: locked while no video can be had (its loader
// turns and it looks again after every turn), open when a video is loaded or the no-ads
// product is owned, and ticket when an advertising ticket skips the video.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

class AdvertisingTicketController;

class ADSButton final : public engine::Component {
public:
    ENGINE_CLONEABLE(ADSButton)
    ADSButton() = default;
    ADSButton(const ADSButton& other);

    // Seconds of one turn of the loader; a locked button looks again after each.
    static constexpr float kTurnSeconds = 1;

    engine::Event<ADSButton*> OnClick;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> lock_part;
    engine::Ref<engine::GameObject> open_part;
    // Optional: without it a ticket is not shown.
    engine::Ref<engine::GameObject> m_TicketPart;
    engine::Ref<ui::Image> loading;
    std::string locked_sprite;
    std::string open_sprite;
    engine::Ref<ui::Button> btn;
    int freeUseAds = 3;
    // The button's own image when not set.
    engine::Ref<ui::Image> background;

    ui::Button* ButtonObj() const { return btn.Get(); }
    void ValidateAds();
    // The rock barrier's variant: shown while fewer than `freeUse` videos were watched for the
    // barrier; only a loaded video opens it.
    void ValidateAdsBlockController(int freeUse);
    bool IsSpinning() const { return rotate_tween && rotate_tween->IsActive(); }
    // A rewarded video can be shown now: the ad controller's answer, or in a scene without it
    // the rewarded-ad service's.
    static bool RewardReady();
    // One turn of `loader` from where it stands, bound to `owner`; `turned` after it, unless
    // the owner has gone.
    static tween::TweenPtr TurnOnce(ui::Image* loader, engine::Component* owner, std::function<void()> turned);

protected:
    void Start() override;
    void OnEnable() override { ValidateAds(); }
    void OnDestroy() override { StopSpin(); }
    void OnCloned(const engine::CloneMap& map) override;

private:
    void ShowLooks(bool ready, bool ticket);
    void StopSpin();
    void Spin(bool blockVariant);
    AdvertisingTicketController* Tickets();

    tween::TweenPtr rotate_tween;
    AdvertisingTicketController* m_TicketController = nullptr;
    bool m_TicketLookedUp = false;
};
