/*
 * Shows the store's open question and passes the player's tap back to it. LateUpdate polls the
 * store and shows or hides the panel to match, while the two buttons lead through Answer to the
 * store's AnswerQuestion. The sheet does not own the store, so it compares its pointer with the
 * active store before each use.
 */
#include "platform/services/Desktop/SandboxStoreSheet.h"

#include "platform/services/Desktop/SandboxPanelParts.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace services {

namespace {

using sandbox_panel::Box;
using sandbox_panel::Rect;

ui::Text* Label(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, std::string text) {
    auto* label = Rect(name, parent, size, pos)->GetGameObject()->AddComponent<ui::Text>();
    label->fontSize = fontSize;
    label->alignment = ui::TextAlignment::Center;
    // Lets a tap on the caption reach the button image behind it.
    label->raycastTarget = false;
    label->SetText(std::move(text));
    return label;
}

ui::Button* SheetButton(const char* name, engine::GameObject* parent, ui::Vector2 pos, const char* sprite, const char* text) {
    auto* image = Box(name, parent, {380, 130}, pos, {1, 1, 1, 1}, sprite);
    auto* button = image->GetGameObject()->AddComponent<ui::Button>();
    // The button uses its own background image as its target graphic.
    button->targetGraphic = image;
    Label("Text", image->GetGameObject(), {360, 120}, {}, 48, text);
    return button;
}

}  // namespace

SandboxStoreSheet* SandboxStoreSheet::Create(SandboxStore* store, engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("SandboxStoreSheet", parent);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 2000;  // over every window of the game
    canvas->FitToScreen();
    auto* sheet = root->AddComponent<SandboxStoreSheet>();
    sheet->m_Store = store;
    sheet->m_Panel = engine::GameObject::Create("Content", root);
    sheet->m_Panel->AddComponent<ui::RectTransform>()->SetSizeDelta({1080, 1920});
    // The shade takes every tap, so nothing under the sheet can be reached.
    Box("Shade", sheet->m_Panel, {1080, 1920}, {}, {0, 0, 0, 0.75f});
    auto* plate = Box("Plate", sheet->m_Panel, {1000, 620}, {0, -560}, {0.95f, 0.95f, 0.97f, 1});
    Label("Title", plate->GetGameObject(), {940, 80}, {0, 230}, 44, "Sandbox store: confirm your purchase")->color = {0.2f, 0.2f, 0.25f, 1};
    sheet->m_Product = Label("Product", plate->GetGameObject(), {940, 70}, {0, 130}, 36, "");
    sheet->m_Product->color = {0.25f, 0.25f, 0.3f, 1};
    sheet->m_Price = Label("Price", plate->GetGameObject(), {940, 90}, {0, 30}, 64, "");
    sheet->m_Price->color = {0.1f, 0.1f, 0.15f, 1};
    // The centres lie 440 apart and each button is 380 wide, which leaves a gap of 60 between
    // them.
    sheet->m_Cancel = SheetButton("CancelButton", plate->GetGameObject(), {-220, -180}, "button_grey", "Cancel");
    sheet->m_Confirm = SheetButton("ConfirmButton", plate->GetGameObject(), {220, -180}, "button_green", "Buy");
    sheet->m_Cancel->onClick.AddListener([sheet] { sheet->Answer(false); });
    sheet->m_Confirm->onClick.AddListener([sheet] { sheet->Answer(true); });
    // Only the content is hidden; the root stays active so that LateUpdate can go on polling.
    sheet->m_Panel->SetActive(false);
    return sheet;
}

bool SandboxStoreSheet::IsShown() const { return m_Panel && m_Panel->ActiveInHierarchy(); }

void SandboxStoreSheet::Answer(bool confirm) {
    // The store's destructor clears the active pointer, so the comparison keeps a tap from
    // reaching a store that is gone. It also ignores a store that a newer one has replaced.
    if (m_Store && m_Store == SandboxStore::Active()) m_Store->AnswerQuestion(confirm);
    // Closes the sheet within the tap itself, even when there was no store to answer.
    m_Panel->SetActive(false);
}

void SandboxStoreSheet::LateUpdate() {
    // The order matters: the pointer is compared with the active store before OpenQuestion reads
    // through it.
    const bool asking = m_Store && m_Store == SandboxStore::Active() && m_Store->OpenQuestion();
    if (asking) {
        m_Product->SetText(m_Store->OpenQuestion()->productId);
        m_Price->SetText(m_Store->OpenQuestion()->priceText);
    }
    // The texts are set before this, so the sheet does not appear with those of the previous
    // purchase.
    if (asking != m_Panel->ActiveInHierarchy()) m_Panel->SetActive(asking);
}

}  // namespace services
