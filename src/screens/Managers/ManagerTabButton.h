#pragma once
// One tab of the manager categories. The end tabs are rounded on their outer side (the right
// one is the left one mirrored), the middle ones are plain.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "production/Managers/ManagerEnums.h"

namespace Windows::Managers {

enum class HAligment { Left = 0, Center = 1, Right = 2 };

class ManagerTabButton final : public engine::Component {
public:
    // ---- set in the template ----
    ManagerType type = ManagerType::MineSpeed;
    engine::Ref<ui::Image> back_image;
    engine::Ref<ui::Image> icon_image;
    engine::Ref<ui::Button> button;
    engine::Ref<engine::GameObject> check;
    std::string round_passive, round_active, simple_passive, simple_active;

    ManagerType Type() const { return type; }
    bool Selected() const { return m_Selected; }
    HAligment Aligment() const { return selected_aligment; }

    void Init(std::function<void(ManagerType)> callback);
    void SetAligment(HAligment aligment);
    void SetSelected(bool selected);
    const std::string& GetSprite(HAligment aligment, bool selected) const;

private:
    bool m_Selected = false;
    HAligment selected_aligment = HAligment::Left;
};

}  // namespace Windows::Managers
