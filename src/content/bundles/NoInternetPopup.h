#pragma once
// The popup of a missing connection while bundles load. A blocking one stays up until the
// connection is back (a tap while offline leaves it open); a non-blocking one closes on the
// first tap. Either way the callback runs when it closes. It covers the whole screen, so the
// player can only tap it, and it lives on into the game scene.
#include <functional>

#include "content/bundles/IInternetChecker.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace Common::BundlesManagement {

class NoInternetPopup final : public engine::Component {
public:
    // Builds the hidden popup on a canvas of its own under `parent` (or at the root).
    static NoInternetPopup* Create(engine::GameObject* parent = nullptr);

    void Init(AssetBundles::IInternetChecker* internetChecker);
    void Show() { Show(nullptr, true); }
    void Show(std::function<void()> closeCallback, bool isBlockGame);
    void Hide();
    void SetButtonsInteractable(bool status);
    bool IsShown() const;

    ui::Button* ContinueButton() const { return m_ContinueButton; }
    ui::Button* BackgroundButton() const { return m_BackgroundButton; }
    ui::Text* Title() const { return m_Title; }
    ui::Text* Message() const { return m_Message; }

private:
    std::function<void()> m_Callback;
    AssetBundles::IInternetChecker* m_InternetChecker = nullptr;
    bool m_IsBlockGame = false;
    engine::GameObject* m_Root = nullptr;
    ui::Button* m_ContinueButton = nullptr;
    ui::Button* m_BackgroundButton = nullptr;
    ui::Text* m_Title = nullptr;
    ui::Text* m_Message = nullptr;
    ui::Text* m_ButtonText = nullptr;
};

HOLLIN_CLASS(NoInternetPopup, .MonoController().InContext<Hollin::GlobalContext>());

}  // namespace Common::BundlesManagement
