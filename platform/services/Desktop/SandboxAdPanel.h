#pragma once
// The sandbox ad network's video on the screen: a full-screen panel over the game with the
// countdown of the video and a close button, shown while a rewarded video or an interstitial
// plays. It takes every tap meanwhile. Closing before the countdown ends forfeits the reward.
// While the banner unit is shown, a banner strip of the network's adaptive height lies along
// the bottom edge of the screen.
#include "platform/engine/Component.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace services {

class SandboxAdPanel final : public engine::Component {
public:
    // The panel on an object of its own under `parent`, hidden until a video plays.
    static SandboxAdPanel* Create(SandboxAdNetwork* network, engine::GameObject* parent = nullptr);

    ui::Button* CloseButton() const { return m_Close; }
    ui::Text* CountdownText() const { return m_Countdown; }
    ui::Text* TitleText() const { return m_Title; }
    bool IsShown() const;
    bool IsBannerShown() const;
    engine::GameObject* Banner() const { return m_Banner; }

protected:
    void LateUpdate() override;

private:
    SandboxAdNetwork* m_Network = nullptr;
    engine::GameObject* m_Panel = nullptr;
    engine::GameObject* m_Banner = nullptr;
    ui::Button* m_Close = nullptr;
    ui::Text* m_Title = nullptr;
    ui::Text* m_Countdown = nullptr;
    ui::Text* m_Placement = nullptr;
};

}  // namespace services
