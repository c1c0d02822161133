#pragma once
// A "watch a video" button for screens with a progress bar. It shows one of three looks:
// locked (no video can be had), open (a video can be watched) or ticket (an advertising ticket
// skips the video). It refuses clicks once its progress is practically full, and while locked
// it spins its loading icon and looks again after every turn.
#include <functional>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ADSButtons {

class ADSButtonCheckProgress final : public engine::Component {
public:
    static constexpr float m_MinPercent = 0.99f;
    // Seconds of one turn of the loading icon.
    static constexpr float kTurnSeconds = 1;

    // (this widget) the button was clicked.
    engine::Event<ADSButtonCheckProgress*> OnClick;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> m_LockPart;
    engine::Ref<engine::GameObject> m_OpenPart;
    engine::Ref<engine::GameObject> m_TicketPart;
    engine::Ref<engine::GameObject> m_Loading;
    std::string m_LockedSprite;
    std::string m_OpenSprite;
    engine::Ref<ui::Button> m_AdsButton;
    engine::Ref<ui::Image> m_RealProgress;
    // The rock barrier's watched videos; the barrier controller's when not set.
    std::function<int()> m_BarrierAdsWatched;

    ui::Button* ButtonObj() const { return m_AdsButton.Get(); }
    // Looks at the videos, the no-ads product and the tickets again.
    void ValidateAds();
    // The rock barrier's variant: shown while fewer than `freeUse` videos were watched for the
    // barrier; only a loaded video counts.
    void ValidateAdsBlockController(int freeUse);
    bool IsSpinning() const { return m_Spinning; }

protected:
    void Start() override;
    void OnEnable() override { ValidateAds(); }
    void Update() override;

private:
    void ShowLooks(bool available, bool ticket);
    void StartSpin(std::function<void()> atEnd);

    engine::Ref<ui::Image> m_Background;
    int m_FreeUseAds = 0;
    bool m_Spinning = false;
    float m_Turned = 0;
    std::function<void()> m_AtTurnEnd;
    engine::Subscription m_Click;
};

HOLLIN_CLASS(ADSButtonCheckProgress, .MonoController());

}  // namespace ADSButtons
