#pragma once
// The chests the player keeps: one row per kind stored, with its count; a tap opens one.
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class OpenCheastWindow;

class CheastStorageWindow final : public Window {
public:
    struct StoredCheast {
        engine::Ref<engine::GameObject> root;
        engine::Ref<ui::Image> icon;
        engine::Ref<ui::Text> name;
        engine::Ref<engine::GameObject> notify;
        engine::Ref<ui::Text> count;
        engine::Ref<ui::Button> button;
        int id = -1;
    };

    // ---- set in the scene ----
    std::vector<StoredCheast> m_Rows;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<engine::GameObject> m_Empty;
    engine::Ref<OpenCheastWindow> m_OpenWindow;

    // Opens the stored chest of that id as its row would; nothing when no row shows it.
    void OpenCheast(int id);
    void Rebuild();

protected:
    void AtInit() override;
    void AtShow() override;
};

HOLLIN_CLASS(CheastStorageWindow, .MonoController());
