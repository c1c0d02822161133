// A pass's skin as the game loads it: its sprites by the entry's label out of a content bundle
// in one batch, the atlas sprites from the label's atlas, the texts localized, and released by
// the label again; a name the label lacks ends the load with its error.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "WindowTestScene.h"
#include "ZipArchive.h"
#include <nlohmann/json.hpp>
#include "content/assets/AssetController.h"
#include "content/assets/BundleAssetFacility.h"
#include "screens/BattlePass/BattlePassIconLoader.h"
#include "screens/BattlePass/BattlePassSkin.h"
#include "screens/BattlePass/BattlePassViewManager.h"
#include "battlepass/StateMachine/BattlePassStateMachineConfigurator.h"
#include "screens/BattlePass/BattlePassEndWindow.h"

namespace battle_pass_skin_load_tests_file {

using Common::AssetBundles::LoadedBundle;
using Common::Assets::AssetController;
using Common::Assets::BundleAssetFacility;

// An entry whose every label sprite is "s_<what>", over the label "pass_look".
BattlePassSkinConfig Entry() {
    BattlePassSkinConfig c;
    c.m_Id = "traning_pass";
    c.m_Label = "pass_look";
    c.m_IsUserPattern = true;
    c.m_TitleBackAtlasName = "look_atlas";
    c.m_OfferLogoPrefabArtName = "PassLogo";
    c.m_BackColor = {0.5f, 0.25f, 1, 1};
#define SPRITE_NAME(json, field, skin) c.m_##field = "s_" #skin;
    BATTLE_PASS_SKIN_LABEL_SPRITES(SPRITE_NAME)
    BATTLE_PASS_SKIN_ATLAS_SPRITES(SPRITE_NAME)
#undef SPRITE_NAME
    c.m_BattlePassWindowHeaderLocalizeKey = "no_such_key";
    return c;
}

class BattlePassSkinLoadTest : public testing_support::EngineTest {
protected:
    // The bundle: every label sprite of the entry but `missing`, and the atlas, which packs
    // the title back and the subtitle only.
    void Bundle(const std::string& missing = "") {
        const BattlePassSkinConfig entry = Entry();
        nlohmann::json sprites = nlohmann::json::array(), label = nlohmann::json::array({"look_atlas"});
        for (const std::string& name : BattlePassSkin::SpriteNames(entry))
            if (name != missing) sprites.push_back(name), label.push_back(name);
        sprites.push_back("s_TitleBackSprite");
        sprites.push_back("elsewhere");
        m_Bundles["windows/windows"] = LoadedBundle::Open(
            testing_support::ZipArchive({{"sprites.json", nlohmann::json{{"sprites", sprites}}.dump()},
                                         {"labels.json", nlohmann::json{{"pass_look", label}, {"other", {"elsewhere"}}}.dump()},
                                         {"look_atlas.json", R"({"sprites": ["s_TitleBackSprite", "s_Subtitle"]})"}}),
            "windows");
        ASSERT_TRUE(m_Bundles["windows/windows"]);
        m_Controller = std::make_unique<AssetController>(std::make_shared<BundleAssetFacility>([this] { return m_Bundles; }));
    }
    void TearDown() override {
        m_Controller.reset();
        EngineTest::TearDown();
    }
    // Loads the skin, stepping frames as the game would.
    tasks::Task<> Load(BattlePassSkin& skin, const BattlePassSkinConfig& entry) {
        auto task = skin.SetSetting(entry, m_Controller.get(), nullptr);
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) Frames();
        return task;
    }

    BundleAssetFacility::Bundles m_Bundles;
    std::unique_ptr<AssetController> m_Controller;
};

TEST_F(BattlePassSkinLoadTest, TheLabelGivesTheSpritesTheAtlasItsOwnAndTheTextsAreLocalizedOnce) {
    Bundle();
    const BattlePassSkinConfig entry = Entry();
    BattlePassSkin skin;
    auto task = skin.SetSetting(entry, m_Controller.get(), nullptr);
    // The sprites come in a later frame: nothing is filled but what needs no load.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(skin.Id(), "traning_pass");
    EXPECT_TRUE(skin.GeneralTopSprite().empty());
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) Frames();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(skin.IsLoaded());

    EXPECT_EQ(skin.GeneralTopSprite(), "s_GeneralTopSprite");
    EXPECT_EQ(skin.MainIcon(), "s_MainIcon");
    EXPECT_EQ(skin.StartReward(), "s_StartReward");
    EXPECT_EQ(skin.TitleBackSprite(), "s_TitleBackSprite");
    EXPECT_EQ(skin.Subtitle(), "s_Subtitle");
    // Names the atlas does not pack give no sprite, and no error.
    EXPECT_EQ(skin.TitleBackShadowSprite(), "");
    EXPECT_EQ(skin.PopupBackBottom(), "");
    for (const std::string& error : m_Log.Errors()) EXPECT_NE(error.find("localization"), std::string::npos) << error;
    EXPECT_TRUE(skin.IsUserPattern());
    EXPECT_EQ(skin.BackColor(), (engine::Color{0.5f, 0.25f, 1, 1}));
    // No colour in the entry: transparent black. No template named: no HUD icon.
    EXPECT_EQ(skin.OfferGeneralColor(), (engine::Color{0, 0, 0, 0}));
    EXPECT_TRUE(skin.IconPrefab().empty());
    EXPECT_EQ(skin.OfferLogoPrefabArt(), "PassLogo");
    EXPECT_EQ(skin.BattlePassWindowHeaderText(), "#no_such_key#");
    // Read through the windows' view, the same values.
    const IBattlePassSkin& view = skin;
    EXPECT_EQ(view.Label(), "pass_look");
    EXPECT_EQ(view.InfoAtr2(), "s_InfoAtr2");

    // The label's sprites are the controller's; unloading the label releases them all, not
    // another label's.
    std::shared_ptr<Common::Assets::AssetHandle> other;
    m_Controller->TryGetOrLoadObjectAsync("elsewhere", other);
    Frames(2);
    EXPECT_TRUE(m_Controller->IsLoaded("s_MainIcon"));
    EXPECT_TRUE(m_Controller->IsLoaded("look_atlas"));
    BattlePassSkin::Unload(entry, m_Controller.get());
    Frames(2);
    EXPECT_FALSE(m_Controller->IsLoaded("s_MainIcon"));
    EXPECT_FALSE(m_Controller->IsLoaded("look_atlas"));
    EXPECT_TRUE(m_Controller->IsLoaded("elsewhere"));
}

TEST_F(BattlePassSkinLoadTest, ANameTheLabelLacksEndsTheLoadWithItsErrorAndLeavesTheLaterFieldsEmpty) {
    struct Case {
        std::string missing;
        std::string atlas;
    };
    // A label sprite missing midway; the atlas missing from the label.
    for (const Case& c : {Case{"s_CellFree", "look_atlas"}, Case{"", "no_atlas"}}) {
        SCOPED_TRACE(c.missing + c.atlas);
        Bundle(c.missing);
        BattlePassSkinConfig entry = Entry();
        entry.m_TitleBackAtlasName = c.atlas;
        BattlePassSkin skin;
        auto task = Load(skin, entry);
        ASSERT_TRUE(task.IsFaulted());
        try {
            task.Result();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.missing.empty() ? c.atlas : c.missing), std::string::npos) << e.what();
        }
        EXPECT_FALSE(skin.IsLoaded());
        // What came before the failure is kept; what comes after stays empty.
        EXPECT_EQ(skin.BackColor(), (engine::Color{0.5f, 0.25f, 1, 1}));
        EXPECT_TRUE(skin.StartReward().empty());
        EXPECT_TRUE(skin.BattlePassWindowHeaderText().empty());
        if (!c.missing.empty()) {
            EXPECT_EQ(skin.BackStepUncollected(), "s_BackStepUncollected");
        }
        m_Controller.reset();
    }
}

TEST_F(BattlePassSkinLoadTest, TheManagerLoadsASkinOnceAndASkinThatCannotLoadLeavesThePassRunning) {
    struct Case {
        std::string missing;
        bool loads;
    };
    for (const Case& c : {Case{"", true}, Case{"s_OfferArt", false}}) {
        SCOPED_TRACE(c.missing);
        Bundle(c.missing);
        const BattlePassSkinConfig entry = Entry();
        auto* view = engine::GameObject::Create("Passes")->AddComponent<BattlePassViewManager>();
        view->Init(
            [&entry](const std::string&) {
                BattlePassViewManager::PassParts parts;
                parts.m_SkinConfig = &entry;
                return parts;
            },
            {}, m_Controller.get());
        auto first = view->AddBattlePassSkin("traning_pass");
        // Asked again while it loads: the same skin, at once, without a second load.
        BattlePassSkin* skin = view->GetBattlePassSkin("traning_pass");
        ASSERT_TRUE(skin);
        EXPECT_TRUE(view->AddBattlePassSkin("traning_pass").IsCompletedSuccessfully());
        for (int i = 0; i < 10 && !first.IsCompleted(); ++i) Frames();
        // A broken skin is logged; whoever waits for it (the pass's start) goes on.
        ASSERT_TRUE(first.IsCompletedSuccessfully());
        EXPECT_EQ(view->GetBattlePassSkin("traning_pass"), skin);
        EXPECT_EQ(skin->IsLoaded(), c.loads);
        EXPECT_EQ(m_Log.Contains("the skin of traning_pass did not load"), !c.loads);
        EXPECT_EQ(m_Log.Contains("Load skin BattlePass index:traning_pass completed"), c.loads);
        engine::Object::Destroy(view->GetGameObject());
        Frames();
        m_Log.Clear();
        m_Controller.reset();
    }
}

TEST_F(BattlePassSkinLoadTest, TheTrainingIconIsABuiltInSprite) {
    EXPECT_EQ(BattlePassIconLoader().GetSprite(), "Icons/Currency/Hard/icon_main_passtrain");
    EXPECT_TRUE(m_Log.Errors().empty());
}

// Two passes that end while another window is open: their end windows show one after the other,
// each with its own pass's look, and each look is let go only once its own end window has gone.
class BattlePassEndWindowsTest : public windows_test::WindowsTest {};

TEST_F(BattlePassEndWindowsTest, PassesEndingTogetherShowTheirEndWindowsInTurnAndEachKeepsItsSkinUntilThen) {
    auto* blocker = windows_test::MakeWindow<windows_test::WindowA>("Shop", Root());
    auto* end = windows_test::MakeWindow<BattlePassEndWindow>("End", Root());
    StartUp();
    std::map<std::string, BattlePassData> records{{"a", BattlePassData("a")}, {"b", BattlePassData("b")}};
    auto* view = engine::GameObject::Create("Passes")->AddComponent<BattlePassViewManager>();
    view->m_BattlePassEndWindow = end;
    view->SetServices(nullptr, nullptr, &Manager());
    view->Init([&records](const std::string& id) {
        BattlePassViewManager::PassParts parts;
        parts.m_Data = &records.at(id);
        return parts;
    });
    for (const char* id : {"a", "b"}) (void)view->AddBattlePassSkin(id);
    blocker->Show();
    Settle();
    // As the state machine does it: the end, then the wait state.
    for (const char* id : {"a", "b"}) {
        view->OffBattlePass(id);
        records.at(id).SetState(BattlePassStateMachineConfigurator::WaitName);
        view->ClearBattlePassSkin(id);
    }
    EXPECT_FALSE(end->IsOpen() && Visible(end));
    EXPECT_TRUE(view->GetBattlePassSkin("a") && view->GetBattlePassSkin("b"));

    blocker->Close();
    Settle();
    ASSERT_TRUE(Visible(end));
    EXPECT_TRUE(view->GetBattlePassSkin("a") && view->GetBattlePassSkin("b"));

    end->Close();
    Settle();
    EXPECT_FALSE(view->GetBattlePassSkin("a"));
    ASSERT_TRUE(Visible(end)) << "the second pass's end window";
    EXPECT_TRUE(view->GetBattlePassSkin("b"));

    end->Close();
    Settle();
    EXPECT_FALSE(Visible(end));
    EXPECT_FALSE(view->GetBattlePassSkin("b"));
    EXPECT_FALSE(m_Log.Contains("not found"));
    engine::Object::Destroy(view->GetGameObject());
    Frames();
}

}  // namespace battle_pass_skin_load_tests_file
