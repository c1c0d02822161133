/*
 * Describes the two looks of a point behind a read-only interface, holds them in a value class,
 * and paints them through a component. The component takes its own copy of the config in Init, so
 * the caller's object need not outlive the call, and SetAchieved and SetUnachieved then read the
 * sprite and text colour from that copy.
 */
#pragma once
// One numbered point of the pass window's progress line, achieved or not.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class IProgressPointConfig {
public:
    virtual ~IProgressPointConfig() = default;
    virtual const std::string& AchievedPoint() const = 0;
    virtual const std::string& UnachievedPoint() const = 0;
    virtual engine::Color AchievedOutlineColor() const = 0;
    virtual engine::Color UnachievedOutlineColor() const = 0;
    virtual engine::Color AchievedColor() const = 0;
    virtual engine::Color UnachievedColor() const = 0;
};

class ProgressPointConfig final : public IProgressPointConfig {
public:
    // The arguments go in pairs, achieved before unachieved. The four colours share one type, so a
    // swapped pair still compiles and shows up only on screen.
    ProgressPointConfig(std::string achieved, std::string unachieved, engine::Color achievedOutline, engine::Color unachievedOutline,
                        engine::Color achievedColor, engine::Color unachievedColor)
        : m_Achieved(std::move(achieved)),
          m_Unachieved(std::move(unachieved)),
          m_AchievedOutline(achievedOutline),
          m_UnachievedOutline(unachievedOutline),
          m_AchievedColor(achievedColor),
          m_UnachievedColor(unachievedColor) {}
    // Refers to the config's own string, so it stays valid only as long as the config does.
    const std::string& AchievedPoint() const override { return m_Achieved; }
    const std::string& UnachievedPoint() const override { return m_Unachieved; }
    engine::Color AchievedOutlineColor() const override { return m_AchievedOutline; }
    engine::Color UnachievedOutlineColor() const override { return m_UnachievedOutline; }
    engine::Color AchievedColor() const override { return m_AchievedColor; }
    engine::Color UnachievedColor() const override { return m_UnachievedColor; }

private:
    std::string m_Achieved, m_Unachieved;
    engine::Color m_AchievedOutline, m_UnachievedOutline, m_AchievedColor, m_UnachievedColor;
};

class ProgressPoint final : public engine::Component {
public:
    engine::Ref<ui::Image> m_Point;
    engine::Ref<ui::Text> m_IndexText;

    void Init(int number, const ProgressPointConfig& config);
    void SetAchieved();
    void SetUnachieved();
    bool IsAchieved() const { return m_Achieved; }

private:
    // Empty until Init; a later Init replaces it.
    std::optional<ProgressPointConfig> m_Config;
    // Init leaves this flag alone, so a reused point needs one of the setters to match its new
    // place.
    bool m_Achieved = false;
};
