#pragma once
// What a super manager's figure carries beyond a regular manager's: the golem's crystal, the
// scientist's plasma ball, the dragon's burning hand. The screens offer it through the
// container; without it the figures stay plain.
class Character;
class SuperManager;

class ISuperManagerFigureLooks {
public:
    virtual ~ISuperManagerFigureLooks() = default;
    // Adds the manager's own effects to its new figure.
    virtual void Dress(Character& figure, const SuperManager& manager) = 0;
};
