#pragma once
// A popup that asks the player to accept the privacy terms, with the terms of use and the
// privacy policy a tap away in the browser. Accepting runs the callback and hides it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

class PrivacyPopup final : public engine::Component {
public:
    // Builds the hidden popup on a canvas of its own under `parent` (or at the root).
    static PrivacyPopup* Create(engine::GameObject* parent = nullptr);

    void Show(std::function<void()> callback);
    bool IsShown() const;

    // The pages the two links open; settings, set by the scene's builder.
    std::string m_TermsOfUseUrl;
    std::string m_PrivacyPolicyUrl;

    ui::Button* AcceptButton() const { return m_AcceptButton; }
    ui::Button* TermOfUseButton() const { return m_TermOfUseButton; }
    ui::Button* PrivacyPolicyButton() const { return m_PrivacyPolicyButton; }

private:
    void AcceptPrivacy();
    void TermOfUseButtonClick();
    void PrivacyPolicyButtonClick();
    void Open(const std::string& url, const char* what);

    std::function<void()> m_Callback;
    ui::Button* m_AcceptButton = nullptr;
    ui::Button* m_TermOfUseButton = nullptr;
    ui::Button* m_PrivacyPolicyButton = nullptr;
    engine::GameObject* m_Root = nullptr;
    std::vector<std::pair<ui::Text*, std::string>> m_Texts;  // each with its localization key
};

HOLLIN_CLASS(PrivacyPopup, .MonoController());
