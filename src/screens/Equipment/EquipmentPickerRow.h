#pragma once
// One row of the equipment pickers: a picture, a name, a note (who wears it, what it wears)
// and the button that chooses it; and what both pickers share around their rows.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class EquipmentSuperManagersController;

struct EquipmentPickerRow {
    engine::Ref<engine::GameObject> m_Root;
    engine::Ref<ui::Image> m_Back, m_Icon;
    engine::Ref<ui::Text> m_Name, m_Note;
    engine::Ref<ui::Button> m_Button;
};

// A picker lists its rows from the top; a choice runs, then m_AfterChoice, then the picker
// closes.
class EquipmentPickerWindow : public Window {
public:
    // ---- set in the scene ----
    std::vector<EquipmentPickerRow> m_Rows;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_Nothing;
    // Runs after a choice (the managers' window and the profile refresh).
    std::function<void()> m_AfterChoice;

    virtual void SetSetting(int index, EquipmentSuperManagersController* controller) = 0;
    void UpdateWindow() { SetSetting(m_Index, m_Controller); }
    int Index() const { return m_Index; }

protected:
    void AtInit() override {
        if (m_CloseButton) {
            m_CloseButton->onClick.RemoveAllListeners();
            m_CloseButton->onClick.AddListener([this] { Close(); });
        }
    }

    void ShowRow(EquipmentPickerRow& row, const std::string& icon, const std::string& name, const std::string& note, std::function<void()> choose) {
        row.m_Root->SetActive(true);
        if (row.m_Icon) row.m_Icon->sprite = icon;
        if (row.m_Name) row.m_Name->SetText(name);
        if (row.m_Note) row.m_Note->SetText(note);
        if (!row.m_Button) return;
        row.m_Button->onClick.RemoveAllListeners();
        row.m_Button->onClick.AddListener([this, choose = std::move(choose)] {
            if (choose) choose();
            if (m_AfterChoice) m_AfterChoice();
            Close();
        });
    }
    void HideRowsFrom(std::size_t row) {
        for (; row < m_Rows.size(); ++row) m_Rows[row].m_Root->SetActive(false);
    }

    int m_Index = 0;
    EquipmentSuperManagersController* m_Controller = nullptr;
};
