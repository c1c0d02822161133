/*
 * Lays out small sets of elements under a canvas and compares positions and container sizes with
 * sums worked out by hand. SetUp wires the group to one container, which serves both as the root
 * whose children are stacked and as the transform that gets resized. Tests set margins and spacing
 * first and then call UpdateElements, which applies them. The last test adds a text element, whose
 * size comes from its localized string.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/CustomLayoutGroup.h"
#include "core/SimpleLayoutElement.h"
#include "core/TextLocalizer.h"
#include "core/VellumLayoutElement.h"
#include "platform/ui/Canvas.h"

namespace custom_layout_group_tests_file {

using namespace Utility::UIElements::CustomLayoutGroup;
using engine::GameObject;
using engine::Vector2;

class CustomLayoutGroupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
        container = GameObject::Create("Container", canvas)->AddComponent<ui::RectTransform>();
        container->SetSizeDelta({300, 1});
        group = container->GetGameObject()->AddComponent<CustomLayoutGroup>();
        group->m_Root = container->GetGameObject();
        group->m_ToChangeTransform = container;
    }
    ui::RectTransform* Element(Vector2 size) {
        auto* go = GameObject::Create("e", container->GetGameObject());
        go->AddComponent<SimpleLayoutElement>();
        // Fetched, not added: the code counts on a RectTransform being there once
        // SimpleLayoutElement is attached.
        auto* rt = go->GetComponent<ui::RectTransform>();
        rt->SetSizeDelta(size);
        return rt;
    }
    GameObject* canvas = nullptr;
    ui::RectTransform* container = nullptr;
    CustomLayoutGroup* group = nullptr;
};

TEST_F(CustomLayoutGroupTest, VerticalStackGoesDownFromTheTopMarginAndSizesTheContainer) {
    group->m_IsVertical = true;
    group->m_TopSpacing = 10;
    group->m_BottomSpacing = 10;
    group->m_Spacing = {0, 5};
    ui::RectTransform* e[3] = {Element({50, 20}), Element({50, 20}), Element({50, 20})};
    GameObject::Create("not an element", container->GetGameObject());  // skipped
    EXPECT_EQ(group->GetElements().size(), 3u);
    // Each step down is height plus spacing: -10, then -(10 + 20 + 5) = -35, then -60. The
    // container's height is 10 + 3 * 20 + 2 * 5 + 10 = 90, with spacing only between elements; its
    // width is left alone.
    group->UpdateElements();
    EXPECT_FLOAT_EQ(e[0]->GetAnchoredPosition().y, -10);
    EXPECT_FLOAT_EQ(e[1]->GetAnchoredPosition().y, -35);
    EXPECT_FLOAT_EQ(e[2]->GetAnchoredPosition().y, -60);
    EXPECT_EQ(container->GetSizeDelta(), (Vector2{300, 90}));
}

TEST_F(CustomLayoutGroupTest, HorizontalStackGoesRightAndEmptyRootsKeepOnlyTheMargins) {
    group->m_Spacing = {4, 0};
    group->m_RightSpacing = 6;
    ui::RectTransform* a = Element({30, 10});
    ui::RectTransform* b = Element({50, 10});
    group->UpdateElements();
    EXPECT_FLOAT_EQ(a->GetAnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(b->GetAnchoredPosition().x, 34);
    // 30 + 4 + 50 = 84, plus the right margin of 6. The height stays at the 1 given in SetUp, as
    // only the stacking axis is resized.
    EXPECT_EQ(container->GetSizeDelta(), (Vector2{84 + 6, 1}));

    // With this off the elements are still laid out, but the container must keep the size it was
    // given.
    group->m_UseChildScale = false;
    container->SetSizeDelta({7, 7});
    group->UpdateElements();
    EXPECT_EQ(container->GetSizeDelta(), (Vector2{7, 7}));

    auto* empty = GameObject::Create("Empty", canvas);
    // Root and resized transform now differ: the children are read from "Empty", while the
    // container takes the size, 12 + 3 = 15.
    group->m_Root = empty;
    group->m_UseChildScale = true;
    group->m_IsVertical = true;
    group->m_TopSpacing = 12;
    group->m_BottomSpacing = 3;
    group->UpdateElements();
    EXPECT_FLOAT_EQ(container->GetSizeDelta().y, 15);
}

TEST_F(CustomLayoutGroupTest, TextElementTakesTheSizeOfItsLocalizedText) {
    TextLocalizer::Set([](const std::string& key) { return key == "Shop_Title" ? std::string("Shop of <b>gems</b>") : "#" + key + "#"; });
    group->m_IsVertical = true;
    auto* go = GameObject::Create("label", container->GetGameObject());
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetSizeDelta({400, 10});
    auto* text = go->AddComponent<ui::Text>();
    text->fontSize = 20;
    auto* vellum = go->AddComponent<VellumLayoutElement>();
    vellum->m_Transform = rt;
    vellum->m_TargetText = text;
    vellum->m_NeedLocalize = true;
    vellum->m_TargetLocalizeKey = "Shop_Title";
    vellum->m_AdaptForY = true;
    auto* below = Element({10, 30});

    // The text must be localized and measured before the stack is placed: "below" starts at -24,
    // the new height, and not at -10, the height set above.
    group->UpdateElements();
    EXPECT_EQ(text->GetText(), "Shop of <b>gems</b>");
    EXPECT_EQ(rt->GetSizeDelta(), (Vector2{400, 24}));  // width kept, one line high
    EXPECT_FLOAT_EQ(below->GetAnchoredPosition().y, -24);
    // Tags take up no width but change the glyphs between them: 8 plain characters at 10 and 4
    // bold ones at 11 give 124.
    EXPECT_FLOAT_EQ(vellum->GetTargetSize().x, 8 * 10 + 4 * 11);  // "Shop of " plain, "gems" bold

    vellum->m_AdaptForX = true;
    vellum->m_TargetLocalizeKey = "Missing";
    EXPECT_EQ(vellum->GetSize(), (Vector2{9 * 10, 24}));  // "#Missing#"
    // The localizer is shared static state, so it is put back for later tests. Without one, a key
    // comes back wrapped in # signs.
    TextLocalizer::Set(nullptr);
    EXPECT_EQ(TextLocalizer::Localize("Any"), "#Any#");
}

}  // namespace
