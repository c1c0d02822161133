/*
 * Ties the names used in the tutorial's content to the searchers, listeners and step actions of
 * the screens. RegisterScreenStepPlugIns runs three groups, one for each of these roles, all on
 * the same builder. Types without settings go through NoFields; the others bring a lambda that
 * copies fields from PlugInFields into the new piece. Those lambdas mostly pass the member's
 * present value as the fallback, so the defaults live in the classes and not here.
 */
#include "screens/Tutorial/Steps/StepPlugIns.h"

#include <optional>
#include <string_view>

#include "platform/engine/Engine.h"
#include "screens/Map/MapPopup.h"
#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "screens/Prestige/PrestigeWindow.h"
#include "screens/Tutorial/Steps/OpenerDailyBonus.h"
#include "screens/Tutorial/Steps/ShopStepElements.h"
#include "screens/Tutorial/Steps/StepSearchers.h"
#include "screens/Tutorial/Steps/WindowStepElements.h"
#include "tutorial/Content/PlugInRegistration.h"
#include "tutorial/Content/TutorialBlocksBuilder.h"

namespace Tutorial {

namespace {

using Content::PlugInFields;
using Content::TutorialBlocksBuilder;
using Kind = TutorialBlocksBuilder::Kind;
using engine::Component;
using engine::GameObject;
namespace T = Common::Tutorial;

using Content::Listener;
using Content::NoFields;
using Content::Plain;

// Turns a shop section's content name into its ShopTabs value by exact, case-sensitive comparison:
// "Gems" gives ShopTabs::Gems, while "gems" gives nullopt, as does an empty name.
std::optional<ShopTabs> ParseShopTab(std::string_view name) {
    // The texts are the names content has to use, "Cheasts" included, so respelling one breaks
    // content written with it. A new section needs its own row to be reachable by name.
    static constexpr std::pair<std::string_view, ShopTabs> kTabs[] = {
        {"Offers", ShopTabs::Offers},   {"Dollars", ShopTabs::Dollars},         {"Boosts", ShopTabs::Boosts},
        {"Instances", ShopTabs::Instances}, {"Cheasts", ShopTabs::Cheasts},     {"Researches", ShopTabs::Researches},
        {"NoAds", ShopTabs::NoAds},     {"BattlePassOffer", ShopTabs::BattlePassOffer}, {"DailyBonus", ShopTabs::DailyBonus},
        {"Gems", ShopTabs::Gems},       {"Fragments", ShopTabs::Fragments},     {"Tickets", ShopTabs::Tickets}};
    for (const auto& [text, tab] : kTabs)
        if (text == name) return tab;
    return std::nullopt;
}

// Registers the pieces that find a button for the lesson. The strings are keys for content and
// need not follow a class when it is renamed.
void RegisterSearchers(TutorialBlocksBuilder& b) {
    namespace S = T::Searcher;
    NoFields<S::BoosterWindowCardSearcher>(b, "BoosterWindowCardSearcher", Kind::Searcher);
    NoFields<S::CardsWindowSearcher>(b, "CardsWindowSearcher", Kind::Searcher);
    Plain<S::ContinentMinePanelSearcher>(b, "ContinentMinePanelSearcher", Kind::Searcher, [](auto& s, PlugInFields& f) {
        s.m_IndexPanel = f.Int("IndexPanel", s.m_IndexPanel);
        // Panels count from 0: an index of 0 passes, -1 is reported.
        if (s.m_IndexPanel < 0) f.Fail("IndexPanel", "below 0");
    });
    NoFields<S::ExpeditionWindowExpeditionSearcher>(b, "ExpeditionWindowExpeditionSearcher", Kind::Searcher);
    Plain<S::ManagerLineSearcher>(b, "ManagerLineSearcher", Kind::Searcher, [](auto& s, PlugInFields& f) {
        // Unlike the panel index above, this one is taken over without a range check.
        s.m_Index = f.Int("Index", s.m_Index);
        s.m_ManagerType = f.ManagerTypeOf("ManagerType", s.m_ManagerType);
    });
    // Without fields the searcher stays on its default kind, "Chest". RegisterLessonStepPlugIns
    // registers the same name with a "NotifyType" field.
    NoFields<S::NotifySearcher>(b, "NotifySearcher", Kind::Searcher);
    Plain<S::SearcherIslandPrestigeButton>(b, "SearcherIslandPrestigeButton", Kind::Searcher, [](auto& s, PlugInFields& f) {
        // The cast gives null both when no window is found and when the one found is of another
        // type, so the single test below covers both cases.
        auto* window = dynamic_cast<PrestigeWindow*>(f.Builder().FindWindow("PrestigeWindow"));
        if (!window) f.Fail(nullptr, "no prestige window in the scene");
        s.m_PrestigeWindow = engine::Ref<PrestigeWindow>(window);
    });
    NoFields<S::SuperManagerShopWindowBuyCardSearcher>(b, "SuperManagerShopWindowBuyCardSearcher", Kind::Searcher);
    NoFields<S::ContinentButtonSearcher>(b, "ContinentButtonSearcher", Kind::Searcher);
}

// Registers the pieces that decide when a step is done. Two of them also need a window or popup
// from the scene and report its absence through Fail.
void RegisterListeners(TutorialBlocksBuilder& b) {
    Listener<T::CheckAssignSuperManagerListener>(b, "CheckAssignSuperManagerListener", [](auto& l, PlugInFields& f) {
        l.m_Index = f.Int("Index", l.m_Index);
        l.m_ManagerType = f.ManagerTypeOf("ManagerType", l.m_ManagerType);
    });
    Listener<T::CheckGetSuperManagerListener>(b, "CheckGetSuperManagerListener", [](auto& l, PlugInFields& f) { l.m_Index = f.Int("Index", l.m_Index); });
    // The alias begins with two bytes outside ASCII where the real name has a plain C, so the two
    // are different strings although they end alike. The escape stops before the "h", which is not
    // a hex digit.
    b.Alias("\xD0\xA1heckGetSuperManagerListener", "CheckGetSuperManagerListener");
    // The field name is spelled just like the member, and content has to write it the same way.
    Listener<T::ExpeditionChecker>(b, "ExpeditionChecker", [](auto& l, PlugInFields& f) { l.m_SucceessOnHas = f.Bool("SucceessOnHas", l.m_SucceessOnHas); });
    Listener<T::MapLocationClickListener>(b, "MapLocationClickListener", [](auto& l, PlugInFields& f) {
        // The popup is set here because MapLocationClickListener::Init does not search for it:
        // with a null pointer it logs an error and watches nothing.
        l.m_MapPopup = engine::Engine::Get().FindObjectOfType<Windows::Map::MapPopup>(true);
        if (!l.m_MapPopup) f.Fail(nullptr, "no map popup in the scene");
        l.m_TargetLocationKey = f.Location("TargetLocationKey");
        // Left out, this stays true and the listener waits for the popup to turn to the location;
        // false makes it wait for a turn to another one.
        l.m_IsSelectTarget = f.Bool("IsSelectTarget", l.m_IsSelectTarget);
    });
    Listener<T::OpenLocationContinentListener>(b, "OpenLocationContinentListener",
                                               [](auto& l, PlugInFields& f) { l.m_CheckOnStart = f.Bool("CheckOnStart", l.m_CheckOnStart); });
    Listener<T::PrestigeConfirmWindowValidator>(b, "PrestigeConfirmWindowValidator", [](auto& l, PlugInFields& f) {
        // Found by name and then checked by type, as for the prestige window of
        // SearcherIslandPrestigeButton.
        auto* window = dynamic_cast<PrestigeConfirmWindow*>(f.Builder().FindWindow("PrestigeConfirmWindow"));
        if (!window) f.Fail(nullptr, "no prestige confirmation window in the scene");
        l.m_PrestigeConfirmWindow = engine::Ref<PrestigeConfirmWindow>(window);
        l.m_CompleteOnSuccess = f.Bool("CompleteOnSuccess", l.m_CompleteOnSuccess);
        l.m_SuccessOnClose = f.Bool("SuccessOnClose", l.m_SuccessOnClose);
    });
    Listener<T::SelectTypeManagersWindowListener>(b, "SelectTypeManagersWindowListener",
                                                  [](auto& l, PlugInFields& f) { l.m_ManagerType = f.ManagerTypeOf("ManagerType", l.m_ManagerType); });
    Listener<T::StopExpeditionListener>(b, "StopExpeditionListener", [](auto& l, PlugInFields& f) { l.m_CheckOnStart = f.Bool("CheckOnStart", l.m_CheckOnStart); });
}

// Registers the pieces that act on the game when their step runs, all under Kind::Step.
void RegisterActions(TutorialBlocksBuilder& b) {
    namespace A = T::Action;
    Plain<A::AddChestReward>(b, "AddChestReward", Kind::Step, [](auto& a, PlugInFields& f) {
        a.m_RewardId = f.Int("RewardId", a.m_RewardId);
        // Left out, the amount stays 0, which AddChestReward::Init refuses with an error, so
        // content has to give it.
        a.m_RewardAmount = f.Int("RewardAmount", a.m_RewardAmount);
    });
    NoFields<A::CheckNotifyChest>(b, "CheckNotifyChest", Kind::Step);
    // As with the listener's alias above, the first letter is not the ASCII one, and both
    // spellings lead to the same step.
    b.Alias("\xD0\xA1heckNotifyChest", "CheckNotifyChest");
    Plain<A::ManagersWindowScrollToManager>(b, "ManagersWindowScrollToManager", Kind::Step, [](auto& a, PlugInFields& f) {
        a.m_Index = f.Int("Index", a.m_Index);
        a.m_ManagerType = f.ManagerTypeOf("ManagerType", a.m_ManagerType);
    });
    Plain<A::OpenCheastStorageWindow>(b, "OpenCheastStorageWindow", Kind::Step,
                                      [](auto& a, PlugInFields& f) { a.m_OpenCheastIndex = f.Int("OpenCheastIndex", a.m_OpenCheastIndex); });
    // This class sits in the global namespace, hence no A:: before it.
    NoFields<OpenerDailyBonus>(b, "OpenerDailyBonus", Kind::Step);
    Plain<A::RopeHider>(b, "RopeHider", Kind::Step, [](auto& a, PlugInFields& f) { a.m_HideOnInit = f.Bool("HideOnInit", a.m_HideOnInit); });
    Plain<A::SetMapStartPosition>(b, "SetMapStartPosition", Kind::Step,
                                  [](auto& a, PlugInFields& f) { a.m_TargetRectTransform = engine::Ref<GameObject>(f.Object("TargetRectTransform", true)); });
    Plain<A::ShopWindowScrollTo>(b, "ShopWindowScrollTo", Kind::Step, [](auto& a, PlugInFields& f) {
        // ParseShopTab does the reading, so the names allowed here are the rows of its table; the
        // fallback is ShopTabs::Offers.
        a.m_ScrollTo = f.EnumOf("ScrollTo", a.m_ScrollTo, ParseShopTab);
        // False by default: the step then scrolls the page without calling Show on the shop first.
        a.m_AutoOpenShopWindow = f.Bool("AutoOpenShopWindow", a.m_AutoOpenShopWindow);
    });
    NoFields<A::ShowCardsWindow>(b, "ShowCardsWindow", Kind::Step);
    NoFields<A::SuperManagerShopTutorMode>(b, "SuperManagerShopTutorMode", Kind::Step);
    Plain<A::TutorIncreaseFragments>(b, "TutorIncreaseFragments", Kind::Step, [](auto& a, PlugInFields& f) {
        // Key and count are passed on as read, with no check at this point.
        a.m_Key = f.Int("Key", a.m_Key);
        a.m_Count = f.Int("Count", a.m_Count);
    });
}

}  // namespace

// The one entry point of these groups. It has to run before RegisterLessonStepPlugIns, which takes
// up "NotifySearcher" again.
void RegisterScreenStepPlugIns(Content::TutorialBlocksBuilder& builder) {
    RegisterSearchers(builder);
    RegisterListeners(builder);
    RegisterActions(builder);
}

}  // namespace Tutorial
