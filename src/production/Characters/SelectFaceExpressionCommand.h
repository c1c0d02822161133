/*
 * Keeps a face and an expression until Execute runs. The face is referenced through engine::Ref,
 * not owned, so it may disappear first.
 */
#pragma once
// Shows an expression on a face.
#include "platform/engine/Object.h"
#include "production/Characters/Face.h"
#include "production/Characters/ICharacterCommand.h"

class SelectFaceExpressionCommand final : public ICharacterCommand {
public:
    SelectFaceExpressionCommand(Face* face, FaceExpression expression) : _face(face), _expression(expression) {}
    void Execute() override;

private:
    engine::Ref<Face> _face;
    FaceExpression _expression;
};
