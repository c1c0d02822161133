/*
 * Keeps one button's look in step with whether its reward can be had. Enabling the object runs
 * ValidateAds, which works out readiness, lets ShowLooks set the parts, and starts a loader turn
 * through Spin when not ready. The end of that turn runs the same validation again, so a locked
 * button polls once per turn until it opens. ValidateAdsBlockController is a second entry with its
 * own readiness rule, and both entries share rotate_tween, which is stopped before a new turn
 * starts.
 */
#include "screens/Views/ADSButton.h"

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/services/IRewardedAds.h"
#include "platform/tween/Tweener.h"
#include "world/Blockers/BlockController.h"

// The running tween, the OnClick listeners and the ticket lookup stay with the source, so a copy
// starts its own.
ADSButton::ADSButton(const ADSButton& other)
    : engine::Component(other),
      lock_part(other.lock_part),
      open_part(other.open_part),
      m_TicketPart(other.m_TicketPart),
      loading(other.loading),
      locked_sprite(other.locked_sprite),
      open_sprite(other.open_sprite),
      btn(other.btn),
      freeUseAds(other.freeUseAds),
      background(other.background) {}

// The copied references still name the source's parts until they are remapped here; a new scene
// reference needs a line in both places.
void ADSButton::OnCloned(const engine::CloneMap& map) {
    map.Remap(lock_part);
    map.Remap(open_part);
    map.Remap(m_TicketPart);
    map.Remap(loading);
    map.Remap(btn);
    map.Remap(background);
}

void ADSButton::Start() {
    if (ui::Button* button = btn.Get()) {
        engine::Ref<ADSButton> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnClick.Invoke(self.Get());
        });
    }
}

// A null result is remembered too, so later validations do not search again.
AdvertisingTicketController* ADSButton::Tickets() {
    if (!m_TicketLookedUp) {
        m_TicketLookedUp = true;
        m_TicketController = Hollin::Beans::Find<AdvertisingTicketController>();
    }
    return m_TicketController;
}

void ADSButton::ShowLooks(bool ready, bool ticket) {
    if (lock_part) lock_part->SetActive(!ready);
    // With a ticket both the lock and open parts are hidden, as the ticket part stands in for
    // them.
    if (open_part) open_part->SetActive(ready && !ticket);
    if (ui::Button* button = btn.Get()) button->interactable = ready;
    if (!background) background = GetGameObject()->GetComponent<ui::Image>();
    if (ui::Image* back = background.Get()) back->sprite = ready ? open_sprite : locked_sprite;
}

bool ADSButton::RewardReady() {
    if (AdsController::Instance()) return AdsController::IsRewardReady();
    const auto* ads = Hollin::Beans::Find<services::IRewardedAds>();
    return ads && ads->IsRewardedReady({});
}

void ADSButton::ValidateAds() {
    const NoAdsController* noAds = NoAdsController::Instance();
    const bool ready = RewardReady() || (noAds && !noAds->WasNotBoughtNoAds());
    StopSpin();
    const AdvertisingTicketController* tickets = Tickets();
    // A ticket counts only when there is a part to show it; otherwise ready with a ticket would
    // hide the open part and show nothing instead.
    bool ticket = tickets && tickets->IsTicketAvailable();
    if (m_TicketPart) m_TicketPart->SetActive(ticket && ready);
    else ticket = false;
    ShowLooks(ready, ticket);
    if (!ready) Spin(false);
}

void ADSButton::ValidateAdsBlockController(int freeUse) {
    int watched = 0;
    if (const auto* barrier = BlockController::Instance(); barrier && barrier->LocalData()) watched = barrier->LocalData()->ads_watched;
    // With a limit of 3 the button shows at 2 watched and hides at 3. Activation can run OnEnable
    // and so start a turn of the other variant, which is why StopSpin comes after it.
    GetGameObject()->SetActive(watched < freeUse);
    const bool ready = RewardReady();
    StopSpin();
    ShowLooks(ready, false);
    if (!ready) Spin(true);
}

void ADSButton::StopSpin() {
    if (rotate_tween) rotate_tween->Kill();
    rotate_tween.reset();
}

tween::TweenPtr ADSButton::TurnOnce(ui::Image* loader, engine::Component* owner, std::function<void()> turned) {
    engine::Ref<engine::GameObject> target(loader ? loader->GetGameObject() : nullptr);
    engine::Ref<engine::Component> alive(owner);
    // Without a loader the tween still runs and calls `turned`, so the polling does not depend on
    // the image.
    const float start = target ? target->localRotation : 0.0f;
    // From a start of 30 the angle ends at -330, the same orientation, so successive turns join
    // without a jump.
    return tween::Tween::Float(0, -360, kTurnSeconds,
                               [target, start](float angle) {
                                   if (target) target->localRotation = start + angle;
                               })
        ->SetEase(tween::Ease::Linear)
        ->SetTarget(owner)
        ->OnComplete([alive, turned = std::move(turned)] {
            if (alive && turned) turned();
        });
}

void ADSButton::Spin(bool blockVariant) {
    engine::Ref<ADSButton> self(this);
    rotate_tween = TurnOnce(loading.Get(), this, [self, blockVariant] {
        // The finished turn is dropped first, so the validation's StopSpin has nothing to kill.
        // `self` needs no check because TurnOnce tests its owner before calling.
        self->rotate_tween.reset();
        if (blockVariant) self->ValidateAdsBlockController(self->freeUseAds);
        else self->ValidateAds();
    });
}
