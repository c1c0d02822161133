/*
 * Answers touch questions from two snapshots of the pressed pointers, which Sample renews on the
 * first question of a frame.
 */
#include "ui/Input/InputAdapter.h"

#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"

void InputAdapter::Sample() {
    const long long frame = engine::Time::FrameCount();
    if (frame == m_Frame) return;
    // Several frames without a question count as one: the last sample is the previous one.
    m_Frame = frame;
    m_Before = std::move(m_Now);
    // A moved-from map has no promised content, so it is emptied before refilling.
    m_Now.clear();
    for (const auto& [id, pointer] : ui::EventSystem::Current().Pointers())
        if (pointer.pressed) m_Now[id] = pointer.position;
}

bool InputAdapter::Down() {
    Sample();
    // When one of two fingers lifts, the one left was already down and does not count.
    return m_Now.size() == 1 && !m_Before.contains(m_Now.begin()->first);
}

bool InputAdapter::Move() {
    Sample();
    if (m_Now.size() != 1) return false;
    auto before = m_Before.find(m_Now.begin()->first);
    return before != m_Before.end() && !(before->second == m_Now.begin()->second);
}

bool InputAdapter::Up() {
    Sample();
    // Two fingers lifted in the same frame give no Up.
    return m_Before.size() == 1 && m_Now.empty();
}

bool InputAdapter::MultiTap() {
    Sample();
    return m_Now.size() > 1;
}

ui::Vector2 InputAdapter::GetPosition() {
    Sample();
    return m_Now.size() == 1 ? m_Now.begin()->second : ui::Vector2{};
}
