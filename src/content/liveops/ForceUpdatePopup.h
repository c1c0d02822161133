#pragma once
// The start screen's blocking popup of a forced update: it covers everything under it and
// offers one button, which raises OnClick (the controller opens the store page from it).
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace ForceUpdate {

class ForceUpdatePopup final : public engine::Component {
public:
    // Builds the hidden popup on a canvas of its own under `parent`.
    static ForceUpdatePopup* Create(engine::GameObject* parent);

    void Show() { Show(nullptr, false); }
    // Makes the popup visible and calls `closeCallback` at once when there is one.
    // `isBlockGame` changes nothing: the popup always blocks.
    void Show(std::function<void()> closeCallback, bool isBlockGame);
    bool IsShown() const;

    engine::Event<> OnClick;

    ui::Button* DownloadButton() const { return m_DownloadButton; }
    ui::Text* Title() const { return m_Title; }
    ui::Text* Message() const { return m_Message; }

private:
    void OnClickDownloadButton() { OnClick.Invoke(); }

    engine::GameObject* m_Root = nullptr;
    ui::Button* m_DownloadButton = nullptr;
    ui::Text* m_Title = nullptr;
    ui::Text* m_Message = nullptr;
    std::function<void()> m_Callback;
    engine::Subscription m_Binding;
};

}  // namespace ForceUpdate
