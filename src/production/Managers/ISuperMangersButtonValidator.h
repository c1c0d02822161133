#pragma once
// Whether the super-manager buttons may be used yet (the tutorial keeps them back until its block).
class ISuperMangersButtonValidator {
public:
    virtual ~ISuperMangersButtonValidator() = default;
    virtual bool ValidateInteractiveButton() const = 0;
};
