/*
 * Drives a face component through its commands and reads the outcome off the sprite of its
 * renderer. The fixture builds a small figure and hands the face a container with known sprite
 * names, so a test can tell which entry was chosen. Timed expressions are checked by moving the
 * clock with Seconds and looking just before and just after the period ends. Further tests cover
 * the choice of container by the character's sex and the amount a cargo label writes.
 */
#include <gtest/gtest.h>

#include "ProductionTestSupport.h"
#include "core/BigIntegerWrapper.h"
#include "platform/engine/Time.h"
#include "production/Characters/CargoLabel.h"
#include "production/Characters/Character.h"
#include "production/Characters/Face.h"
#include "production/Characters/SelectFaceExpressionCommand.h"
#include "production/Characters/SelectFaceExpressionForTimePeriodCommand.h"

namespace face_tests_file {

using namespace production_tests;

class FaceTest : public ProductionTest {
protected:
    // A figure with its face part below the body, as the templates have it.
    Face* MakeFace() {
        auto* figure = engine::GameObject::Create("Figure");
        auto* head = engine::GameObject::Create("Head", figure);
        m_Renderer = engine::GameObject::Create("face1", head)->AddComponent<ui::SpriteRenderer>();
        auto* face = figure->AddComponent<Face>();
        auto container = std::make_shared<FaceContainer>();
        container->_faces = {{FaceExpression::Angry, "angry"}, {FaceExpression::Shocked, "shocked"}, {FaceExpression::Relaxed, "relaxed"}};
        container->_defaultFace = {FaceExpression::Relaxed, "default"};
        // The lookup has to come after the renderer exists two levels down, since it fills _face
        // from the hierarchy. The container is then set directly, so no Character is needed on the
        // figure.
        face->FindFaceTransform();
        face->_faceContainer = container;
        return face;
    }
    ui::SpriteRenderer* m_Renderer = nullptr;
};

TEST_F(FaceTest, ExpressionsShowTheirSpriteAndAMissingOneTheDefaultFace) {
    Face* face = MakeFace();
    ASSERT_EQ(face->_face.Get(), m_Renderer);
    SelectFaceExpressionCommand(face, FaceExpression::Angry).Execute();
    EXPECT_EQ(m_Renderer->sprite, "angry");
    // Tired has no entry in the fixture's list. The fallback sprite is "default" and not
    // "relaxed", so it can't be mistaken for the listed Relaxed entry.
    SelectFaceExpressionCommand(face, FaceExpression::Tired).Execute();
    EXPECT_EQ(m_Renderer->sprite, "default");
}

TEST_F(FaceTest, ATimedExpressionGoesBackAfterItsRealTimeEvenWhenTheGameIsPaused) {
    Face* face = MakeFace();
    // At scale 0 scaled time stands still, so only a wait on real time can end. The scale is set
    // statically and is put back to 1 at the end.
    engine::Time::SetTimeScale(0);
    SelectFaceExpressionForTimePeriodCommand(face, FaceExpression::Shocked, FaceExpression::Relaxed, 10).Execute();
    EXPECT_EQ(m_Renderer->sprite, "shocked");
    Seconds(9.9);
    EXPECT_EQ(m_Renderer->sprite, "shocked");
    // 9.9 + 0.2 = 10.1, just past the period of 10.
    Seconds(0.2);
    EXPECT_EQ(m_Renderer->sprite, "relaxed");
    engine::Time::SetTimeScale(1);
}

TEST_F(FaceTest, ATimedExpressionOfAFigureDestroyedMeanwhileDoesNothing) {
    Face* face = MakeFace();
    SelectFaceExpressionForTimePeriodCommand(face, FaceExpression::Shocked, FaceExpression::Relaxed, 1).Execute();
    // Commands prepared while the face lived and run after it went do nothing either.
    SelectFaceExpressionForTimePeriodCommand later(face, FaceExpression::Angry, FaceExpression::Relaxed, 1);
    SelectFaceExpressionCommand now(face, FaceExpression::Angry);
    // The first command's period of 1 is still running here, so the wait of 2 carries it past its
    // end with the figure gone.
    engine::Object::Destroy(face->GetGameObject());
    Seconds(2);
    later.Execute();
    now.Execute();
    // Gives the late timed command time to run out as well, before the log is read.
    Seconds(2);
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(FaceTest, TheContainerFollowsTheFiguresSex) {
    auto* figure = engine::GameObject::Create("Figure");
    engine::GameObject::Create("face1", figure)->AddComponent<ui::SpriteRenderer>();
    auto* character = figure->AddComponent<Character>();
    auto* face = figure->AddComponent<Face>();
    face->FillFields();
    ASSERT_TRUE(face->_faceContainer);
    EXPECT_EQ(face->_faceContainer->GetFaceSpriteForExpression(FaceExpression::Tired), "face_m_tired");
    character->sexCharacter = Sex::Female;
    // The new sex shows only in the container looked up after it, hence the explicit second call.
    face->FindContainer();
    EXPECT_EQ(face->_faceContainer->GetFaceSpriteForExpression(FaceExpression::Tired), "face_f_tired");
}

TEST_F(FaceTest, TheCargoLabelWritesTheShortAmountIntoEachTextItHas) {
    auto* label = Make<CargoLabel>("Label");
    // No rich text is assigned yet; this call is judged only by the error log at the end.
    label->SetAmount(Utility::Datas::BigIntegerWrapper(1500));
    label->m_Label = Make<ui::Text>("Rich", label->GetGameObject());
    label->SetAmount(Utility::Datas::BigIntegerWrapper(1234567));
    // 1234567 is 1.234567 million, written with two decimals and a decimal comma.
    EXPECT_EQ(label->m_Label->GetText(), "1,23M");
    label->SetIcon("coin");
    EXPECT_TRUE(m_Log.Errors().empty());
}

}  // namespace
