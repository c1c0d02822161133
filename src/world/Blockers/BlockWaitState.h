#pragma once
// The barrier panel of a removal under way: the countdown with its progress bar, the
// rewarded-advertisement skip and the hard-currency price that ends the wait at once. The
// countdown is a tween that lives only while the panel shows; the controller rebuilds it
// from the saved timer.
#include <functional>
#include <string>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Blockers/IBLockState.h"

class BlockWaitState final : public engine::Component, public IBLockState {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
    using PriceSource = std::function<double()>;

    // Seconds of countdown between two refreshes of the labels.
    static constexpr float m_UpdatePeriod = 1.0f;

    engine::Event<> OnAdsSkip;
    engine::Event<> OnHardBuy;
    // (completedBySkip): the wait is over, by a skip (true) or because the countdown ran out.
    engine::Event<bool> OnTimeCompleted;

    // ---- set in the scene ----
    engine::Ref<ui::Button> ads_button;
    engine::Ref<ui::Button> hc_button;
    engine::Ref<ui::Image> ads_button_back;
    engine::Ref<ui::Image> hc_button_back;
    engine::Ref<ui::Image> filler;
    engine::Ref<ui::Text> time_lbl;
    engine::Ref<ui::Text> hc_lbl;
    engine::Ref<engine::GameObject> hc_shadow;
    std::string sprt_good;
    std::string sprt_bad;

    void SetValues(int adsActivations, float timePassed, float totalTime, PriceSource getPrice);
    void Activate();
    void Deactivate() override;
    // After a rewarded advertisement that skipped `skipValue` seconds.
    void AdsSkip(int adsActivationsLeft, float skipValue);
    void KillTween();
    void ResetTween(float passed, float total);
    void ValidatePrice();
    void ValidateButton();

    const BigIntegerWrapper& Price() const { return m_Price; }
    int AdsActivationsLeft() const { return m_AdsActivationsLeft; }
    float PassedTime() const { return m_PassedTime; }
    float TotalTime() const { return m_TotalTime; }
    bool Affordable() const { return m_Affordable; }
    // Wires the buttons, once; also done when the panel starts.
    void Bind();

protected:
    void Start() override { Bind(); }
    void OnDestroy() override { KillTween(); }

private:
    void TweenCallback(float value);
    void SetPrice();
    void ShowTime(float passed);

    BigIntegerWrapper m_Price;
    int m_AdsActivationsLeft = 0;
    float m_PassedTime = 0;
    float m_TotalTime = 0;
    PriceSource m_GetPrice;
    double m_LastPrice = 0;
    float m_LastTime = 0;
    bool m_Affordable = false;
    bool m_Bound = false;
    tween::TweenPtr m_TimeTween;
    tween::TweenPtr m_ButtonDelay;
    engine::Subscription m_HardChanged;
};
