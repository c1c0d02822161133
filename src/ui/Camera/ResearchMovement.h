#pragma once
// The research lab's board under its zoom camera. Popups over the lab can hold it still
// (`IsMove`), and the lab reopens at the zoom depth it was left at.
#include "ui/Camera/BoardMovement.h"

class ResearchMovement final : public BoardMovement {
public:
    bool IsMove() const { return m_IsMove; }
    void SetIsMove(bool move) { m_IsMove = move; }

protected:
    bool Moves() const override { return m_IsMove; }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_IsMove = true;
    engine::Vector3 m_CameraStartPosition;
    engine::Vector3 m_CameraLastPosition;
};

// On a popup over the lab: the board ignores touches, and keeps its state, while it is up.
class DisableSwipeResearch final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ResearchMovement> m_ResearchMovement;

protected:
    void OnEnable() override {
        if (ResearchMovement* movement = m_ResearchMovement.Get()) movement->SetIsMove(false);
    }
    void OnDisable() override {
        if (ResearchMovement* movement = m_ResearchMovement.Get()) movement->SetIsMove(true);
    }
};
