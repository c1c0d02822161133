#pragma once
// The sandbox store's confirm sheet over the game, as a phone shows its store's purchase
// sheet: the product, its price text and two buttons. It shows while the store waits for the
// player's answer and takes every tap meanwhile.
#include "platform/engine/Component.h"
#include "platform/services/Desktop/SandboxStore.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace services {

class SandboxStoreSheet final : public engine::Component {
public:
    // The sheet on an object of its own under `parent`, hidden until the store asks.
    static SandboxStoreSheet* Create(SandboxStore* store, engine::GameObject* parent = nullptr);

    ui::Button* ConfirmButton() const { return m_Confirm; }
    ui::Button* CancelButton() const { return m_Cancel; }
    ui::Text* ProductText() const { return m_Product; }
    ui::Text* PriceText() const { return m_Price; }
    bool IsShown() const;

protected:
    void LateUpdate() override;

private:
    void Answer(bool confirm);

    SandboxStore* m_Store = nullptr;
    engine::GameObject* m_Panel = nullptr;
    ui::Button* m_Confirm = nullptr;
    ui::Button* m_Cancel = nullptr;
    ui::Text* m_Product = nullptr;
    ui::Text* m_Price = nullptr;
};

}  // namespace services
