#pragma once
// One button of the side column: a feature's icon, an optional badge and countdown, and a
// tap that the side-button manager reports with the button's type.
#include <string>

#include "core/IPoolReturner.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SpecialEventButton final : public engine::Component, public IPoolReturner {
public:
    ENGINE_CLONEABLE(SpecialEventButton)
    SpecialEventButton() = default;
    // A copy takes the template's parts and type; its tap and refresh are its own.
    SpecialEventButton(const SpecialEventButton& other)
        : engine::Component(other),
          IPoolReturner(),
          button(other.button),
          icon(other.icon),
          textImage(other.textImage),
          textImageWheel(other.textImageWheel),
          m_Time(other.m_Time),
          notify(other.notify),
          Type(other.Type) {}

    engine::Event<SpecialEventButton*> OnClick;
    // ---- set in the template ----
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Image> textImage;
    engine::Ref<ui::Image> textImageWheel;
    engine::Ref<ui::Text> m_Time;
    engine::Ref<ui::Image> notify;

    std::string Type;

    std::string Icon() const { return icon ? icon->sprite : std::string(); }
    void SetIcon(const std::string& sprite) {
        if (ui::Image* image = icon.Get()) image->sprite = sprite;
    }
    ui::Text* Time() const { return m_Time.Get(); }
    ui::Image* Notify() const { return notify.Get(); }
    ui::Image* TextImage() const { return textImage.Get(); }
    ui::Image* TextImageWheel() const { return textImageWheel.Get(); }
    // Shows or hides the countdown plate and its text together.
    void ChoseBackText(bool isTime);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Refresh();
    tween::TweenPtr recall;
    engine::Subscription m_Tap;
};
