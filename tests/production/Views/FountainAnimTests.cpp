#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "core/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Renderer.h"
#include "production/Views/FountainAnim.h"
#include "production/Views/FountainFlights.h"
#include "production/Views/MineView.h"

namespace fountain_anim_tests_file {

class FountainAnimTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* root = engine::GameObject::Create("Fountain");
        m_Fountain = root->AddComponent<FountainAnim>();
        auto* piece = engine::GameObject::Create("Piece", root);
        auto* item = piece->AddComponent<FountainItem>();
        item->m_Sprites.emplace_back(piece->AddComponent<ui::SpriteRenderer>());
        piece->SetActive(false);
        m_Fountain->item = item;
        // A curve from (0,0) over (2,2) to (4,0); the middle point has handles either side.
        for (float x : {0.0f, 2.0f, 4.0f}) {
            auto* point = engine::GameObject::Create("p", root);
            point->localPosition = {x, x == 2.0f ? 2.0f : 0.0f, 0};
            auto* bezier = point->AddComponent<BezierPoint>();
            if (x == 2.0f) {
                bezier->input = engine::GameObject::Create("in", point);
                bezier->input->localPosition = {-1, 0, 0};
                bezier->output = engine::GameObject::Create("out", point);
                bezier->output->localPosition = {1, 0, 0};
            }
            m_Fountain->points.emplace_back(bezier);
        }
        m_Fountain->delay = 0.1f;
        m_Fountain->duration = 0.5f;
        m_Fountain->Init();
        m_Fountain->SetNewPrefab(item, "ore");
    }
    std::size_t Flying() const { return m_Fountain->Pool()->ActiveElements().size(); }

    FountainAnim* m_Fountain = nullptr;
};

TEST_F(FountainAnimTest, AStreamLaunchesPiecesThatLandAndGoBack) {
    m_Fountain->CreateTransaction(1, engine::Vector3{5, 5, 0});
    Seconds(0.35);
    EXPECT_EQ(Flying(), 3u);
    ASSERT_NE(m_Fountain->GetTransaction(1), nullptr);
    EXPECT_EQ(m_Fountain->GetTransaction(1)->active_items.size(), 3u);
    for (FountainItem* piece : m_Fountain->Pool()->ActiveElements()) {
        EXPECT_EQ(piece->m_Sprites.front()->sprite, "ore");
        EXPECT_TRUE(piece->IsFlying());
    }
    // Every piece lands half a second after its launch: at most five are in the air.
    Seconds(1.0);
    EXPECT_LE(Flying(), 5u);
    EXPECT_EQ(m_Fountain->GetTransaction(1)->active_items.size(), Flying());
}

TEST_F(FountainAnimTest, TheLauncherRunsOutAfterFortyPiecesAtFactorOne) {
    m_Fountain->CreateTransaction(1);
    // Launches at 0.1 s, 0.2 s, ... 4.0 s; each flies half a second.
    Seconds(4.25);
    EXPECT_EQ(Flying(), 3u);
    Seconds(0.5);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_TRUE(m_Fountain->HasTransaction(1));
    EXPECT_FALSE(m_Fountain->GetTransaction(1)->tween->IsActive());

    m_Fountain->SetFactorTime(2);
    m_Fountain->CreateTransaction(2);
    Seconds(6.0);
    EXPECT_TRUE(m_Fountain->GetTransaction(2)->tween->IsActive());
    m_Fountain->StopTransaction(1);
    m_Fountain->StopTransaction(2);
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(FountainAnimTest, ReplacingAndStoppingStreams) {
    m_Fountain->CreateTransaction(1);
    Seconds(0.25);
    const std::size_t before = Flying();
    ASSERT_EQ(before, 2u);
    m_Fountain->CreateTransaction(1, engine::Vector3{9, 9, 0});
    EXPECT_TRUE(m_Log.Lines().empty());
    // The replaced stream's pieces still fly to the end of their path.
    EXPECT_EQ(Flying(), before);
    EXPECT_TRUE(m_Fountain->GetTransaction(1)->active_items.empty());

    m_Fountain->StopTransaction(7);
    EXPECT_EQ(m_Log.Count("FountainAnim >>> not found id StopTransaction: 7"), 1);

    Seconds(0.25);
    std::vector<FountainItem*> own;
    for (const auto& piece : m_Fountain->GetTransaction(1)->active_items) own.push_back(piece.Get());
    ASSERT_EQ(own.size(), 2u);
    m_Fountain->StopTransaction(1);
    for (FountainItem* piece : own) EXPECT_FALSE(piece->IsFlying()) << "stopped with its stream";
    EXPECT_EQ(Flying(), before);  // the replaced stream's pieces are still on their way
    EXPECT_FALSE(m_Fountain->HasTransaction(1));
    Seconds(0.25);
    EXPECT_EQ(Flying(), 0u);

    // With no stream left, an unknown id is not worth a line.
    m_Log.Clear();
    m_Fountain->StopTransaction(7);
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(FountainAnimTest, StopAllLeavesAnUnusedPoolAlone) {
    m_Fountain->StopAllTransactions();
    EXPECT_EQ(m_Fountain->Pool()->TotalCount(), 0);

    m_Fountain->CreateTransaction(1);
    m_Fountain->CreateTransaction(2, std::nullopt, engine::Vector3{0, 4, 0});
    Seconds(0.3);
    EXPECT_GT(Flying(), 0u);
    m_Fountain->StopAllTransactions();
    EXPECT_EQ(Flying(), 0u);
    EXPECT_FALSE(m_Fountain->HasTransaction(1));
    EXPECT_FALSE(m_Fountain->HasTransaction(2));
}

// A stream started after others ended (stopped, or replaced under its id) is a stream of its own:
// no start, end, pieces or launcher of an ended one come with it, and an ended launcher sends
// nothing into it.
TEST_F(FountainAnimTest, AStreamStartedAfterOthersEndedKeepsNothingOfThem) {
    struct Case {
        const char* name;
        bool replaceUnderTheSameId;
    };
    for (const Case& c : {Case{"stopped", false}, Case{"replaced", true}}) {
        SCOPED_TRACE(c.name);
        m_Fountain->duration = 1.0f;
        m_Fountain->CreateTransaction(1, engine::Vector3{-5, 5, 0}, engine::Vector3{6, 1, 0});
        m_Fountain->CreateTransaction(2, std::nullopt, engine::Vector3{0, 4, 0});
        Seconds(0.35);
        const int id = c.replaceUnderTheSameId ? 1 : 3;
        if (!c.replaceUnderTheSameId) m_Fountain->StopAllTransactions();
        m_Fountain->CreateTransaction(id);
        // Once more, so the stream replaced just now, its pieces still in the air, may come back.
        if (c.replaceUnderTheSameId) m_Fountain->CreateTransaction(id);
        const FountainAnim::Transaction* fresh = m_Fountain->GetTransaction(id);
        ASSERT_NE(fresh, nullptr);
        EXPECT_FALSE(fresh->start.has_value());
        EXPECT_FALSE(fresh->end.has_value());
        EXPECT_TRUE(fresh->active_items.empty());
        EXPECT_EQ(fresh->tween->Loops(), 40);
        // Three launches in 0.35 s: its own launcher's, none of the ended one's.
        Seconds(0.35);
        EXPECT_EQ(fresh->active_items.size(), 3u);
        // Its pieces land on the curve's own end, not on an ended stream's.
        Seconds(1.0 - 0.35 + 0.1 - 2.0 / 60.0);
        ASSERT_FALSE(fresh->active_items.empty());
        const engine::Vector3 late = fresh->active_items.front()->GetGameObject()->GetPosition();
        EXPECT_NEAR(late.x, 4, 0.5);
        EXPECT_NEAR(late.y, 0, 0.5);
        m_Fountain->StopAllTransactions();
        Seconds(1.5);
        EXPECT_EQ(Flying(), 0u);
    }
}

TEST_F(FountainAnimTest, APieceStartsAtTheFirstPointAndLandsOnTheStreamsEnd) {
    m_Fountain->duration = 1.0f;
    // The stream's start only bends the curve; its end is where the piece lands.
    m_Fountain->CreateTransaction(1, engine::Vector3{-5, 5, 0}, engine::Vector3{6, 1, 0});
    Seconds(0.1 + 1.0 / 60.0);
    ASSERT_EQ(Flying(), 1u);
    FountainItem* piece = m_Fountain->Pool()->ActiveElements().front();
    const engine::Vector3 early = piece->GetGameObject()->GetPosition();
    EXPECT_NEAR(early.x, 0, 0.3);
    EXPECT_NEAR(early.y, 0, 0.3);
    m_Fountain->StopTransaction(1);
    m_Fountain->CreateTransaction(2, std::nullopt, engine::Vector3{6, 1, 0});
    Seconds(0.1 + 1.0 - 2.0 / 60.0);
    ASSERT_FALSE(m_Fountain->GetTransaction(2)->active_items.empty());
    const engine::Vector3 late = m_Fountain->GetTransaction(2)->active_items.front()->GetGameObject()->GetPosition();
    EXPECT_NEAR(late.x, 6, 0.5);
    EXPECT_NEAR(late.y, 1, 0.5);
}

TEST_F(FountainAnimTest, AStreamEmitsFortyPiecesPerFactorAndAtLeastForty) {
    struct Case {
        int factor, pieces;
    };
    for (const Case& c : {Case{0, 40}, Case{-2, 40}, Case{1, 40}, Case{3, 120}}) {
        m_Fountain->SetFactorTime(c.factor);
        m_Fountain->CreateTransaction(1);
        EXPECT_EQ(m_Fountain->GetTransaction(1)->tween->Loops(), c.pieces) << c.factor;
    }
}

TEST_F(FountainAnimTest, ABurstEmitsItsFactorQuicklyAndCallsBackAfterItsFixedDelay) {
    m_Fountain->SetFactorTime(15);
    m_Fountain->duration = 2.0f;
    int called = 0;
    m_Fountain->CreateTransactionBatches(0, std::nullopt, engine::Vector3{3, 3, 0}, [&called] { ++called; });
    Seconds(0.2);
    EXPECT_EQ(Flying(), 15u);
    Seconds(0.65);
    EXPECT_EQ(called, 0);
    Seconds(0.1);
    // Called back while its pieces are still in the air.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Flying(), 15u);
    Seconds(2.0);
    EXPECT_EQ(Flying(), 0u);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(m_Fountain->HasTransaction(0));
}

TEST_F(FountainAnimTest, ANewTemplateDuringFlightsReturnsEveryPieceAndTheStreamsGoOnWithIt) {
    m_Fountain->CreateTransaction(1);
    Seconds(0.35);
    ASSERT_EQ(Flying(), 3u);
    auto* other = engine::GameObject::Create("Other", m_Fountain->GetGameObject());
    auto* otherItem = other->AddComponent<FountainItem>();
    otherItem->m_Sprites.emplace_back(other->AddComponent<ui::SpriteRenderer>());
    other->SetActive(false);
    m_Fountain->SetNewPrefab(otherItem, "gold");
    EXPECT_EQ(Flying(), 0u);
    ASSERT_TRUE(m_Fountain->HasTransaction(1));
    EXPECT_TRUE(m_Fountain->GetTransaction(1)->active_items.empty());
    Seconds(0.1);
    ASSERT_EQ(Flying(), 1u);
    FountainItem* piece = m_Fountain->Pool()->ActiveElements().front();
    EXPECT_EQ(piece->GetGameObject()->GetName().rfind("Other", 0), 0u);
    EXPECT_EQ(piece->m_Sprites.front()->sprite, "gold");
}

TEST_F(FountainAnimTest, WithoutAnIconEachPieceDrawsItsOwnLookFromItsTemplate) {
    FountainItem* item = m_Fountain->item.Get();
    item->sprites_pool = {"ore_a", "ore_b"};
    item->min_scale = 0.5f;
    item->max_scale = 0.8f;
    m_Fountain->SetNewPrefab(item, "");
    m_Fountain->CreateTransaction(1);
    Seconds(0.45);
    ASSERT_EQ(Flying(), 4u);
    for (FountainItem* piece : m_Fountain->Pool()->ActiveElements()) {
        EXPECT_TRUE(piece->SelectedSprite() == "ore_a" || piece->SelectedSprite() == "ore_b") << piece->SelectedSprite();
        EXPECT_EQ(piece->m_Sprites.front()->sprite, piece->SelectedSprite());
        EXPECT_GE(piece->SelectedScale(), 0.5f);
        EXPECT_LE(piece->SelectedScale(), 0.8f);
        EXPECT_FLOAT_EQ(piece->GetGameObject()->localScale.x, piece->SelectedScale());
    }
}

// A long frame (a step of the simulated hour, a hitch) launches many pieces whose stream
// stops before they ever move: those are taken and given back without being shown.
TEST_F(FountainAnimTest, PiecesStoppedBeforeTheirFirstStepAreNeverShown) {
    m_Fountain->CreateTransaction(1);
    tween::Tween::DelayedCall(0.5f, [this] { m_Fountain->StopTransaction(1); });
    Frames(1, 0.95);
    // The launcher plays its whole frame first: nine launches (0.1 s .. 0.9 s), then the stop.
    EXPECT_EQ(m_Fountain->Pool()->TotalCount(), 9);
    EXPECT_EQ(Flying(), 0u);
    for (FountainItem* piece : m_Fountain->Pool()->AllElement()) {
        EXPECT_FALSE(piece->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(piece->IsFlying());
        EXPECT_EQ(piece->m_Sprites.front()->sprite, "") << "never shown, so never given its look";
    }

    // One launched in the long frame and not stopped shows itself on its first step, where
    // its flight starts, with its look.
    m_Fountain->CreateTransaction(2);
    Frames(1, 0.15);
    ASSERT_EQ(m_Fountain->GetTransaction(2)->active_items.size(), 1u);
    FountainItem* piece = m_Fountain->GetTransaction(2)->active_items.front().Get();
    EXPECT_TRUE(piece->IsHidden());
    EXPECT_FALSE(piece->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(piece->IsFlying());
    Frames(1, 0.01);
    EXPECT_FALSE(piece->IsHidden());
    EXPECT_TRUE(piece->GetGameObject()->ActiveSelf());
    EXPECT_EQ(piece->m_Sprites.front()->sprite, "ore");
    const engine::Vector3 at = piece->GetGameObject()->GetPosition();
    EXPECT_NEAR(at.x, 0, 0.2);
    EXPECT_NEAR(at.y, 0, 0.2);
    // Stopped with the next ones still hidden: all go back, the shown one hidden again.
    Frames(1, 0.2);
    m_Fountain->StopTransaction(2);
    EXPECT_EQ(Flying(), 0u);
    for (FountainItem* each : m_Fountain->Pool()->AllElement()) EXPECT_FALSE(each->GetGameObject()->ActiveSelf());
}

// What the looks draw does not depend on whether a piece was seen: a piece given back unseen
// draws what taking it from the pool and giving it the icon draws, as a shown one does, so
// the pieces after it look the same.
TEST_F(FountainAnimTest, APieceGivenBackUnseenDrawsTheLooksAShownOneDraws) {
    FountainItem* item = m_Fountain->item.Get();
    item->sprites_pool = {"ore_a", "ore_b", "ore_c"};
    item->min_scale = 0.5f;
    item->max_scale = 0.9f;
    m_Fountain->SetNewPrefab(item, "");
    enum class First { Shown, Unseen, PoppedByHand };
    auto looksAfter = [this](First first) {
        FountainItem::LookRandom().Seed(99);
        if (first == First::PoppedByHand) {
            std::vector<FountainItem*> taken;
            for (int i = 0; i < 3; ++i) {
                taken.push_back(m_Fountain->Pool()->Pop());
                taken.back()->SetIcon("");
            }
            for (FountainItem* piece : taken) m_Fountain->Pool()->ReturnItemInPull(piece);
        } else {
            m_Fountain->CreateTransaction(1);
            Frames(1, 0.35);  // three launched, hidden
            if (first == First::Shown) Frames(1, 0.01);
            m_Fountain->StopTransaction(1);
        }
        m_Fountain->CreateTransaction(2);
        Frames(1, 0.35);
        Frames(1, 0.01);
        std::vector<std::pair<std::string, float>> looks;
        for (const auto& piece : m_Fountain->GetTransaction(2)->active_items)
            looks.emplace_back(piece->m_Sprites.front()->sprite, piece->GetGameObject()->localScale.x);
        m_Fountain->StopTransaction(2);
        return looks;
    };
    const auto byHand = looksAfter(First::PoppedByHand);
    ASSERT_EQ(byHand.size(), 3u);
    EXPECT_EQ(looksAfter(First::Shown), byHand);
    EXPECT_EQ(looksAfter(First::Unseen), byHand);
    // The draws themselves vary, so the comparison can tell one draw from another.
    EXPECT_TRUE(byHand[0] != byHand[1] || byHand[1] != byHand[2]);
}

// The pieces of one launcher step fly in one group; each still flies as the engine's own path
// tween over its points would, and lands when that tween would end.
TEST_F(FountainAnimTest, APieceOfAGroupFliesAsItsOwnPathTweenWould) {
    struct Case {
        tween::Ease ease;
        float duration;
    };
    for (const Case& c : {Case{tween::Ease::Linear, 0.5f}, Case{tween::Ease::OutQuad, 0.5f}, Case{tween::Ease::InOutSine, 0.35f}}) {
        std::shared_ptr<FountainFlights> flights;
        std::vector<FountainItem*> pieces;
        std::vector<engine::Vector3> reference(2);
        std::vector<int> landed, referenceLanded;
        const std::vector<std::vector<engine::Vector3>> paths = {
            {{0, 0, 0}, {2, 2, 0}, {1, 0, 0}, {1, 2, 0}, {4, 0, 0}, {3, 2, 0}, {4, 1, 0}},
            {{-1, 0, 0}, {3, 5, 0}},
        };
        for (int i = 0; i < 2; ++i) {
            auto* piece = engine::GameObject::Create("Flying")->AddComponent<FountainItem>();
            pieces.push_back(piece);
            FlightPath path;
            for (const engine::Vector3& point : paths[i]) path.Add(point);
            piece->Fly(path, c.duration, c.ease, flights, [&landed, i] { landed.push_back(i); });
            const tween::PathType type = paths[i].size() == 7 ? tween::PathType::CubicBezier : tween::PathType::Linear;
            reference[i] = paths[i].front();
            tween::Tween::Path([&reference, i] { return reference[i]; }, [&reference, i](engine::Vector3 p) { reference[i] = p; },
                               std::vector<engine::Vector3>(paths[i].begin() + 1, paths[i].end()), c.duration, type, 10)
                ->SetEase(c.ease)
                ->OnComplete([&referenceLanded, i] { referenceLanded.push_back(i); });
        }
        ASSERT_TRUE(flights);
        for (double dt : {0.1, 0.07, 0.13, 0.1, 0.2}) {
            Frames(1, dt);
            for (int i = 0; i < 2; ++i) EXPECT_EQ(pieces[i]->GetGameObject()->GetPosition(), reference[i]) << i << " ease " << static_cast<int>(c.ease);
            EXPECT_EQ(landed, referenceLanded);
        }
        EXPECT_EQ(landed, (std::vector<int>{0, 1}));
        EXPECT_FALSE(pieces[0]->IsFlying());
        EXPECT_FALSE(flights->IsActive());
    }
}

// A launcher's next step launches after the earlier step's pieces were launched and before they
// first move: its pieces wait for a step of their own, as their own tweens would.
TEST_F(FountainAnimTest, PiecesOfTheLaunchersNextStepWaitForTheirOwnFirstStep) {
    m_Fountain->CreateTransaction(1);
    Frames(1, 0.15);
    ASSERT_EQ(m_Fountain->GetTransaction(1)->active_items.size(), 1u);
    FountainItem* first = m_Fountain->GetTransaction(1)->active_items.front().Get();
    Frames(1, 0.1);
    ASSERT_EQ(m_Fountain->GetTransaction(1)->active_items.size(), 2u);
    FountainItem* second = m_Fountain->GetTransaction(1)->active_items.back().Get();
    EXPECT_FALSE(first->IsHidden());
    EXPECT_GT(first->GetGameObject()->GetPosition().x, 0.1f);
    EXPECT_TRUE(second->IsHidden());
    EXPECT_EQ(second->GetGameObject()->GetPosition(), engine::Vector3(0, 0, 0));
    // Two steps of the tweens within one frame of the engine are two steps of the launcher.
    tween::TweenManager::Get().Update(0.1, 0.1);
    tween::TweenManager::Get().Update(0.1, 0.1);
    ASSERT_EQ(m_Fountain->GetTransaction(1)->active_items.size(), 4u);
    EXPECT_FALSE(second->IsHidden());
    EXPECT_FALSE(m_Fountain->GetTransaction(1)->active_items[2]->IsHidden());
    EXPECT_TRUE(m_Fountain->GetTransaction(1)->active_items[3]->IsHidden());
}

// A hidden piece never woke, so its object can go without telling it: its flight ends with no
// landing and the rest of its group flies on.
TEST_F(FountainAnimTest, APieceWhoseObjectGoesInFlightNeverLandsAndItsGroupFliesOn) {
    m_Fountain->CreateTransaction(1);
    Frames(1, 0.35);
    auto& queue = m_Fountain->GetTransaction(1)->active_items;
    ASSERT_EQ(queue.size(), 3u);
    std::vector<FountainItem*> pieces;
    for (const auto& piece : queue) pieces.push_back(piece.Get());
    engine::Object::DestroyImmediate(pieces[1]->GetGameObject());
    Frames(1, 0.1);
    EXPECT_TRUE(pieces[0]->IsFlying());
    EXPECT_TRUE(pieces[2]->IsFlying());
    EXPECT_FALSE(pieces[0]->IsHidden());
    Frames(1, 0.45);
    // The others landed and left the queue; the gone one stays there, never landed.
    ASSERT_FALSE(queue.empty());
    EXPECT_FALSE(queue.front());
    for (int landed : {0, 2}) {
        EXPECT_FALSE(pieces[landed]->IsFlying());
        EXPECT_FALSE(pieces[landed]->GetGameObject()->ActiveSelf());
        for (const auto& piece : queue) EXPECT_NE(piece.Get(), pieces[landed]);
    }
}

class MineViewTest : public testing_support::EngineTest {};

TEST_F(MineViewTest, IconsAndGroundReachTheirSprites) {
    auto* root = engine::GameObject::Create("View");
    auto* view = root->AddComponent<MineView>();
    auto* goods = engine::GameObject::Create("goods", root);
    auto* ore = engine::GameObject::Create("ore", goods)->AddComponent<ui::SpriteRenderer>();
    auto* deeper = engine::GameObject::Create("deeper", ore->GetGameObject())->AddComponent<ui::SpriteRenderer>();
    engine::GameObject::Create("plain", goods);
    view->goods = goods;
    view->m_MeshRenderer = root->AddComponent<ui::SpriteRenderer>();
    auto* vein = engine::GameObject::Create("vein", root)->AddComponent<ui::SpriteRenderer>();
    view->m_InGroundResources.emplace_back(vein);

    view->SetBukkitResource("gold");
    view->SetInGroundResources("gold_vein");
    view->SetGroundMaterial("rock_gold");
    EXPECT_EQ(ore->sprite, "gold");
    EXPECT_EQ(deeper->sprite, "");  // only the pile's direct children
    EXPECT_EQ(vein->sprite, "gold_vein");
    EXPECT_EQ(view->m_MeshRenderer->sprite, "rock_gold");
}

}  // namespace
