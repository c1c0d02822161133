#include "production/Views/LinePartsPrefab.h"

#include "core/CustomEventTrigger.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ParticleSystemRenderer.h"
#include "platform/ui/Text.h"

using engine::GameObject;

LineUpgradeButton* LinePartsPrefab::UpgradeButton(GameObject* parent) {
    GameObject* object = GameObject::Create("upgrade_button", parent);
    auto* upgrade = object->AddComponent<LineUpgradeButton>();
    upgrade->m_UpdateButton = object->AddComponent<ui::Button>();
    upgrade->m_Level = GameObject::Create("level", object)->AddComponent<ui::Text>();
    for (int i = 0; i < 3; ++i) upgrade->m_Arrows.emplace_back(GameObject::Create("arrow" + std::to_string(i), object));
    return upgrade;
}

ContainerView* LinePartsPrefab::ContainerLabel(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    auto* view = object->AddComponent<ContainerView>();
    view->label = object->AddComponent<ui::Text>();
    return view;
}

Manager* LinePartsPrefab::ManagerSeat(GameObject* parent) {
    GameObject* root = GameObject::Create("manager", parent);
    root->AddComponent<ui::BoxCollider2D>()->size = {2, 2};
    auto* seat = root->AddComponent<Manager>();
    seat->manager_click_catcher = root->AddComponent<Utility::UIElements::CustomEventTrigger>();
    seat->empty_view = GameObject::Create("empty_view", root);
    GameObject* buttonObject = GameObject::Create("button", root);
    auto* button = buttonObject->AddComponent<ManagerButton>();
    button->btn = buttonObject->AddComponent<ui::Button>();
    button->ready_part = GameObject::Create("ready_part", buttonObject);
    button->activated_part = GameObject::Create("activated_part", buttonObject);
    button->img_type1 = GameObject::Create("img_type1", buttonObject)->AddComponent<ui::Image>();
    button->img_type2 = GameObject::Create("img_type2", buttonObject)->AddComponent<ui::Image>();
    button->img_fill = GameObject::Create("img_fill", buttonObject)->AddComponent<ui::Image>();
    button->m_Time = GameObject::Create("time", buttonObject)->AddComponent<ui::Text>();
    seat->button = button;
    buttonObject->SetActive(false);
    seat->active_effect = GameObject::Create("active_effect", root);
    seat->effectActivateManager = GameObject::Create("effectActivateManager", root)->AddComponent<ui::Image>();
    seat->effectPartical = GameObject::Create("effectPartical", root)->AddComponent<ui::ParticleSystem>();
    seat->effectPartical->GetGameObject()->AddComponent<ui::ParticleSystemRenderer>();
    for (GameObject* hidden : {seat->active_effect.Get(), seat->effectActivateManager->GetGameObject(), seat->effectPartical->GetGameObject()})
        hidden->SetActive(false);
    return seat;
}
