#pragma once
// Switches a line's figures off while its sprite is out of every camera's view and on again
// when it comes back, so lines scrolled away cost no animation. The line keeps working.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/ui/Renderer.h"

namespace Render {

class OffScreenWatcher : public engine::Component {
public:
    // The sprite whose place on screen stands for the line's.
    engine::Ref<ui::SpriteRenderer> m_SpriteRenderer;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnCloned(const engine::CloneMap& map) override;

    virtual void BecameInvisible() = 0;
    virtual void BecameVisible() = 0;

private:
    bool Seen() const;

    // What the line was last told; none until the first check.
    std::optional<bool> m_Seen;
};

}  // namespace Render
