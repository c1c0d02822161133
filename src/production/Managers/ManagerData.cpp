/*
 * Carries a manager's record through its ability phases and to and from JSON. SetTimer replaces
 * phase and countdown together, and the off-line steps build on it: SetNotInUse turns a running
 * ability into a cool-down, and HandleTimerCompleted turns a finished cool-down into Ready. Copies
 * take the saved state but not the cached timer view, which Timer builds separately for each
 * record.
 */
#include "production/Managers/ManagerData.h"

#include "data/Common/Serialization/Json/JsonEnumField.h"
#include "production/Managers/ManagerController.h"

// m_ManagerTimer is left out because it was built around the other record; Timer makes a new one
// here on demand. A new field has to be added both here and in the assignment below, or copies
// silently lose it.
ManagerData::ManagerData(const ManagerData& other)
    : Data(other),
      IManagerData(other),
      ITimerCompletionHandler(other),
      in_use(other.in_use),
      line_id(other.line_id),
      group(other.group),
      manager_type(other.manager_type),
      rarity(other.rarity),
      sex(other.sex),
      name_id(other.name_id),
      timer_state(other.timer_state),
      timer(other.timer),
      m_IsAnimationNeeded(other.m_IsAnimationNeeded) {}

// The target keeps the timer view it may already have, since that view was made for this same
// object.
ManagerData& ManagerData::operator=(const ManagerData& other) {
    if (this == &other) return *this;
    in_use = other.in_use;
    line_id = other.line_id;
    group = other.group;
    manager_type = other.manager_type;
    rarity = other.rarity;
    sex = other.sex;
    name_id = other.name_id;
    timer_state = other.timer_state;
    timer = other.timer;
    m_IsAnimationNeeded = other.m_IsAnimationNeeded;
    return *this;
}

std::string ManagerData::Name() const { return ManagerController::GetName(name_id); }

void ManagerData::SetTimer(TimerState state, float seconds) {
    timer_state = state;
    timer = RefTimer(seconds);
}

// Built on first use. The cast is needed because this method is const while the view takes a
// mutable record. The reference lives as long as the record.
IManagerTimer& ManagerData::Timer() const {
    if (!m_ManagerTimer) m_ManagerTimer = std::make_unique<ManagerTimer>(const_cast<ManagerData&>(*this));
    return *m_ManagerTimer;
}

void ManagerData::SetIsUse(const LineKey& line, const LocationKey&) {
    in_use = true;
    line_id = line.id;
    group = line.group;
}

// Only a running ability starts a cool-down here: a ready one stays ready, and a cool-down already
// under way keeps its countdown instead of starting over. The line and group stay, so Line still
// gives the last place.
void ManagerData::SetNotInUse(float cooldownSeconds) {
    in_use = false;
    if (timer_state == TimerState::Active) SetTimer(TimerState::Cooldown, cooldownSeconds);
}

// The result is false only while the manager stands on a line, and then nothing changes.
bool ManagerData::HandleTimerCompleted() {
    if (in_use) return false;
    if (timer_state == TimerState::Cooldown) SetTimer(TimerState::Ready, 0.0f);
    return true;
}

// Enums are stored as numbers, so renumbering their members would change the meaning of existing
// saves. m_IsAnimationNeeded is not written and lasts only in memory.
void ManagerData::WriteFields(nlohmann::json& out) const {
    out["in_use"] = in_use;
    out["line_id"] = line_id;
    out["group"] = static_cast<std::int32_t>(group);
    out["manager_type"] = static_cast<std::int32_t>(manager_type);
    out["rarity"] = static_cast<std::int32_t>(rarity);
    out["sex"] = static_cast<std::int32_t>(sex);
    out["name_id"] = name_id;
    out["timer_state"] = static_cast<std::int32_t>(timer_state);
    if (timer) out["timer"] = *timer;
}

namespace {
template <typename E>
void ReadEnum(const nlohmann::json& in, const char* key, E& field, int count) {
    Common::Serialization::Json::ReadEnumField(in, key, field, count, "ManagerData");
}
}  // namespace

// A missing key leaves its field as it was, so a partial record loads over the defaults.
void ManagerData::ReadFields(const nlohmann::json& in) {
    if (auto it = in.find("in_use"); it != in.end()) it->get_to(in_use);
    if (auto it = in.find("line_id"); it != in.end()) it->get_to(line_id);
    ReadEnum(in, "group", group, 3);
    ReadEnum(in, "manager_type", manager_type, kManagerTypeCount);
    ReadEnum(in, "rarity", rarity, kManagerRarityCount);
    ReadEnum(in, "sex", sex, 2);
    if (auto it = in.find("name_id"); it != in.end()) it->get_to(name_id);
    ReadEnum(in, "timer_state", timer_state, 3);
    // An explicit null clears the countdown, while an absent key leaves it alone.
    if (auto it = in.find("timer"); it != in.end()) {
        if (it->is_null()) timer.reset();
        else timer = it->get<RefTimer>();
    }
}
