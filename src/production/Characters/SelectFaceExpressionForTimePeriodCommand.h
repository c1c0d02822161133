#pragma once
// Shows one expression for a while (real time, untouched by the game's time scale), then
// another, as long as the face still exists.
#include "platform/engine/Object.h"
#include "production/Characters/Face.h"
#include "production/Characters/ICharacterCommand.h"

class SelectFaceExpressionForTimePeriodCommand final : public ICharacterCommand {
public:
    SelectFaceExpressionForTimePeriodCommand(Face* face, FaceExpression temporary, FaceExpression permanent, float seconds)
        : m_Face(face), m_TemporaryExpression(temporary), m_PermanentExpression(permanent), m_TimePeriod(seconds) {}
    void Execute() override;

private:
    engine::Ref<Face> m_Face;
    FaceExpression m_TemporaryExpression;
    FaceExpression m_PermanentExpression;
    float m_TimePeriod;
};
