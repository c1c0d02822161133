/*
 * Provides the shared ground on which a lift or warehouse line can run without the rest of the
 * game. LineTest::SetUp builds three locations from small tables with round numbers and collects
 * the fake services; BuildLift and BuildTrade make the scenes, and Wire joins a line with those
 * services in a container. A test therefore chooses its fakes before Wire, while values inside a
 * fake can be changed at any time, as the fixture owns it. FakeShafts holds real shaft objects, so
 * the lift loads from true containers and hears of new shafts by event.
 */
#pragma once
// Helpers of the lift and warehouse tests: the locations config with the lines' tables and
// views, real shafts behind the mines' read side, and the two line scenes built the way their
// scene templates build them.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QuietNeighbours.h"
#include "FakeBeans.h"
#include "ProductionTestSupport.h"
#include "ShaftTestSupport.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/IDataLoadRequester.h"
#include "platform/ui/CanvasGroup.h"
#include "production/BigLocationsConfig.h"
#include "production/ILocationsViewCollector.h"
#include "production/IProductionBonus.h"
#include "production/Lift/LiftController.h"
#include "production/LocationsConfigController.h"
#include "production/Interfaces/IUpgradeProductionWindow.h"
#include "production/Trade/TradeController.h"
#include "production/Views/LiftView.h"

namespace line_tests {

using namespace shaft_tests;

// The first two share an island and the third does not, so a test can tell what depends on the
// location from what depends on the island.
inline const LocationKey kFirst{Island::Island1, Location::Location1};
inline const LocationKey kSecond{Island::Island1, Location::Location2};
inline const LocationKey kOtherIsland{Island::Island2, Location::Location1};

// These names are the link between RegisterLinePrefabs, which stores a builder under each, and
// FakeViewCollector, whose configs ask for them. A name used in one place only would leave a view
// that cannot be built.
inline const char* kLiftHead = "Tests/LiftHead";
inline const char* kLiftBox = "Tests/LiftBox";
inline const char* kLiftBottom = "Tests/LiftBottom";
inline const char* kLiftBlock = "Tests/LiftBlock";
inline const char* kTradeView = "Tests/TradeView";
inline const char* kTrolley = "Tests/Trolley";

inline void RegisterLinePrefabs() {
    RegisterTestPrefabs();
    // The registry outlives a single test, and every scene builder calls this function, so each
    // name is registered only if it is not there yet.
    if (!LineViewPrefab::Has(kLiftHead))
        LineViewPrefab::Register(kLiftHead, [](engine::GameObject* parent) {
            auto* root = engine::GameObject::Create("LiftHead", parent);
            auto* view = root->AddComponent<LiftView>();
            view->goods = engine::GameObject::Create("goods", root);
            engine::GameObject::Create("ore", view->goods.Get())->AddComponent<ui::SpriteRenderer>();
            view->rope = engine::GameObject::Create("rope", root);
            return root;
        });
    // For these views an empty object is enough. The builder takes the name by copy, because it
    // runs long after the loop variable is gone.
    for (const char* name : {kLiftBox, kLiftBottom, kLiftBlock, kTradeView})
        if (!LineViewPrefab::Has(name))
            LineViewPrefab::Register(name, [name](engine::GameObject* parent) { return engine::GameObject::Create(name, parent); });
    if (!LineViewPrefab::Has(kTrolley))
        LineViewPrefab::Register(kTrolley, [](engine::GameObject* parent) {
            auto* root = engine::GameObject::Create("Trolley", parent);
            auto* trolley = root->AddComponent<Trolley>();
            trolley->goods = engine::GameObject::Create("goods", root);
            trolley->center = engine::GameObject::Create("center", root);
            auto* label = engine::GameObject::Create("label", root);
            auto* cargo = label->AddComponent<CargoLabel>();
            // The text and the label component sit on the same object and have to be linked by
            // hand, as nothing else in this scene code fills the field.
            cargo->_label = label->AddComponent<ui::Text>();
            trolley->_cargoLabel = cargo;
            return root;
        });
}

// Rows of (cost, walk, rss, cargo, workers) of a line of a location.
inline std::shared_ptr<ProductionLineConfig> LineTable(const std::vector<std::array<double, 5>>& rows, LineKey line,
                                                       LocationKey location) {
    return MakeTable(rows, line, location);
}

// The lift: a step of 1 s per shaft, loading 10 per second, 100 per trip; row i costs 100 i.
inline std::shared_ptr<ProductionLineConfig> LiftTable(LocationKey location = kFirst, double cargo = 100, double rss = 10, int rows = 20) {
    std::vector<std::array<double, 5>> table;
    // Row 0 is the starting level and costs nothing, so 20 rows allow 19 upgrades and a top level
    // of 19. Going from level 0 to 3 costs 100 + 200 + 300 = 600 before any factor.
    for (int i = 0; i < rows; ++i) table.push_back({100.0 * i, 1, rss, cargo, 1});
    return LineTable(table, LineKey::Lift(), location);
}

// The warehouse: walks of 1 s (distance 10 at speed 10), loading 20 per second, 50 per trolley;
// one worker below level 5, three from level 5.
inline std::shared_ptr<ProductionLineConfig> TradeTable(LocationKey location = kFirst, double cargo = 50, int rows = 20) {
    std::vector<std::array<double, 5>> table;
    // Row 5 is also where AddLineMilestones sets the change of look, so an upgrade across it
    // changes the number of workers and the view together.
    for (int i = 0; i < rows; ++i) table.push_back({100.0 * i, 10, 20, cargo, i < 5 ? 1.0 : 3.0});
    return LineTable(table, LineKey::Trade(), location);
}

class FakeViewCollector final : public ILocationsViewCollector {
public:
    FakeViewCollector() {
        // The config objects are declared further down, but their initializers run before this
        // body, so they can be filled here. Tests may change them later through the public
        // pointers.
        lift->group = ProductionGroup::Lift;
        // Each list has two entries to cover both looks, the one below level 5 and the one from
        // level 5 on. They name the same prefab, so a test sees the rebuild by the change of
        // object and not by a different view.
        lift->view_objects = {kLiftHead, kLiftHead};
        lift->box_objects = {kLiftBox, kLiftBox};
        lift->bottom_objects = {kLiftBottom, kLiftBottom};
        lift->block_objects = {kLiftBlock, kLiftBlock};
        lift->fountainItem = kTestFountainPiece;
        trade->group = ProductionGroup::Trade;
        trade->view_objects = {kTradeView, kTradeView};
        trade->m_Trolley = kTrolley;
        trade->m_TrolleyMaterials = {"wood", "iron"};
        trade->fountain_item = kTestFountainPiece;
        resource->m_ResourceIcon = "ore_gold";
    }
    std::shared_ptr<LiftViewConfig> lift = std::make_shared<LiftViewConfig>();
    std::shared_ptr<TradeViewConfig> trade = std::make_shared<TradeViewConfig>();
    std::shared_ptr<CoreGameplay::Mine::LocationsView::ResourceConfig> resource =
        std::make_shared<CoreGameplay::Mine::LocationsView::ResourceConfig>();
    // The shafts' view config, for a test that runs shafts beside the lines; none by default.
    std::shared_ptr<const SimpleLineViewConfig> shaft;

protected:
    // The result carries no type, so the object returned must be exactly of the type asked for; a
    // new config type needs its own line here. The asset name is ignored, which means all
    // locations share the same views. An unknown type gives null.
    std::shared_ptr<const void> GetLocationViewAssetOfType(std::type_index type, const std::string&) override {
        if (type == typeid(MineViewConfig)) return shaft;
        if (type == typeid(LiftViewConfig)) return lift;
        if (type == typeid(TradeViewConfig)) return trade;
        if (type == typeid(CoreGameplay::Mine::LocationsView::ResourceConfig)) return resource;
        return nullptr;
    }
};

// Milestones of the lift and the warehouse at 10 and 25; the look changes at level 5.
inline void AddLineMilestones(LocationConfig& config) {
    for (ProductionGroup group : {ProductionGroup::Lift, ProductionGroup::Trade}) {
        // Each group gets an object of its own. With a shared one, a test that changed the lift's
        // steps would change the warehouse's as well, and the group field could hold just one
        // value.
        auto milestones = std::make_shared<BigUpdateConfig>();
        milestones->group = group;
        milestones->big_update_levels = {10, 25};
        milestones->reward_by_prestige = {1};
        milestones->skin_update_levels = {5};
        config.big_updates.push_back(milestones);
    }
}

// A location asset with the lift and warehouse tables.
inline std::shared_ptr<LocationConfig> MakeLocation(LocationKey key, std::shared_ptr<ProductionLineConfig> lift,
                                                    std::shared_ptr<ProductionLineConfig> trade) {
    auto config = std::make_shared<LocationConfig>();
    config->location = key;
    AddLineMilestones(*config);
    // The names only have to be present: FakeViewCollector answers by type and does not look at
    // them.
    config->m_AssetNamesCollection.m_AssetNamesByGroup = {{{"lifts/test"}, ProductionGroup::Lift}, {{"trades/test"}, ProductionGroup::Trade}};
    config->m_AssetNamesCollection.m_ResourcesAssetName = {"resources/test"};
    // The tables are moved into a local that lives until the end of this function, and the config
    // receives its address for the length of the call.
    LocationConfig::LineConfigs tables{std::move(lift), std::move(trade)};
    config->SetProdConfigs(&tables);
    return config;
}

class FakeBonus final : public IProductionBonus {
public:
    // A location without an entry gets the neutral factor 1, so sales are unchanged unless a test
    // asks for a bonus.
    double LocationActiveBonus(const LocationKey& location) const override {
        auto it = bonus.find(location);
        return it == bonus.end() ? 1.0 : it->second;
    }
    std::map<LocationKey, double> bonus;
};

class FakeUpgradeWindow final : public IUpgradeProductionWindow {
public:
    // Keeps the line's key and not the target itself, so a test can check the list even after the
    // line is gone.
    void Show(IUpgradable& target) override { shown.push_back(target.LineKey()); }
    std::vector<LineKey> shown;
};

// The shafts of the location, real ones, one above the other 10 units apart.
class FakeShafts final : public IMinesState {
public:
    int MinesCount() const override { return static_cast<int>(shafts.size()); }
    engine::Event<int>& OnMineAdded() override { return added; }
    // An index out of range gives the nearest shaft: with three shafts, 7 gives the last one. The
    // check for an empty list must come first, because Clamp would then have an upper bound of -1
    // below its lower bound of 0, which std::clamp does not allow.
    MineLine* GetMine(int shaft) override { return shafts.empty() ? nullptr : shafts[Clamp(shaft)].line; }
    engine::GameObject* GetLiftAnchor(int shaft) override { return shafts.empty() ? nullptr : GetMine(shaft)->lift_anchor.Get(); }
    engine::GameObject* GetLiftBottomAnchor(int shaft) override {
        return shafts.empty() ? nullptr : GetMine(shaft)->lift_bottom_anchor.Get();
    }
    // Without shafts GetMine returns null, and the conversion to the interface keeps it null.
    IProductContainer* GetContainer(int shaft) override { return GetMine(shaft); }
    int GetCountOpenShaftInMine(const LocationKey& location) const override {
        // An entry in open overrides the real count. This lets a test give a location that is not
        // on the scene its own number of shafts, for example 0 for the second location while one
        // shaft stands here.
        auto it = open.find(location);
        return it != open.end() ? it->second : MinesCount();
    }
    void KillAnimations() override {}

    // A shaft holding `ore`.
    MineLine& Add(int ore, bool announce = true) {
        ShaftScene scene = BuildShaft();
        // Taken before the shaft is stored, so the first one gets 0. The index also sets the
        // depth: shaft 0 lies at y = -10, shaft 2 at y = -30, which the lift crosses in three
        // steps.
        const int index = MinesCount();
        scene.root->localPosition.y = -10.0f * static_cast<float>(index + 1);
        scene.line->lift_anchor = engine::GameObject::Create("lift_anchor", scene.root);
        scene.line->lift_bottom_anchor = engine::GameObject::Create("lift_bottom_anchor", scene.root);
        // Relative to the shaft, so the bottom anchor of shaft 0 ends up at -10 - 5 = -15.
        scene.line->lift_bottom_anchor->localPosition.y = -5;
        auto data = std::make_shared<ProductionLineData>();
        data->id = index;
        // The table has one row, so these shafts have a level but no upgrades. The neighbours are
        // passed on as they are at this moment and have to be filled in before the first Add,
        // which LineTest::SetUp does.
        scene.line->SetMine(MakeGroup(MakeTable({{0, 2, 5, 10, 1}})), data, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                            unitNeighbours);
        scene.line->SetContainerAmount(BigIntegerWrapper(ore));
        // Stored before the event is raised, because a listener that asks for the count or for
        // this shaft must already find it. With announce false the lift is not told.
        shafts.push_back(scene);
        if (announce) added.Invoke(index);
        // The scene entries hold pointers to engine objects, so this reference stays good when the
        // vector grows with later calls.
        return *scene.line;
    }
    // For tests only, and without the limit that GetMine applies: the index must belong to an
    // existing shaft.
    MineLine& Shaft(int i) { return *shafts[static_cast<std::size_t>(i)].line; }

    std::vector<ShaftScene> shafts;
    std::map<LocationKey, int> open;
    // What the shafts' parameter units take, as the mines controller hands it to its shafts.
    ProductionParamsUnit::Neighbours unitNeighbours;
    engine::Event<int> added;

private:
    std::size_t Clamp(int shaft) const { return static_cast<std::size_t>(std::clamp(shaft, 0, MinesCount() - 1)); }
};

struct UpgradeButtonParts {
    LineUpgradeButton* upgrade = nullptr;
    ui::Button* button = nullptr;
    ui::Text* level = nullptr;
    std::vector<engine::GameObject*> arrows;
};

inline UpgradeButtonParts MakeUpgradeButton(engine::GameObject* parent) {
    UpgradeButtonParts parts;
    auto* object = engine::GameObject::Create("upgrade_button", parent);
    parts.upgrade = object->AddComponent<LineUpgradeButton>();
    parts.button = object->AddComponent<ui::Button>();
    parts.upgrade->m_UpdateButton = parts.button;
    parts.level = engine::GameObject::Create("level", object)->AddComponent<ui::Text>();
    parts.upgrade->m_Level = parts.level;
    // The same three objects go into the button and into the returned parts in the same order, so
    // arrows[1] in a test is the button's second arrow.
    for (int i = 0; i < 3; ++i) {
        parts.arrows.push_back(engine::GameObject::Create("arrow" + std::to_string(i), object));
        parts.upgrade->m_Arrows.emplace_back(parts.arrows.back());
    }
    return parts;
}

inline ContainerView* MakeLabel(const std::string& name, engine::GameObject* parent) {
    auto* object = engine::GameObject::Create(name, parent);
    // View and text share one object, so hiding that object hides the number too.
    auto* view = object->AddComponent<ContainerView>();
    view->label = object->AddComponent<ui::Text>();
    return view;
}

struct LiftScene {
    LiftController* lift = nullptr;
    LiftWorker* cabin = nullptr;
    engine::GameObject* root = nullptr;
    UpgradeButtonParts button;
};

// The cabin rests at y = 0 above the shafts.
inline LiftScene BuildLift() {
    // The prefabs come first, since the line builds its views by name once it starts. The function
    // only creates and links objects; the test still has to call Wire, Load, PreInit and Initing
    // in that order.
    RegisterLinePrefabs();
    LiftScene scene;
    scene.root = engine::GameObject::Create("Lift");
    scene.lift = scene.root->AddComponent<LiftController>();
    scene.lift->start_position = engine::GameObject::Create("start_position", scene.root);
    scene.lift->view_root_lift = engine::GameObject::Create("view_root_lift", scene.root);
    scene.lift->bottom_root = engine::GameObject::Create("bottom_root", scene.root);
    scene.lift->container_view = MakeLabel("container_view", scene.root);
    auto* catcher = engine::GameObject::Create("worker_click_catcher", scene.root);
    // Gives the catcher an area of 4 x 4 units that a simulated tap can hit.
    catcher->AddComponent<ui::BoxCollider2D>()->size = {4, 4};
    scene.lift->worker_click_catcher = catcher->AddComponent<Utility::UIElements::CustomEventTrigger>();
    scene.button = MakeUpgradeButton(scene.root);
    scene.lift->upgrade_button = scene.button.upgrade;
    auto* cabinObject = engine::GameObject::Create("cabin", scene.root);
    scene.cabin = cabinObject->AddComponent<LiftWorker>();
    scene.cabin->liftBoxRoot = engine::GameObject::Create("box_root", cabinObject);
    scene.cabin->character_anchor = engine::GameObject::Create("character_anchor", cabinObject);
    scene.cabin->container_view = MakeLabel("cargo_label", cabinObject);
    // The fountain hangs on the lift's root and not on the cabin, so it stays in place while the
    // cabin moves down the shafts.
    scene.cabin->fountainAnim = engine::GameObject::Create("fountain", scene.root)->AddComponent<FountainAnim>();
    scene.lift->worker = scene.cabin;
    return scene;
}

struct TradeScene {
    TradeController* trade = nullptr;
    engine::GameObject* root = nullptr;
    UpgradeButtonParts button;
};

// The lift side at x = -10, the market at x = 0.
inline TradeScene BuildTrade() {
    // Like BuildLift, this only creates and links the parts, and the line does not run until it
    // has been wired and started by the test.
    RegisterLinePrefabs();
    TradeScene scene;
    scene.root = engine::GameObject::Create("Trade");
    TradeController* trade = scene.trade = scene.root->AddComponent<TradeController>();
    trade->a1 = engine::GameObject::Create("a1", scene.root);
    trade->b1 = engine::GameObject::Create("b1", scene.root);
    // The 10 units between the two sides give the walk of 1 s at the speed of 10 in TradeTable.
    // Moving a point changes the times the tests expect.
    trade->b1->localPosition.x = -10;
    trade->b2 = engine::GameObject::Create("b2", scene.root);
    trade->b2->localPosition.x = -10;
    trade->a2 = engine::GameObject::Create("a2", scene.root);
    trade->workers_parent = engine::GameObject::Create("workers", scene.root);
    trade->view_parent = engine::GameObject::Create("view_parent", scene.root);
    trade->lift_fountain = engine::GameObject::Create("lift_fountain", scene.root)->AddComponent<FountainAnim>();
    trade->sell_fountain = engine::GameObject::Create("sell_fountain", scene.root)->AddComponent<FountainAnim>();
    trade->rootEarn = engine::GameObject::Create("rootEarn", scene.root);
    auto* coinObject = engine::GameObject::Create("coin", scene.root);
    auto* coin = coinObject->AddComponent<EarnCoinPrefab>();
    coin->label = coinObject->AddComponent<ui::Text>();
    coin->icon = engine::GameObject::Create("icon", coinObject)->AddComponent<ui::Image>();
    coin->group = coinObject->AddComponent<ui::CanvasGroup>();
    // This coin is the pattern that the line is given as its prefab, so it stays hidden itself.
    coinObject->SetActive(false);
    trade->coin_prefab = coin;
    trade->m_Canvas = engine::GameObject::Create("canvas", scene.root);
    scene.button = MakeUpgradeButton(scene.root);
    trade->upgrade_button = scene.button.upgrade;
    auto* catcher = engine::GameObject::Create("worker_click_catcher", scene.root);
    trade->worker_click_catcher = catcher->AddComponent<Utility::UIElements::CustomEventTrigger>();
    return scene;
}

// What the locations config asks of its container, of which the lines read only the given
// tables: no configs and no bundles.
using testing_support::NoBundles;
using testing_support::NoConfigs;

// Two locations of the first island and one of the second, each with both lines; the
// services the lines read, as tests set them, given to each line's container (`Wire`).
class LineTest : public production_tests::ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // Made in every test and handed to each container by Wire, so several lines of one test
        // read the same location tables.
        m_Configs = production_tests::Make<LocationsConfigController>("LocationsConfigController");
        auto big = std::make_shared<BigLocationsConfig>();
        IslandBlock first;
        first.island = Island::Island1;
        first.locations = {MakeLocation(kFirst, LiftTable(kFirst), TradeTable(kFirst)),
                           MakeLocation(kSecond, LiftTable(kSecond, 300, 100), TradeTable(kSecond, 200))};
        IslandBlock second;
        second.island = Island::Island2;
        second.locations = {MakeLocation(kOtherIsland, LiftTable(kOtherIsland), TradeTable(kOtherIsland))};
        big->islands = {first, second};
        m_Configs->SetBigLocationsConfig(big);
        // Read during set-up, so a derived fixture that brings its own managers and shafts has to
        // clear the flag before it calls this function. Otherwise the container would have two
        // candidates for the same interface.
        if (m_FakeManagersAndShafts) m_Fakes.Add<IMinesState>(m_Shafts);
        // These point to the fixture's own fakes, so a bonus that a test changes later also counts
        // for shafts added before.
        m_Shafts.unitNeighbours = {&m_Passive, &m_Cards, &m_Prestige, nullptr};
        m_Fakes.Add<ILocationsViewSource>(m_Locations);
        m_Fakes.Add<ILocationsViewCollector>(m_Collector);
        m_Fakes.Add<ISoftCurrencyController>(m_Wallet);
        if (m_FakeManagersAndShafts) m_Fakes.Add<IManagerController>(m_Managers);
        m_Fakes.Add<IPassiveBoostController>(m_Passive);
        m_Fakes.Add<ICardsController>(m_Cards);
        m_Fakes.Add<IPrestigeController>(m_Prestige);
        m_Fakes.Add<IEffectSuperManagersController>(m_SuperManagers);
        m_Fakes.Add<CoreGameplay::BalanceSettings::ILocationsBalanceHolder>(m_Balance);
        m_Fakes.Add<IUpgradeProductionWindow>(m_Window);
        m_Fakes.Add<IProductionBonus>(m_Bonus);
        // A plain bean of the game that an earlier test of the program registered is made in
        // every container: a fake beside it would be a second candidate.
        if (!production_tests::ClassAnswers(typeid(Common::ConfigsProviding::IConfigsProvider)))
            m_Fakes.Add<Common::ConfigsProviding::IConfigsProvider>(m_NoConfigs);
        if (!production_tests::ClassAnswers(typeid(IDataLoadRequester))) m_Fakes.Add<IDataLoadRequester>(m_NoBundles);
        // The handle is kept in the fixture so that the analytics fake stays provided until the
        // test is over.
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
    }
    // The line's container, as the game scene's boot gives it its neighbours: the fakes and
    // the locations config. One for each line (a container holds one bean of a name).
    void Wire(engine::Component* line) {
        // Keeps every container for the length of the test, with the newest at the back. A null
        // line is allowed and gives a container without one, as the work complete tests use it.
        m_Contexts.push_back(production_tests::WireRegistered<LiftController, TradeController, LocationsConfigController>({line, m_Configs}));
    }
    // Places (or takes off) a manager the way the managers tell the lines.
    void PlaceManager(LineKey line, bool placed = true) {
        // The set changes before the event goes out, so a line that reacts by asking the managers
        // already gets the new answer.
        if (placed) m_Managers.placed.insert(line);
        else m_Managers.placed.erase(line);
        m_Managers.placedChanged.Invoke(line, placed);
    }
    void SwitchTo(LocationKey key, ILocationChangeReciver& line) {
        // The source of the current location is updated first, because the line may read it during
        // the two calls. Only the line passed in is told; another line of the same test needs its
        // own call.
        m_Locations.current = key;
        line.LocationChanged(key);
        line.AfterLocationChanged(key);
    }

    FakeShafts m_Shafts;
    LocationsConfigController* m_Configs = nullptr;
    FakeViewCollector m_Collector;
    FakeWallet m_Wallet;
    FakeManagers m_Managers;
    // False where the test's container holds the game's own managers and shafts.
    bool m_FakeManagersAndShafts = true;
    FakePassiveBoosts m_Passive;
    FakeCards m_Cards;
    FakePrestige m_Prestige;
    FakeAnalytics m_Analytics;
    FakeSuperManagers m_SuperManagers;
    FakeBalance m_Balance;
    FakeUpgradeWindow m_Window;
    FakeBonus m_Bonus;
    NoConfigs m_NoConfigs;
    NoBundles m_NoBundles;
    testing_support::FakeBeans m_Fakes;
    std::vector<engine::Subscription> m_Provided;
    // Members are destroyed in reverse order, so the containers, declared last, go before the
    // fakes and handles they use. A new fake belongs above this line.
    std::vector<std::shared_ptr<Hollin::ApplicationContext>> m_Contexts;
};

}  // namespace line_tests
