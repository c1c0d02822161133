#pragma once
// The upgrade window of one super manager: a level bought with gems, a star bought with its
// fragments, its picture, rarity, group, fragment progress, how much stronger the next star
// makes its active effect, and its passive boosts. Every change rebuilds it from the record.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "production/Managers/ButtonState.h"
#include "screens/SuperManagers/SuperManagerReveals.h"
#include "screens/SuperManagers/UpGradeManagerSettings.h"
#include "screens/SuperManagers/UpGradeManagerWidgets.h"
#include "ui/Windows/Window.h"

class UpGradeManagerWindow final : public Window {
public:
    using TryGetPieces = std::function<bool(int id, int count)>;
    using AddStar = std::function<void(int id)>;
    using UpdateProfileInfo = std::function<void(std::function<void()>)>;

    // ---- set in the scene ----
    engine::Ref<ui::Text> m_NameText, m_RarityText, m_InterestingFactText;
    RarityColors m_MaterialPreset{};  // the name's font colour by rarity
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Image> m_CloseImage, m_TopLine, m_HeaderPanel, m_HeaderBorder, m_HeaderLine;
    std::array<std::string, 4> m_TopLineSprites{};
    engine::Ref<ui::Image> m_Photo, m_ShineCircle, m_Light;
    engine::Ref<engine::GameObject> m_Stars;
    engine::Ref<ui::Text> m_LevelText;
    RarityColors m_MaterialLevel{};
    engine::Ref<ui::Image> m_MainBanner;
    std::array<std::string, 4> m_MainBannerSprites{};
    std::string m_MainBannerLocked;
    engine::Ref<ui::Button> m_UpdateButton;
    engine::Ref<ui::Text> m_PriceButton;
    engine::Ref<ui::Image> m_PriceIconCurrency, m_ArrowlImage;
    // The shortage red is deep: the price stands on the green button with no underlay of its own.
    ui::Color m_TextDefaultColor{1, 1, 1, 1}, m_NotEnoughCurrency{0.55f, 0.04f, 0.04f, 1}, m_NotEnoughCurrencyOutside{0.3f, 0, 0, 1};
    engine::Ref<engine::GameObject> m_EquipmentSlot;
    engine::Ref<ui::Button> m_EquipmentButton;
    engine::Ref<engine::GameObject> m_PlusIcon;
    engine::Ref<ui::Image> m_ItemBack, m_ItemIcon, m_EmptyBack;
    engine::Ref<ui::Image> m_RankPanel;
    engine::Ref<TypeUpGradeManager> m_TypeUpGradeManager;
    std::array<engine::Ref<engine::GameObject>, 5> m_Starts, m_StartsParent;
    engine::Ref<ui::Slider> m_PiecesSlider;
    engine::Ref<ui::Image> m_PiecesSliderFill, m_MiniIcon;
    engine::Ref<ui::Text> m_PiecesSliderText;
    engine::Ref<ui::Button> m_FragmentButton;
    engine::Ref<ui::Text> m_FragmentButtonText;
    engine::Ref<engine::GameObject> m_FragmentArrow;
    engine::Ref<ui::Text> m_BonuseEffectRangNowText, m_BonuseEffectRangPusLevelText;
    engine::Ref<ui::Image> m_FullRankPanel, m_FullTopLine, m_FullBottomLine, m_FullSliderFill, m_FullMiniIcon;
    engine::Ref<TypeUpGradeManager> m_FullTypeUpGradeManager;
    engine::Ref<ui::Text> m_FullSliderText, m_FullBonusText;
    engine::Ref<ui::Image> m_BottomPanel, m_TopBack;
    engine::Ref<ActiveEffectsInfoManagerWindow> m_ActiveEffectsInfo;
    engine::Ref<UpgradeManagerAnimation> m_UpgradeManagerAnimation;
    std::vector<engine::Ref<SuperManagerPassiveDescription>> m_PassiveRows;
    engine::Ref<InfoUpGradeManagerCloud> m_InfoCloud;
    // By rarity.
    RarityColors m_CloseColors{}, m_HeaderPanelColors{}, m_HeaderBorderColors{}, m_HeaderLineColors{}, m_BottomColors{}, m_ShineCircleColors{},
        m_LightColors{}, m_RankPanelColors{}, m_TopLineColors{}, m_BottomLineColors{}, m_SliderFillColors{}, m_EmptyEquipmentColors{};
    // The passive rows' colour: the back of an unlocked one, the level of a locked one.
    RarityColors m_PassiveColors{};
    ui::Color m_PassiveLockedBack{0.17f, 0.16f, 0.19f, 1};
    std::array<std::string, 4> m_KeysNameType{"mainland/common", "mainland/rare", "mainland/zedo", "mainland/legendary"};

    // The passive rows of the manager shown (the window reads them when it fills).
    std::function<std::vector<SuperManagerDescriptionSetting>(int id)> m_PassiveRowsGetter;

    void SetSettings(UpGradeManagerSettings settings, std::function<void()> openShopWindow, TryGetPieces tryGetPieces, AddStar addStar,
                     const UpdateProfileInfo& updateProfileInfo);
    void BuyStar(int id, int count);
    void ResetInfo();
    void OpenPiecesShop();
    void UpdateStarsInfo(int stars);
    // The equipment slot; nothing while the game has no equipment to wear.
    std::optional<ButtonState> GetButtonState(int id) const;
    const std::optional<UpGradeManagerSettings>& Settings() const { return m_Settings; }
    // The star-up, as the fragment button runs it when enough fragments are held.
    void StarUp();

private:
    void FillHeader(std::size_t r);
    void FillLevelButton();
    void FillPicture(std::size_t r);
    void FillRank(std::size_t r);
    void FillPassives(std::size_t r);

    std::optional<UpGradeManagerSettings> m_Settings;
    std::function<void()> m_OpenShopWindow;
    TryGetPieces m_TryGetPieces;
    AddStar m_AddStar;
};

HOLLIN_CLASS(UpGradeManagerWindow, .MonoController());
