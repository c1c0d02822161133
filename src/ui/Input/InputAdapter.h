#pragma once
// The touches of this frame from the UI event system's pressed pointers (mouse buttons and
// fingers): what is pressed now compared with what was pressed in the previous frame. The
// comparison is made once per frame, on the first question of that frame.
#include <map>

#include "ui/Input/IInputAdapter.h"

class InputAdapter final : public IInputAdapter {
public:
    bool Down() override;
    bool Move() override;
    bool Up() override;
    bool MultiTap() override;
    ui::Vector2 GetPosition() override;

private:
    void Sample();

    long long m_Frame = -1;
    std::map<int, ui::Vector2> m_Now, m_Before;
};
