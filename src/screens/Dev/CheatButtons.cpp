#include "screens/Dev/CheatButtons.h"

#include <algorithm>
#include <charconv>

#include "ads/TimeService/TimeService.h"
#include "core/Hollin/Beans.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "equipment/SuperManagerFragmentController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "screens/Dev/ClothingTools.h"
#include "progression/Achievements/AchievementController.h"
#include "world/Locations/LocationsController.h"

void CheatButton::Start() {
    if (ui::Button* button = m_Button.Get()) m_Click = button->onClick.Subscribe([this] { OnClick(); });
}

void BriefcaseFragmentsCheatButton::OnClick() {
    if (auto* briefcases = FragmentsBriefcaseController::Instance()) briefcases->AddTestFragments();
}

std::optional<int> SuperManagerFragmentCheatButton::ParseId(const std::string& text) {
    int id = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, id);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return id;
}

void SuperManagerFragmentCheatButton::OnClick() {
    DevInputField* field = m_InputField.Get();
    if (!field) return;
    auto id = ParseId(field->text());
    if (!id) return;
    if (auto* fragments = SuperManagerFragmentController::Instance()) fragments->IncreaseFragments(*id, Count, "None");
}

void OpenAllLocationButton::OnClick() {
    if (auto* locations = LocationsController::Instance()) locations->OpenAllLocation();
}

void TestAchievementButton::OnClick() {
    if (auto* achievements = PlayerTask::AchievementController::Instance()) achievements->SetLevel(m_Level);
    m_Level = m_Level + 1 > m_MaxLevel ? -1 : m_Level + 1;
}

void PlaytimeTestButton::OnClick() {
    auto* time = Hollin::Beans::Find<Core::Ads::TimeService::TimeService>();
    if (!time) return;
    time->AddMinutesInPlaytime(m_AddMinutes);
    engine::Debug::Log("Playtime: " + std::to_string(time->PlaytimeInSeconds()));
}

void WalkAllFiguresButton::OnClick() {
    std::vector<engine::GameObject*> parents;
    m_Walked = 0;
    for (Character* character : engine::Engine::Get().FindObjectsOfType<Character>(false)) {
        engine::GameObject* parent = character->GetGameObject()->GetParent();
        if (!parent || std::find(parents.begin(), parents.end(), parent) != parents.end()) continue;
        parents.push_back(parent);
        TestAnimationWalk::PlayWalk(*parent);
    }
    for (engine::GameObject* parent : parents)
        for (std::size_t i = 0; i < parent->GetChildCount(); ++i) m_Walked += parent->GetChild(i)->GetComponent<Character>() ? 1 : 0;
}
