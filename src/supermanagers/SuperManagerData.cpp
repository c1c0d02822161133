/*
 * Changes a record's placement and ability phase, and moves records to and from JSON. The timer
 * object holds no state of its own: it reads and writes the phase and countdown kept in the
 * record. A placement is a location plus a line id, set and cleared together. The container at the
 * end copies, writes and reads whole groups, leaving the fields to each record.
 */
#include "supermanagers/SuperManagerData.h"

#include <stdexcept>
#include <string>

#include "data/Common/Serialization/Json/JsonEnumField.h"
#include "production/Locations.h"
#include "supermanagers/SuperManagerConstant.h"
#include "supermanagers/SuperManagersData.h"

// ---------------------------------------------------------------- timer

TimerState SuperManagerTimer::TimerState() const { return m_Data->GetTimerState(); }
const std::optional<RefTimer>& SuperManagerTimer::Countdown() const { return m_Data->GetRefTimer(); }

// Phase and countdown are replaced together, so a new phase never inherits the old one's remaining
// time. Ready stores a countdown of 0 seconds too, rather than clearing it.
void SuperManagerTimer::SetTimer(::TimerState state, float seconds) {
    m_Data->SetTimerState(state);
    m_Data->SetTimer(RefTimer(seconds));
}

// ---------------------------------------------------------------- record

SuperManagerData::SuperManagerData(const SuperManagerData& other)
    : IManagerData(other),
      ITimerCompletionHandler(other),
      m_LocationKey(other.m_LocationKey),
      m_Line(other.m_Line),
      m_Id(other.m_Id),
      m_Timer(other.m_Timer),
      m_TimerState(other.m_TimerState),
      m_Rarity(other.m_Rarity),
      m_Sex(other.m_Sex),
      m_Level(other.m_Level),
      m_Stars(other.m_Stars),
      m_IsAnimationNeeded(other.m_IsAnimationNeeded),
      m_IndexEquipment(other.m_IndexEquipment) {}

// Built on first use, the view keeps a pointer to this record. That is why the copy constructor
// leaves m_ManagerTimer out: a shared view would write to the original. The const_cast lets the
// const Timer() hand out a timer that can write.
SuperManagerTimer& SuperManagerData::GetManagerTimer() const {
    if (!m_ManagerTimer) m_ManagerTimer = std::make_unique<SuperManagerTimer>(const_cast<SuperManagerData&>(*this));
    return *m_ManagerTimer;
}

void SuperManagerData::SetIsNotUse() {
    m_LocationKey.reset();
    m_Line = LineKey(m_Line.group, -1);
}

// IsUse() looks at the line id alone, so a placement needs an id of 0 or more. The group passed
// here survives SetIsNotUse(), so it has to be the manager's own.
void SuperManagerData::SetIsUse(const LineKey& line, const LocationKey& location) {
    m_Line = line;
    m_LocationKey = location;
}

void SuperManagerData::SetNotInUse(float cooldownSeconds) {
    SetIsNotUse();
    // A manager that is Ready stays Ready, and a cool-down already under way keeps its countdown
    // instead of starting over.
    if (m_TimerState == ::TimerState::Active) GetManagerTimer().SetTimer(::TimerState::Cooldown, cooldownSeconds);
}

bool SuperManagerData::HandleTimerCompleted() {
    // On the current location the record is left untouched. Past this line an Active phase also
    // stays as it is, yet the result is true.
    if (IsUse() && m_LocationKey == Locations::Current()) return false;
    if (m_TimerState == ::TimerState::Cooldown) GetManagerTimer().SetTimer(::TimerState::Ready, 0.0f);
    return true;
}

// Writes the cap back: a stored 7 becomes 5 and is saved as 5 from then on. The const overload
// returns 5 but leaves the 7 in place.
int SuperManagerData::Stars() {
    if (m_Stars > SuperManagerConstant::MaxStar) m_Stars = SuperManagerConstant::MaxStar;
    return m_Stars;
}

int SuperManagerData::Stars() const { return m_Stars > SuperManagerConstant::MaxStar ? SuperManagerConstant::MaxStar : m_Stars; }

void SuperManagerData::SetStartLevel() { m_Level = SuperManagerConstant::StartLevel; }
void SuperManagerData::SetMaxLevel() { m_Level = SuperManagerConstant::MaxLevel; }
void SuperManagerData::SetMaxStar() { m_Stars = SuperManagerConstant::MaxStar; }

// An absent location or countdown gets no key, which ReadFields takes as not set. Enums go out as
// numbers, so renumbering their members would change what existing saves mean.
void SuperManagerData::WriteFields(nlohmann::json& out) const {
    if (m_LocationKey) out["m_LocationKey"] = *m_LocationKey;
    out["m_Line"] = m_Line;
    out["m_Id"] = m_Id;
    if (m_Timer) out["m_Timer"] = *m_Timer;
    out["m_TimerState"] = static_cast<std::int32_t>(m_TimerState);
    out["m_Rarity"] = static_cast<std::int32_t>(m_Rarity);
    out["m_Sex"] = static_cast<std::int32_t>(m_Sex);
    out["m_Level"] = m_Level;
    out["m_Stars"] = m_Stars;
    out["m_IsAnimationNeeded"] = m_IsAnimationNeeded;
    out["m_IndexEquipment"] = m_IndexEquipment;
}

namespace {
template <typename E>
void ReadEnum(const nlohmann::json& in, const char* key, E& field, int count) {
    Common::Serialization::Json::ReadEnumField(in, key, field, count, "SuperManagerData");
}
}  // namespace

// A missing key leaves its field as it was, so read into a new record, whose defaults then stand.
// The placement check needs both fields and so comes last: line id 3 without a location ends as id
// -1 in the same group.
void SuperManagerData::ReadFields(const nlohmann::json& in) {
    if (auto it = in.find("m_LocationKey"); it != in.end() && !it->is_null()) m_LocationKey = it->get<LocationKey>();
    if (auto it = in.find("m_Line"); it != in.end()) m_Line = it->get<LineKey>();
    if (auto it = in.find("m_Id"); it != in.end()) it->get_to(m_Id);
    if (auto it = in.find("m_Timer"); it != in.end() && !it->is_null()) m_Timer = it->get<RefTimer>();
    ReadEnum(in, "m_TimerState", m_TimerState, 3);
    ReadEnum(in, "m_Rarity", m_Rarity, kManagerRarityCount);
    ReadEnum(in, "m_Sex", m_Sex, 2);
    if (auto it = in.find("m_Level"); it != in.end()) it->get_to(m_Level);
    if (auto it = in.find("m_Stars"); it != in.end()) it->get_to(m_Stars);
    if (auto it = in.find("m_IsAnimationNeeded"); it != in.end()) it->get_to(m_IsAnimationNeeded);
    if (auto it = in.find("m_IndexEquipment"); it != in.end()) it->get_to(m_IndexEquipment);
    // A placement without its location, or the reverse, would be found by one lookup and
    // not by the other: the manager is taken off instead.
    if (m_LocationKey.has_value() != (m_Line.id >= 0)) SetIsNotUse();
}

// ---------------------------------------------------------------- container

SuperManagersData::SuperManagersData(const SuperManagersData& other) : Data(other) {
    // Each record is duplicated, so changing the copy does not touch the original. Null groups and
    // records are dropped, which can shift positions.
    for (const auto& group : other.m_GroupsData) {
        if (!group) continue;
        auto copy = std::make_shared<Group>(group->Group());
        for (const auto& record : group->Data())
            if (record) copy->Data().push_back(std::make_shared<SuperManagerData>(*record));
        m_GroupsData.push_back(std::move(copy));
    }
}

void SuperManagersData::WriteFields(nlohmann::json& out) const {
    nlohmann::json groups = nlohmann::json::array();
    for (const auto& group : m_GroupsData) {
        if (!group) continue;
        nlohmann::json records = nlohmann::json::array();
        for (const auto& record : group->Data()) {
            if (!record) continue;
            nlohmann::json fields = nlohmann::json::object();
            record->WriteFields(fields);
            records.push_back(std::move(fields));
        }
        groups.push_back({{"m_Group", static_cast<std::int32_t>(group->Group())}, {"m_Data", std::move(records)}});
    }
    out["m_GroupsData"] = std::move(groups);
}

void SuperManagersData::ReadFields(const nlohmann::json& in) {
    m_GroupsData.clear();
    auto it = in.find("m_GroupsData");
    if (it == in.end() || it->is_null()) return;
    for (const auto& entry : *it) {
        const int group = entry.value("m_Group", 0);
        // Checked before the cast, so no unknown group enters the container. A missing m_Group
        // counts as 0, while 3 or -1 throws and ends the read.
        if (group < 0 || group > 2) throw std::out_of_range("SuperManagersData >> m_Group out of range: " + std::to_string(group));
        auto read = std::make_shared<Group>(static_cast<ProductionGroup>(group));
        if (auto records = entry.find("m_Data"); records != entry.end() && records->is_array())
            for (const auto& fields : *records) {
                auto record = std::make_shared<SuperManagerData>();
                record->ReadFields(fields);
                read->Data().push_back(std::move(record));
            }
        m_GroupsData.push_back(std::move(read));
    }
}
