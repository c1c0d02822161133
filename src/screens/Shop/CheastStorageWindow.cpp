/*
 * Lists the stored kinds of chest in a fixed set of rows and opens one on a tap. Rebuild fills the
 * rows from the top with what the shop reports, and OpenCheast has the shop open the chest, passes
 * the results to the opening window and rebuilds the list.
 */
#include "screens/Shop/CheastStorageWindow.h"

#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "screens/Common/WindowClose.h"
#include "screens/Shop/OpenCheastWindow.h"
#include "shop/ShopController.h"

void CheastStorageWindow::AtInit() {
    engine::Ref<CheastStorageWindow> self(this);
    WindowClose::OnTap(m_CloseButton, this);
    for (std::size_t i = 0; i < m_Rows.size(); ++i)
        if (ui::Button* button = m_Rows[i].button.Get())
            button->onClick.AddListener([self, i] {
                if (self && i < self->m_Rows.size()) self->OpenCheast(self->m_Rows[i].id);
            });
}

void CheastStorageWindow::AtShow() {
    GetGameObject()->SetActive(true);
    Rebuild();
}

void CheastStorageWindow::Rebuild() {
    ShopController* shop = ShopController::Instance();
    std::size_t row = 0;
    if (shop)
        for (const auto& description : shop->CheastDescriptions()) {
            // An empty kind takes no row: counts of 0, 2 and 1 put the second and third kinds into
            // rows 0 and 1. Kinds beyond the last row are left out.
            if (description.Count <= 0 || row >= m_Rows.size()) continue;
            StoredCheast& view = m_Rows[row++];
            view.id = description.Config->id;
            if (ui::Image* icon = view.icon.Get()) icon->sprite = description.Config->Icon();
            if (ui::Text* name = view.name.Get()) name->SetText(TextLocalizer::Localize(description.Config->cheastNameLocalization));
            if (engine::GameObject* badge = view.notify.Get()) badge->SetActive(description.Count > 1);
            if (ui::Text* count = view.count.Get()) count->SetText(std::to_string(description.Count));
            if (engine::GameObject* root = view.root.Get()) root->SetActive(true);
        }
    for (std::size_t i = row; i < m_Rows.size(); ++i) {
        // -1 marks an unused row, and OpenCheast turns negative ids away.
        m_Rows[i].id = -1;
        if (engine::GameObject* root = m_Rows[i].root.Get()) root->SetActive(false);
    }
    if (engine::GameObject* empty = m_Empty.Get()) empty->SetActive(row == 0);
}

void CheastStorageWindow::OpenCheast(int id) {
    bool shown = false;
    for (const StoredCheast& row : m_Rows)
        if (row.id == id && id >= 0 && row.root && row.root->ActiveSelf()) shown = true;
    ShopController* shop = ShopController::Instance();
    if (!shown || !shop) return;
    const CheastConfig* chest = shop->FindCheast(id);
    auto results = shop->OpenStoredCheast(id);
    if (results && chest)
        if (OpenCheastWindow* window = m_OpenWindow.Get()) {
            window->Set(chest->Icon(), *chest, std::move(*results));
            window->Show(true, false);
        }
    // Runs even if the shop gave no results, so the rows again match its stock.
    Rebuild();
}
