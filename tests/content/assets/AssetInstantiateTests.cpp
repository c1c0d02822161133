/*
 * Scene objects are made here from templates that a bundle lists by name and a registered builder
 * constructs. The controller loads a template once, copies it for each instantiation and lists the
 * copies under their key, and a tracker component on each copy carries that key. The tests follow
 * a copy from a pending request through destruction and unloading, then cover assets that cannot
 * give what was asked. Timing decides how a refusal arrives: through the handle while the asset is
 * loading, as an exception once it is loaded.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "ZipArchive.h"
#include "content/assets/AssetController.h"
#include "content/assets/BundleAssetFacility.h"
#include "content/assets/TemplateAsset.h"
#include "content/assets/VeltrixTracker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace asset_instantiate_tests_file {

using Common::AssetBundles::LoadedBundle;
using Common::Assets::AssetController;
using Common::Assets::AssetHandle;
using Common::Assets::BundleAssetFacility;
using Common::Assets::ConversionException;
using Common::Assets::ObjectHandle;
using Common::Assets::TemplateAsset;
using Common::Assets::VeltrixTracker;

// A bundle that lists two templates, one the game can build (a crate with an image) and one
// it cannot, beside a config; a label over the crate and the config.
class AssetInstantiateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder captures this fixture and counts into its m_Built, so it must not run after
        // the fixture is gone. "Barrel" gets no builder on purpose.
        TemplateAsset::RegisterBuilder("Crate", [this](engine::GameObject* parent) {
            // Counts templates built, not copies made, which is how the tests prove that a
            // template is reused.
            ++m_Built;
            engine::GameObject* crate = engine::GameObject::Create("Crate", parent);
            // The image is what component requests find; the crate has no ui::Text, which the
            // refusal test relies on.
            crate->AddComponent<ui::Image>()->sprite = "crate";
            return crate;
        });
        m_Bundles["view/props"] = LoadedBundle::Open(testing_support::ZipArchive({{"Config.json", R"({"speed": 2})"},
                                                                                   {"templates.json", R"({"templates": ["Crate", "Barrel"]})"},
                                                                                   {"labels.json", R"({"Props": ["Crate", "Config"]})"}}),
                                                     "props");
        ASSERT_TRUE(m_Bundles["view/props"]);
        m_Facility = std::make_shared<BundleAssetFacility>([this] { return m_Bundles; });
        m_Controller = std::make_unique<AssetController>(m_Facility);
        m_Parent = engine::GameObject::Create("Parent");
    }
    void TearDown() override {
        // Released before the engine is torn down, while the objects it lists can still exist.
        m_Controller.reset();
        EngineTest::TearDown();
    }
    // Gives 0 both for a key that was never listed and for one whose list is empty; a test that
    // must tell them apart looks the key up itself.
    std::size_t Tracked(const std::string& key) const {
        auto it = m_Controller->InstantiatedObjects().find(key);
        return it == m_Controller->InstantiatedObjects().end() ? 0 : it->second.size();
    }

    BundleAssetFacility::Bundles m_Bundles;
    std::shared_ptr<BundleAssetFacility> m_Facility;
    std::unique_ptr<AssetController> m_Controller;
    engine::GameObject* m_Parent = nullptr;
    int m_Built = 0;
};

TEST_F(AssetInstantiateTest, CopiesAreMadeOnceTheTemplateHasLoadedAndEachCarriesItsTracker) {
    std::shared_ptr<ObjectHandle> first, second, third;
    EXPECT_FALSE(m_Controller->TryInstantiateOrLoadAsync("Crate", {1, 2, 0}, 90, m_Parent, first));
    // Asks for the copy by component; it joins the load the first call started, so the counter
    // below stays at 1.
    EXPECT_FALSE(m_Controller->TryInstantiateOrLoadAsync<ui::Image>("Crate", {3, 4, 0}, 0, m_Parent, second));
    EXPECT_EQ(m_Facility->Loads(), 1);
    // No copy exists before the template has loaded, so the handle has to wait.
    EXPECT_FALSE(first->IsDone());
    Frames(2);
    ASSERT_TRUE(first->IsDone() && second->IsDone());
    ASSERT_TRUE(first->Object() && second->Object());
    EXPECT_NE(first->Object(), second->Object());
    EXPECT_EQ(m_Built, 1);  // one template, two copies
    EXPECT_EQ(first->Object()->GetParent(), m_Parent);
    EXPECT_EQ(first->Object()->GetPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_EQ(first->Object()->localRotation, 90);
    // The template itself is kept inactive, so a copy has to be switched on when it is made.
    EXPECT_TRUE(first->Object()->ActiveInHierarchy());
    ASSERT_TRUE(second->Component<ui::Image>());
    EXPECT_EQ(second->Component<ui::Image>()->sprite, "crate");
    for (const auto& handle : {first, second}) {
        auto* tracker = handle->Object()->GetComponent<VeltrixTracker>();
        ASSERT_TRUE(tracker);
        // The tracker holds the key the copy was requested by, the same one its list is found
        // under.
        EXPECT_EQ(tracker->Key, "Crate");
    }
    EXPECT_EQ(Tracked("Crate"), 2u);

    // Loaded now: the copy is made in the call.
    EXPECT_TRUE(m_Controller->TryInstantiateOrLoadAsync("Crate", {}, 0, m_Parent, third));
    ASSERT_TRUE(third->IsDone() && third->Object());
    EXPECT_EQ(Tracked("Crate"), 3u);
    EXPECT_EQ(m_Facility->Loads(), 1);

    // A destroyed copy leaves the list; unloading leaves the copies alive and listed.
    engine::Object::Destroy(first->Object());
    // The count is read after a frame, which lets the destruction take effect: three copies become
    // two.
    Frames(1);
    EXPECT_EQ(Tracked("Crate"), 2u);
    // Unload lets go of the template, not of what was made from it: both remaining copies live on
    // and are still counted.
    m_Controller->Unload("Crate");
    Frames(1);
    EXPECT_TRUE(second->Object() && third->Object());
    EXPECT_EQ(Tracked("Crate"), 2u);
    engine::Object::Destroy(second->Object());
    engine::Object::Destroy(third->Object());
    Frames(1);
    // The list stays, empty.
    EXPECT_EQ(m_Controller->InstantiatedObjects().count("Crate"), 1u);
    EXPECT_EQ(Tracked("Crate"), 0u);
}

TEST_F(AssetInstantiateTest, AnAssetThatCannotGiveTheComponentAskedForIsAConversionError) {
    std::shared_ptr<ObjectHandle> image, text, config;
    // Still loading: the handles complete later, the refused ones with none and the reason.
    EXPECT_FALSE(m_Controller->TryGetOrLoadComponentAsync<ui::Image>("Crate", image));
    EXPECT_FALSE(m_Controller->TryGetOrLoadComponentAsync<ui::Text>("Crate", text));
    EXPECT_FALSE(m_Controller->TryGetOrLoadComponentAsync<ui::Image>("Config", config));
    Frames(2);
    ASSERT_TRUE(image->IsDone() && text->IsDone() && config->IsDone());
    EXPECT_TRUE(image->Component<ui::Image>());
    // A refused handle completes with no object, though the crate itself loaded and served the
    // image request.
    EXPECT_FALSE(text->Object());
    EXPECT_EQ(text->Error(), "Cannot GetComponent of Type ui::Text.");
    EXPECT_FALSE(config->Object());
    // Only part of the message is matched, so the rest of its wording may change.
    EXPECT_NE(config->Error().find("cannot be converted to a GameObject"), std::string::npos);

    // Loaded: the call itself refuses.
    std::shared_ptr<ObjectHandle> again;
    EXPECT_TRUE(m_Controller->TryGetOrLoadComponentAsync<ui::Image>("Crate", again));
    EXPECT_TRUE(again->Component<ui::Image>());
    // With the asset in memory the mismatch is known during the call, so it throws instead of
    // filling the handle.
    EXPECT_THROW(m_Controller->TryGetOrLoadComponentAsync<ui::Text>("Crate", again), ConversionException);
    // EXPECT_THROW checks the type of the exception, so the call is repeated to read its message.
    // If nothing were thrown here, this block would pass silently; the check above covers that
    // case.
    try {
        m_Controller->TryGetOrLoadComponentAsync<ui::Text>("Crate", again);
    } catch (const ConversionException& error) {
        EXPECT_STREQ(error.what(), "Cannot GetComponent of Type ui::Text.");
    }
    // Config finished loading in the first half of the test, so instantiating it is refused in the
    // call too.
    EXPECT_THROW(m_Controller->TryInstantiateOrLoadAsync<ui::Image>("Config", {}, 0, m_Parent, again), ConversionException);
    // The refused call leaves no entry among the tracked copies.
    EXPECT_EQ(Tracked("Config"), 0u);
}

// "Barrel" is listed in the bundle but has no builder, and "Nothing" is not listed at all. Both
// end the same way: the handle completes with an error and no object.
TEST_F(AssetInstantiateTest, ATemplateTheGameCannotBuildOrAMissingNameGivesNoCopy) {
    for (const char* name : {"Barrel", "Nothing"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<ObjectHandle> handle;
        EXPECT_FALSE(m_Controller->TryInstantiateOrLoadAsync(name, {}, 0, m_Parent, handle));
        Frames(2);
        ASSERT_TRUE(handle->IsDone());
        EXPECT_FALSE(handle->Object());
        EXPECT_FALSE(handle->Error().empty());
        EXPECT_EQ(Tracked(name), 0u);
    }
    // Checked after both names, so neither failure left a half-made object under the parent.
    EXPECT_EQ(m_Parent->GetChildCount(), 0u);
}

TEST_F(AssetInstantiateTest, ALabelLoadsItsTemplatesWithItsOtherAssets) {
    // Both label loads are started before any frame, so they ask for the same crate while it is
    // still loading.
    auto templates = m_Controller->LoadAssetByLabelAsync<TemplateAsset>("Props");
    auto all = m_Controller->LoadAssetByLabelAsync("Props");
    Frames(3);
    ASSERT_TRUE(templates->IsDone() && all->IsDone());
    // Filtered by type, the label gives the crate alone; the untyped request below gives the crate
    // and the config.
    ASSERT_EQ(templates->Result().size(), 1u);
    ASSERT_TRUE(templates->Result()[0]->As<TemplateAsset>());
    // The template stays inactive, so it does not appear in the scene beside its copies.
    EXPECT_FALSE(templates->Result()[0]->As<TemplateAsset>()->Template()->ActiveSelf());
    EXPECT_EQ(all->Result().size(), 2u);
    // The label's template is the one copies are made from.
    std::shared_ptr<ObjectHandle> copy;
    // Returns true without another frame, since the label load already left the crate in memory.
    // This copy is made with no parent.
    EXPECT_TRUE(m_Controller->TryInstantiateOrLoadAsync("Crate", {}, 0, nullptr, copy));
    // Two label loads and one copy still come to a single build.
    EXPECT_EQ(m_Built, 1);
}

}  // namespace asset_instantiate_tests_file
