#include "production/Characters/SelectFaceExpressionForTimePeriodCommand.h"

#include "platform/tween/Tween.h"

void SelectFaceExpressionForTimePeriodCommand::Execute() {
    Face* face = m_Face.Get();
    if (!face) return;
    face->SelectFace(m_TemporaryExpression);
    // The delayed call dies with the face, and checks it again in case it went meanwhile.
    tween::Tween::DelayedCall(
        m_TimePeriod,
        [ref = m_Face, permanent = m_PermanentExpression] {
            if (auto* alive = ref.Get()) alive->SelectFace(permanent);
        },
        true)
        ->SetTarget(face);
}
