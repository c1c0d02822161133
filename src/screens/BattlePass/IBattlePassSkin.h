/*
 * Declares one skin as a set of const getters, so a window holding the interface can read the look
 * but changes it only through SetSetting. That call is an asynchronous task, and the getters
 * cannot report that it has not finished, so a window has to wait for it before it paints. Colours
 * come back by value and strings by reference. Sprites are names, which the windows put into
 * ui::Image::sprite, and the PassPaint helpers take these values in the same form.
 */
#pragma once
// What the pass windows read of a pass's look: every colour, sprite and text of the skin but
// the few its owner reads from the skin itself, and how the skin is filled from its entry.
#include <memory>
#include <string>

#include "battlepass/Skins/BattlePassSkinConfig.h"
#include "platform/engine/Math.h"
#include "platform/tasks/Task.h"

namespace Common::Assets {
// A forward declaration is enough, because SetSetting takes the controller by raw pointer; code
// that calls into it needs the full header. The raw pointer hands over no ownership, so the
// controller has to outlive the task.
class AssetController;
}
namespace Utility {
// Named only inside a shared_ptr parameter, which allows an incomplete type. By holding that
// pointer an implementation can keep the loader alive while its task is suspended.
class IDataLoader;
}

// Every member but the destructor is pure, so a getter added here stops each concrete skin from
// being created until it implements it.
class IBattlePassSkin {
public:
    // Virtual so that deleting a skin through this interface runs the concrete destructor.
    virtual ~IBattlePassSkin() = default;
    // Like every string getter here this returns a reference, so an implementation has to return a
    // string that outlives the call, such as a field, and not a local. A reader that needs the
    // text beyond the skin's life has to copy it.
    virtual const std::string& Id() const = 0;
    // Fits the `used` argument of PassPaint::Pattern, which shows the image only when the flag is
    // set and the sprite name is not empty: true with an empty name still leaves the pattern
    // hidden.
    virtual bool IsUserPattern() const = 0;
    virtual const std::string& Label() const = 0;
    // colours
    virtual engine::Color BackColor() const = 0;
    // A window that has painted with a colour holds its own copy, so filling the skin again
    // changes nothing on the screen until the window paints again.
    virtual engine::Color TitleColor() const = 0;
    // Gradient colours come in pairs, top before bottom, in the argument order of
    // PassPaint::Gradient. Both have the same type, so a swapped pair compiles and just turns the
    // gradient over.
    virtual engine::Color TitleGradientTopColor() const = 0;
    virtual engine::Color TitleGradientBottomColor() const = 0;
    virtual engine::Color TitleDescriptionColor() const = 0;
    virtual engine::Color TitleDescriptionSelectedColor() const = 0;
    virtual engine::Color TimerOutlineColor() const = 0;
    virtual engine::Color BackColorScroll() const = 0;
    virtual engine::Color BorderColor() const = 0;
    virtual engine::Color BorderLineColor() const = 0;
    virtual engine::Color IconColor() const = 0;
    // Two states by two parts: the outline and the plain colour, each achieved and unachieved. The
    // skin knows nothing of a step's state, so the reader picks the variant.
    virtual engine::Color StepAchievedOutlineColor() const = 0;
    virtual engine::Color StepUnachievedOutlineColor() const = 0;
    virtual engine::Color StepAchievedColor() const = 0;
    virtual engine::Color StepUnachievedColor() const = 0;
    virtual engine::Color TopGradientTopColor() const = 0;
    virtual engine::Color TopGradientBottomColor() const = 0;
    virtual engine::Color BottomGradientTopColor() const = 0;
    virtual engine::Color BottomGradientBottomColor() const = 0;
    virtual engine::Color LeftGradientTopColor() const = 0;
    virtual engine::Color LeftGradientBottomColor() const = 0;
    virtual engine::Color RightGradientTopColor() const = 0;
    virtual engine::Color RightGradientBottomColor() const = 0;
    // Outline, then shine, the order in which the RewardViewSettings constructor takes its two
    // colours; the premium pair below follows it too.
    virtual engine::Color RewardOutlineColor() const = 0;
    virtual engine::Color RewardShineColor() const = 0;
    virtual engine::Color RewardPremiumOutlineColor() const = 0;
    virtual engine::Color RewardPremiumShineColor() const = 0;
    virtual engine::Color CenterLeftGradientTopColor() const = 0;
    virtual engine::Color CenterLeftGradientBottomColor() const = 0;
    virtual engine::Color CenterRightGradientTopColor() const = 0;
    virtual engine::Color CenterRightGradientBottomColor() const = 0;
    virtual engine::Color DashBoardGradientTopColor() const = 0;
    virtual engine::Color DashBoardGradientBottomColor() const = 0;
    virtual engine::Color DashBoardOutlineColor() const = 0;
    virtual engine::Color SoonOverOutlineColor() const = 0;
    virtual engine::Color SoonOverGradientTopColor() const = 0;
    virtual engine::Color SoonOverGradientBottomColor() const = 0;
    virtual engine::Color SoonOverShadowGradientTopColor() const = 0;
    virtual engine::Color SoonOverShadowGradientBottomColor() const = 0;
    // Easily mixed up with RewardShineColor above: both return engine::Color, so the wrong call
    // compiles and shows only on the screen.
    virtual engine::Color GetRewardShineColor() const = 0;
    virtual engine::Color GetRewardShineCircleColor() const = 0;
    virtual engine::Color EndShineColor() const = 0;
    virtual engine::Color InfoSubtitleOutlineColor() const = 0;
    virtual engine::Color InfoPanelColor() const = 0;
    virtual engine::Color InfoDescriptionsColor() const = 0;
    virtual engine::Color OfferGeneralColor() const = 0;
    // PassPaint::CloseColor can put such a colour on the Image of the button's own object, and
    // does nothing when there is no Image.
    virtual engine::Color OfferCloseButtonColor() const = 0;
    virtual engine::Color OfferFonDescriptionColor() const = 0;
    virtual engine::Color OfferMainRewardColor() const = 0;
    virtual engine::Color OfferBottomPanelColor() const = 0;
    virtual engine::Color OfferGradientTopColor() const = 0;
    virtual engine::Color OfferGradientBottomColor() const = 0;
    virtual engine::Color OfferBackGradientTopColor() const = 0;
    virtual engine::Color OfferBackGradientBottomColor() const = 0;
    // sprites
    virtual const std::string& GeneralTopSprite() const = 0;
    // PassPaint::Pattern assigns this name even when it is empty and then hides the image, whereas
    // PassPaint::Sprite skips an empty name and leaves the earlier picture in place.
    virtual const std::string& BackScrollPatternSprite() const = 0;
    virtual const std::string& ProgressLineBackSprite() const = 0;
    virtual const std::string& ProgressLineFillSprite() const = 0;
    virtual const std::string& BannerMain1() const = 0;
    virtual const std::string& IconEvent() const = 0;
    virtual const std::string& BigIconEvent() const = 0;
    virtual const std::string& BackStepCollected() const = 0;
    virtual const std::string& BackStepUncollected() const = 0;
    // The cell's back and its shine match the two parameters of LotLevelView::SetBackSprite. Both
    // are strings, so their order is not checked by the compiler.
    virtual const std::string& CellFree() const = 0;
    virtual const std::string& CellFreeShine() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& PopupBack() const = 0;
    virtual const std::string& InfoAtr1() const = 0;
    virtual const std::string& InfoAtr2() const = 0;
    virtual const std::string& InfoAtr3() const = 0;
    virtual const std::string& OfferArt() const = 0;
    virtual const std::string& OfferPatternArt() const = 0;
    virtual const std::string& StartArt() const = 0;
    virtual const std::string& StartHeader() const = 0;
    virtual const std::string& StartReward() const = 0;
    virtual const std::string& TitleBackSprite() const = 0;
    virtual const std::string& TitleBackShadowSprite() const = 0;
    virtual const std::string& PopupBackBottom() const = 0;
    virtual const std::string& Subtitle() const = 0;
    // the offer logo template
    virtual const std::string& OfferLogoPrefabArt() const = 0;
    // texts, localized
    virtual const std::string& BattlePassWindowHeaderText() const = 0;
    // Already localized, so a window sets the text as it is; passing it through the localization
    // again would use a finished text as a key.
    virtual const std::string& BattlePassOfferWindowHeaderText() const = 0;
    virtual const std::string& BattlePassWindowHeader2Text() const = 0;
    virtual const std::string& BattlePassGetPremiumText() const = 0;
    virtual const std::string& BattlePassWindowUpgradeText() const = 0;
    virtual const std::string& BattlePassOfferPackWindowHeaderText() const = 0;
    virtual const std::string& BattlePassStartWindowDescriptionText() const = 0;
    virtual const std::string& BattlePassStartWindowRewardDescriptionText() const = 0;
    virtual const std::string& BattlePassStartWindowRewardStartText() const = 0;
    // PassPaint::Text writes an empty string as it is, unlike PassPaint::Sprite, so an empty text
    // here blanks what the layout had.
    virtual const std::string& BattlePassWindowDescriptionText() const = 0;
    virtual const std::string& BattlePassWindowPremiumText() const = 0;
    virtual const std::string& BattlePassWindowGetText() const = 0;
    virtual const std::string& BattlePassWindowChoiceText() const = 0;
    virtual const std::string& BattlePassInfoWindowHead1Text() const = 0;
    virtual const std::string& BattlePassInfoWindowBody1Text() const = 0;
    virtual const std::string& BattlePassInfoWindowBody11Text() const = 0;
    virtual const std::string& BattlePassInfoWindowBody12Text() const = 0;
    virtual const std::string& BattlePassInfoWindowHead2Text() const = 0;
    virtual const std::string& BattlePassInfoWindowBody2Text() const = 0;
    virtual const std::string& BattlePassInfoWindowBody21Text() const = 0;
    virtual const std::string& BattlePassInfoWindowBody22Text() const = 0;
    virtual const std::string& BattlePassInfoWindowHead3Text() const = 0;
    virtual const std::string& BattlePassInfoWindowBody3Text() const = 0;
    virtual const std::string& BattlePassInfoWindowBody31Text() const = 0;
    virtual const std::string& BattlePassInfoWindowBody32Text() const = 0;
    virtual const std::string& BattlePassSoonOverWindowEndText() const = 0;
    virtual const std::string& BattlePassGetRewardWindowHeaderText() const = 0;
    virtual const std::string& BattlePassGetRewardWindowDescriptionsRewardText() const = 0;
    virtual const std::string& BattlePassGetRewardWindowCollectText() const = 0;
    virtual const std::string& BattlePassEndWindowHeaderText() const = 0;
    virtual const std::string& BattlePassEndWindowTopDescriptionsText() const = 0;
    virtual const std::string& BattlePassEndWindowBottomDescriptionsText() const = 0;
    virtual const std::string& BattlePassEndWindowGreatText() const = 0;
    virtual const std::string& BattlePassNotificationText() const = 0;

    // Fills the skin from its entry: the sprites carrying the entry's label in one load, the
    // atlas sprites from the label's atlas, the templates from the windows bundle, the texts
    // localized once. A failed lookup ends the task with its error.
    virtual tasks::Task<> SetSetting(const IBattlePassSkinConfig& config, Common::Assets::AssetController* assetController,
                                     std::shared_ptr<Utility::IDataLoader> dataLoader) = 0;
};
