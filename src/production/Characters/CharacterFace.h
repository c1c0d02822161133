/*
 * Pairs an expression with its sprite name, fixed at construction and replaced only by assigning a
 * whole new object; a default one is Relaxed with no name.
 */
#pragma once
// One facial expression and the sprite that shows it.
#include <string>

#include "production/Characters/CharacterEnums.h"

class CharacterFace {
public:
    CharacterFace() = default;
    CharacterFace(FaceExpression expression, std::string sprite) : _faceExpression(expression), _faceSprite(std::move(sprite)) {}

    FaceExpression Expression() const { return _faceExpression; }
    const std::string& Sprite() const { return _faceSprite; }

private:
    FaceExpression _faceExpression = FaceExpression::Relaxed;
    std::string _faceSprite;
};
