/*
 * Shows the stored expression; does nothing once the face is gone.
 */
#include "production/Characters/SelectFaceExpressionCommand.h"

void SelectFaceExpressionCommand::Execute() {
    if (auto* face = _face.Get()) face->SelectFace(_expression);
}
