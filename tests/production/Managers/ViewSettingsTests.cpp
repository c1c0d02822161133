/*
 * Checks how manager records become the cards and lists of the managers window, and how each
 * ability gets its text. The fixture fills a save with seven managers in two locations and builds
 * a configurator whose operations only write to m_Calls, so a test presses a card's button and
 * reads back what was passed on. The records are shared between the save, the fixture and the
 * cards, so a test can change one after a card is made and see whether the card follows. Expected
 * ability values come from the loaded default config, and the error log is compared as a whole, so
 * an extra message fails a test too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProductionTestSupport.h"
#include "FolderDataLoadRequester.h"
#include "core/NumberCulture.h"
#include "data/Localization/LocalizeMain.h"
#include "production/Managers/ManagerBigConfig.h"
#include "production/Managers/ManagerData.h"
#include "production/Managers/ManagerDescriptionLocalizer.h"
#include "production/Managers/WindowManagersViewSettingsConfigurator.h"

namespace view_settings_tests_file {

using namespace production_tests;

// One press of a button as the configurator passed it on. The shared pointer lets a test compare
// the identity of the manager, not just its values.
struct Call {
    std::string operation;
    std::shared_ptr<IManagerData> manager;
    LineKey line;
};

// Appends to the group's list, so the order of the calls in SetUp is the hire order that the list
// tests expect. The returned pointer is the very record the save holds: changing it later changes
// the roster. The record counts as free until Place is called on it.
std::shared_ptr<ManagerData> Hire(LocationManagersData& location, ProductionGroup group, int nameId, ManagerType type,
                                  ManagerRarity rarity = ManagerRarity::Common) {
    auto record = std::make_shared<ManagerData>();
    record->group = group;
    record->name_id = nameId;
    record->manager_type = type;
    record->rarity = rarity;
    location.GetGroup(group).managers.push_back(record);
    return record;
}

// Both fields matter: in_use takes the manager off the free lists, line_id gives the line that its
// card and buttons report.
void Place(ManagerData& record, int line) {
    record.in_use = true;
    record.line_id = line;
}

class ViewSettingsTest : public ProductionTest {
protected:
    // The localizer gets an empty retry pause and the bundle requester before a test asks for any
    // text. The requester is a member of this fixture, so its address has to be handed over again
    // for each test.
    void SetUp() override {
        ProductionTest::SetUp();
        Localization::LocalizeMain::SetRetryPause([] {});
        Localization::LocalizeMain::SetDataLoadRequester(&m_ShippedBundles);
        m_Config = ManagerBigConfig::Default();
        ASSERT_TRUE(m_Config);

        // The active location: two shafts' worth of managers, a lift and a warehouse manager.
        LocationManagersData location(LocationKey{Island::Island1, Location::Location2});
        m_Placed = Hire(location, ProductionGroup::Mine, 0, ManagerType::MineSpeed, ManagerRarity::Zedo);
        Place(*m_Placed, 1);
        // Name ids 1 and 3 are of one kind with a Sale manager between them, so a list of that
        // kind must both filter and keep the order to give {1, 3}.
        m_FreeFirst = Hire(location, ProductionGroup::Mine, 1, ManagerType::MineSpeed);
        Hire(location, ProductionGroup::Mine, 2, ManagerType::Sale);
        m_FreeSecond = Hire(location, ProductionGroup::Mine, 3, ManagerType::MineSpeed, ManagerRarity::Rarу);
        m_Lift = Hire(location, ProductionGroup::Lift, 4, ManagerType::LoadSpeed);
        Place(*m_Lift, 0);
        // Never placed, so the warehouse has a free manager to offer but none in the review of
        // placed ones.
        Hire(location, ProductionGroup::Trade, 5, ManagerType::CargoAmount);
        // Another location's placed manager is never shown.
        LocationManagersData other(LocationKey{Island::Island1, Location::Location1});
        Place(*Hire(other, ProductionGroup::Mine, 6, ManagerType::MineSpeed), 0);
        // The inactive location is stored first, so picking the first record instead of the active
        // one would bring id 6 into the lists.
        m_Save.AddLocation(std::move(other));
        // Moving the location moves only its lists of shared pointers: m_Placed, m_FreeFirst and
        // the others still point at the records now inside the save.
        m_Save.AddLocation(std::move(location));
        m_Save.SetActiveLocation(LocationKey{Island::Island1, Location::Location2});
    }

    // The returned function owns a copy of the name but reaches m_Calls through the fixture, so it
    // may be called only while the test runs.
    WindowManagersViewSettingsConfigurator::ManagerOperation Record(const std::string& name) {
        return [this, name](const std::shared_ptr<IManagerData>& manager, const LineKey& line) { m_Calls.push_back({name, manager, line}); };
    }

    // Without operations the four button functions and the shafts' productivity getter are empty,
    // while the icon, config and other two text getters stay. This lets a test check the missing
    // callbacks apart from the rest of the card.
    std::unique_ptr<WindowManagersViewSettingsConfigurator> MakeConfigurator(bool withOperations = true) {
        // Both arms of the conditional take the type ManagerOperation, so nullptr becomes an empty
        // function and not a null pointer of another type.
        auto op = [&](const char* name) { return withOperations ? Record(name) : nullptr; };
        return std::make_unique<WindowManagersViewSettingsConfigurator>(
            "effect_button_back", op("activate"), op("hire"), op("discard"), op("sell"),
            [](const IManagerData& manager) { return "icon_" + std::to_string(manager.Id()); },
            [this](const IManagerData& manager) { return m_Config->GetManagerInfo(manager); },
            [](ManagerType type) { return "effect_" + ToString(type); }, [] { return std::string("1,5k"); }, [] { return std::string("900"); },
            withOperations ? WindowManagersViewSettingsConfigurator::TextGetter([] { return std::string("12,3M"); }) : nullptr);
    }

    // A card's index is the name id given to Hire, which is unique in this save, so the ids alone
    // show which managers are listed and in what order.
    static std::vector<int> Ids(const ManagersWindowViewSettings& settings) {
        std::vector<int> ids;
        for (const auto& card : settings.GroupViewManagersSettings().Views()) ids.push_back(card->Index());
        return ids;
    }

    FolderDataLoadRequester m_ShippedBundles;
    std::shared_ptr<const ManagerBigConfig> m_Config;
    GlobalData<LocationManagersData> m_Save;
    std::shared_ptr<ManagerData> m_Placed, m_FreeFirst, m_FreeSecond, m_Lift;
    std::vector<Call> m_Calls;
};

TEST_F(ViewSettingsTest, ACardShowsTheManagerWithItsConfiguredAbilityItsLiveTimerAndItsDescription) {
    auto configurator = MakeConfigurator();
    // Started before the card is made, so the card has to pick up a timer that is already running.
    m_Placed->SetTimer(TimerState::Active, 60);
    auto card = configurator->Configure(m_Placed);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->ManagerRarity(), ManagerRarity::Zedo);
    EXPECT_EQ(card->Icon(), "icon_0");
    EXPECT_EQ(card->Name(), m_Config->GetName(0));
    EXPECT_FALSE(card->Name().empty());
    EXPECT_EQ(card->Index(), 0);
    EXPECT_EQ(card->LineIndex(), 1);
    EXPECT_EQ(card->LocationKey(), std::nullopt);
    EXPECT_EQ(card->LineKey(), LineKey::Mine(1));
    EXPECT_EQ(card->ManagerType(), ManagerType::MineSpeed);
    EXPECT_FALSE(card->SpecialButtonState().has_value());
    EXPECT_FALSE(card->AlreadyAssignedCallback());
    // The ability's values are the config's for the kind and rarity.
    const ManagerInfo expected = m_Config->GetManagerInfo(ProductionGroup::Mine, ManagerType::MineSpeed, ManagerRarity::Zedo);
    EXPECT_EQ(card->Info().EffectType, ProdParamType::RssPerSec);
    EXPECT_EQ(card->Info().Effect(), expected.Effect());
    EXPECT_EQ(card->Info().ActiveTime(), expected.ActiveTime());
    EXPECT_EQ(card->Info().CdTime(), expected.CdTime());
    // The number is formatted with the same culture helper as the text, so the check does not
    // depend on the value in the config, only on its place in the sentence.
    EXPECT_EQ(card->EffectViewConfig().EffectDescription,
              "Miners dig x" + NumberCulture::General(expected.Effect()) + " faster");
    EXPECT_EQ(card->EffectViewConfig().EffectIcon, "effect_MineSpeed");
    EXPECT_EQ(card->EffectViewConfig().EffectButtonBack, "effect_button_back");

    // The card's timer reads the record as it goes on.
    ASSERT_TRUE(card->Timer());
    EXPECT_EQ(card->Timer()->TimerState(), TimerState::Active);
    EXPECT_FLOAT_EQ(card->Timer()->BaseTime(), 60);
    // 60 s less the 15 s passed leaves 45, read through the card made before the clock moved.
    m_Clock->Advance(15);
    EXPECT_NEAR(card->Timer()->GetTimeLeft(), 45, 0.01);
    m_Placed->SetTimer(TimerState::Cooldown, 100);
    EXPECT_EQ(card->Timer()->TimerState(), TimerState::Cooldown);
    // And keeps it alive after the roster lets it go (a prestige while the window is open).
    std::weak_ptr<ManagerData> weak = m_Placed;
    // The fixture's pointer and the save's are both dropped, which leaves the card as the only
    // owner. The weak pointer watches the record without keeping it alive itself.
    m_Placed.reset();
    m_Save.Datas().clear();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(card->Timer()->TimerState(), TimerState::Cooldown);
    card.reset();
    // Once the card is gone the record goes too, so neither the configurator nor a callback still
    // holds it.
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(ViewSettingsTest, TheCardButtonsCallTheOperationsWithTheManagerAndItsLine) {
    auto configurator = MakeConfigurator();
    auto card = configurator->Configure(m_FreeFirst);
    // This manager was never placed, so its line number is still 0 and the first three presses
    // report Mine(0).
    card->ActivateCallback()();
    card->DiscardCallback()();
    card->SellCallback()();
    // Hiring takes its line from the caller, as the manager does not stand on the target line yet.
    card->HireCallback()(LineKey::Mine(4));
    // HireTarget takes the manager as well, so one card can pass on another card's manager: here
    // the lift's, not its own.
    card->HireTarget()(m_Lift, LineKey::Lift());
    // The line is the one the manager stands on when the button is pressed.
    Place(*m_FreeFirst, 2);
    // The same card is pressed again without a new Configure, so Mine(2) can only come from
    // reading the record at the press.
    card->ActivateCallback()();
    struct Expected {
        const char* operation;
        std::shared_ptr<IManagerData> manager;
        LineKey line;
    };
    const std::vector<Expected> expected = {
        {"activate", m_FreeFirst, LineKey::Mine(0)}, {"discard", m_FreeFirst, LineKey::Mine(0)}, {"sell", m_FreeFirst, LineKey::Mine(0)},
        {"hire", m_FreeFirst, LineKey::Mine(4)},     {"hire", m_Lift, LineKey::Lift()},          {"activate", m_FreeFirst, LineKey::Mine(2)},
    };
    // Stops the test on a wrong count, since the loop below indexes both lists by the same number.
    ASSERT_EQ(m_Calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(m_Calls[i].operation, expected[i].operation) << i;
        EXPECT_EQ(m_Calls[i].manager, expected[i].manager) << i;
        EXPECT_EQ(m_Calls[i].line, expected[i].line) << i;
    }

    // Without operations the buttons do nothing.
    auto silent = MakeConfigurator(false)->Configure(m_FreeFirst);
    silent->ActivateCallback()();
    silent->HireCallback()(LineKey::Mine(0));
    silent->HireTarget()(m_FreeFirst, LineKey::Mine(0));
    EXPECT_EQ(m_Calls.size(), expected.size());
}

TEST_F(ViewSettingsTest, TheArrivalAnimationPlaysOnTheFirstCardOnly) {
    auto configurator = MakeConfigurator();
    m_FreeSecond->SetIsAnimationNeeded(true);
    // Configure hands the flag to the card and clears it on the record, so a second card for the
    // same manager stays still. Building a card therefore changes the record.
    EXPECT_TRUE(configurator->Configure(m_FreeSecond)->IsAnimationNeeded());
    EXPECT_FALSE(m_FreeSecond->IsAnimationNeeded());
    EXPECT_FALSE(configurator->Configure(m_FreeSecond)->IsAnimationNeeded());
}

TEST_F(ViewSettingsTest, TheWindowListsTheFreeManagersOfOneKindAndTheReviewThePlacedOnesWithTheProductivityTexts) {
    auto configurator = MakeConfigurator();
    auto category = configurator->Configure(&m_Save, ManagerType::MineSpeed, LineKey::Mine(1));
    EXPECT_EQ(category->SelectedLine(), LineKey::Mine(1));
    // Free, of the kind, in hire order; the placed one is not offered.
    EXPECT_EQ(Ids(*category), (std::vector<int>{1, 3}));
    EXPECT_EQ(Ids(*configurator->Configure(&m_Save, ManagerType::Sale, LineKey::Mine(0))), (std::vector<int>{2}));
    EXPECT_EQ(Ids(*configurator->Configure(&m_Save, ManagerType::CargoAmount, LineKey::Trade())), (std::vector<int>{5}));
    // The lift's only LoadSpeed manager, id 4, is placed, so the kind matches and the list is
    // still empty.
    EXPECT_TRUE(Ids(*configurator->Configure(&m_Save, ManagerType::LoadSpeed, LineKey::Lift())).empty());

    auto review = configurator->Configure(&m_Save);
    EXPECT_EQ(review->SelectedLine(), LineKey::Mine(0));
    // Groups in stored order (lift, warehouse, shafts), then hire order.
    EXPECT_EQ(Ids(*review), (std::vector<int>{4, 0}));

    using Entries = GroupManagersViewSettings::ProductivityEntries;
    const Entries texts = {{ProductionGroup::Lift, "1,5k"}, {ProductionGroup::Trade, "900"}, {ProductionGroup::Mine, "12,3M"}};
    EXPECT_EQ(review->GroupViewManagersSettings().ProductivityMap(), texts);
    EXPECT_EQ(category->GroupViewManagersSettings().ProductivityMap(), texts);
    // A missing getter leaves its entry without text.
    auto silent = MakeConfigurator(false)->Configure(&m_Save);
    // The shafts' entry stays in the map with an empty string instead of being left out, so a
    // reader of the map still finds all three groups.
    EXPECT_EQ(silent->GroupViewManagersSettings().ProductivityMap(),
              (Entries{{ProductionGroup::Lift, "1,5k"}, {ProductionGroup::Trade, "900"}, {ProductionGroup::Mine, ""}}));
    EXPECT_EQ(*silent->GroupViewManagersSettings().Productivity(ProductionGroup::Mine), "");
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(ViewSettingsTest, MissingRecordsGiveEmptyDataAndSayWhy) {
    auto configurator = MakeConfigurator();
    // The typed empty pointer picks the overload for a single record. A bare nullptr, as in the
    // loop below, prefers the overload that takes a pointer to the save.
    EXPECT_EQ(configurator->Configure(std::shared_ptr<ManagerData>()), nullptr);
    for (auto settings : {configurator->Configure(nullptr), configurator->Configure(nullptr, ManagerType::Sale, LineKey::Lift())}) {
        EXPECT_TRUE(settings->GroupViewManagersSettings().Views().empty());
        EXPECT_TRUE(settings->GroupViewManagersSettings().ProductivityMap().empty());
    }
    // An active location without a record yet, and a broken save without the lift's group.
    m_Save.SetActiveLocation(LocationKey{Island::Island2, Location::Location1});
    EXPECT_TRUE(configurator->Configure(&m_Save)->GroupViewManagersSettings().ProductivityMap().empty());
    m_Save.SetActiveLocation(LocationKey{Island::Island1, Location::Location2});
    auto& groups = m_Save.ActiveData()->Groups();
    // The lift's group is stored first, so erasing the first entry removes exactly the group asked
    // for next.
    groups.erase(groups.begin());
    EXPECT_TRUE(configurator->Configure(&m_Save, ManagerType::LoadSpeed, LineKey::Lift())->GroupViewManagersSettings().Views().empty());
    const std::string noSave = "WindowManagersViewSettingsConfigurator >> GlobalData is null. At Configure(GlobalData, ManagerType)";
    const std::string noList = "WindowManagersViewSettingsConfigurator >> List is null";
    // One message per call in call order: the null record, the two null saves, then the location
    // without a record and the erased lift group, which share the same text.
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"WindowManagersViewSettingsConfigurator >> ManagerData is null", noSave, noSave, noList, noList}));
}

TEST_F(ViewSettingsTest, EachKindOfEachLineHasItsDescriptionAndEveryDescriptionHasText) {
    struct Case {
        ProductionGroup group;
        ManagerType type;
        // A null key marks a kind that this group has no description for.
        const char* key;
    };
    const Case cases[] = {
        {ProductionGroup::Mine, ManagerType::MoveSpeed, "ManagerEffect_Shaft_MoveTime"},
        {ProductionGroup::Mine, ManagerType::Sale, "ManagerEffect_Shaft_UpgradeCost"},
        {ProductionGroup::Mine, ManagerType::MineSpeed, "ManagerEffect_Shaft_RssPerSec"},
        {ProductionGroup::Mine, ManagerType::LoadSpeed, nullptr},
        {ProductionGroup::Mine, ManagerType::CargoAmount, nullptr},
        {ProductionGroup::Lift, ManagerType::MoveSpeed, "ManagerEffect_Elevator_MoveTime"},
        {ProductionGroup::Lift, ManagerType::Sale, "ManagerEffect_Elevator_UpgradeCost"},
        {ProductionGroup::Lift, ManagerType::MineSpeed, nullptr},
        {ProductionGroup::Lift, ManagerType::LoadSpeed, "ManagerEffect_Elevator_RssPerSec"},
        {ProductionGroup::Lift, ManagerType::CargoAmount, "ManagerEffect_Elevator_CargoAmount"},
        {ProductionGroup::Trade, ManagerType::MoveSpeed, "ManagerEffect_Warehouse_MoveTime"},
        {ProductionGroup::Trade, ManagerType::Sale, "ManagerEffect_Warehouse_UpgradeCost"},
        {ProductionGroup::Trade, ManagerType::LoadSpeed, "ManagerEffect_Warehouse_RssPerSec"},
        {ProductionGroup::Trade, ManagerType::CargoAmount, "ManagerEffect_Warehouse_CargoAmount"},
        {ProductionGroup::Trade, ManagerType::Super, nullptr},
    };
    ManagerDescriptionLocalizer localizer;
    for (const Case& c : cases) {
        ManagerInfo info;
        info.Group = c.group;
        info.Type = c.type;
        // A fraction, so finding "1.5" in the text proves that the value was filled in and not
        // rounded.
        info.param.effect = 1.5f;
        const auto text = localizer.LocalizeByDataInfo(info);
        if (!c.key) {
            EXPECT_FALSE(text.has_value()) << ToString(c.group) << " " << ToString(c.type);
            continue;
        }
        EXPECT_TRUE(Localization::LocalizeMain::CheckLocalizedKey(c.key)) << c.key;
        ASSERT_TRUE(text.has_value()) << c.key;
        EXPECT_NE(text->find("1.5"), std::string::npos) << *text;
        EXPECT_EQ(text->find('#'), std::string::npos) << *text;
        EXPECT_EQ(text->find("{0}"), std::string::npos) << *text;
    }
    // A kind without a description is a normal answer and logs nothing. Only the unknown group
    // below is an error.
    EXPECT_TRUE(m_Log.Errors().empty());

    ManagerInfo outside;
    // A value outside the groups of the table, to reach the branch for a group the localizer does
    // not know.
    outside.Group = static_cast<ProductionGroup>(9);
    EXPECT_FALSE(localizer.LocalizeByDataInfo(outside).has_value());
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Не найден по ProductionGroup"}));
}

}  // namespace
