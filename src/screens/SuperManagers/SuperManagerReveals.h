#pragma once
// The celebrations of super managers: the window that unveils a newly unlocked one in its
// rarity's colours, and the fragments that fly into a new star on the upgrade window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"
#include "ui/Windows/UIGradient.h"
#include "ui/Windows/Window.h"

class SuperManager;
class SuperManagersController;

// The production-group badge: its icon and its name.
class TypeUpGradeManager final : public engine::Component {
public:
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_Text;
    std::array<std::string, 3> m_TypeManagerSprits{"sm_type_mine", "sm_type_lift", "sm_type_trade"};
    std::array<std::string, 3> m_TypeKeyLocalize{"shaft", "ElevatorUpgrade_Title", "WarehouseUpgrade_Title"};

    void SetSetting(ProductionGroup group);
    // The font colour stands in for the font material.
    void ChangTextMaterial(ui::Color material);
};

struct UnlockSuperManagerColors {
    ::ManagerRarity ManagerRarity = ::ManagerRarity::Common;
    ui::Color HeaderColor, BottomColor;
    std::string RankSprite;
    ui::Color ShinerColor, GlowColor, BackColor;
    ui::Color TopGradiendColor, BottomGradiendColor;
};

struct TextMaterial {
    ::ManagerRarity ManagerRarity = ::ManagerRarity::Common;
    ui::Color MaterialText;
};

class UnlockSuperManagerAnimation final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Character, m_Glow, m_GlowScreen;
    engine::Ref<ui::ParticleSystem> m_UpgradeEffect, m_StarEffect;
    std::vector<engine::Ref<engine::GameObject>> m_Panels;
    engine::Ref<ui::Image> m_Header, m_Rarity, m_Bottom, m_ShinerImage, m_GlowImage, m_BackImage;
    std::vector<engine::Ref<UIGradient>> m_Gradients;
    std::vector<UnlockSuperManagerColors> m_ColorsInfo;
    engine::Ref<ui::Button> m_ButtonClose;
    engine::Ref<ui::Text> m_TextName, m_TextRarity, m_TextDescription;
    engine::Ref<TypeUpGradeManager> m_TypeUpGradeManager;
    std::vector<TextMaterial> m_MaterialText;

    // The player closed the window.
    engine::Event<> OnAnimationStop;

    void PlayAnimation(const SuperManager& superManager, const std::string& image);
    // Plays the reveal again on what is shown.
    void PlayUnlockSuperManagerAnimation();
    void CloseWindow();
    const std::shared_ptr<tween::Sequence>& MainSeq() const { return m_MainSeq; }

private:
    void KillMainSeq();
    std::shared_ptr<tween::Sequence> m_MainSeq;
};

class UpgradeManagerAnimation final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> m_BlackScreen;
    engine::Ref<engine::GameObject> m_BlackGround;
    std::vector<engine::Ref<ui::Image>> m_Fragments;
    engine::Ref<engine::GameObject> m_FragmentStartPos, m_FragmentEndPos, m_StarStartPos;
    std::vector<engine::Ref<ui::Image>> m_Glows;
    engine::Ref<ui::ParticleSystem> m_StarEffect;

    // `callback` runs once the star has settled in `position`, never when the animation is cut short.
    void PlayUpgradeManagerAnimation(std::function<void()> callback, engine::GameObject* position, engine::GameObject* star,
                                     const std::string& piecesSprite);
    void PlayUpgradeManagerAnimationTest();
    bool IsPlaying() const { return m_MainSeq && m_MainSeq->IsPlaying(); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> m_Star, m_StarEndPos;
    std::shared_ptr<tween::Sequence> m_MainSeq;
};
