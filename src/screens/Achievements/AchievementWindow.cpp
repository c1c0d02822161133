/*
 * Builds one tile per treasure in Init, hidden, and fills them with current data each time the
 * window is shown. Tiles ask back through callbacks for sprite names, which are given out only
 * between AtShow and BeforeClose. A tap leads to OpenBottomPanel, which moves the highlight and
 * fills the info panel. New steps are taken from the controller one at a time by
 * CheckNewAchievement.
 */
#include "screens/Achievements/AchievementWindow.h"

#include "core/CompositeFormat.h"
#include "core/DebugExtension.h"
#include "core/NumberCulture.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/WindowClose.h"

void AchievementWindow::AtInit() {
    WindowClose::OnTap(m_CloseButton, this);
}

void AchievementWindow::Init(PlayerTask::AchievementController& controller, const std::vector<std::shared_ptr<Achievement>>& achievements) {
    m_AchievementController = &controller;
    engine::Ref<AchievementWindow> self(this);
    if (m_GetAchievementWindow) {
        // Closing the inner popup asks for the next step, which may show the popup again. The
        // chain ends when the controller has no step left.
        m_GetAchievementWindow->SetCallback([self] {
            if (self) self->CheckNewAchievement();
        });
        m_GetAchievementWindow->Init();
    }
    // Init may run again, so the old tiles are destroyed before the references to them are
    // dropped.
    for (auto& view : m_ViewsInOrder)
        if (view) engine::Object::Destroy(view->GetGameObject());
    m_Views.clear();
    m_ViewsInOrder.clear();
    m_Achievements = achievements;
    int index = 0;
    for (const auto& achievement : m_Achievements) {
        AchievementView* view = m_AchievementView && m_Parent ? m_AchievementView(m_Parent.Get()) : nullptr;
        if (!view) break;
        if (auto* rect = view->GetGameObject()->GetComponent<ui::RectTransform>()) {
            const int column = index % m_Columns, row = index / m_Columns;
            // Columns are centred on the parent and rows grow downwards. With 3 columns and a step
            // of 310 by 360, index 0 lands at (-310, 0) and index 4 at (0, -360).
            rect->SetAnchoredPosition({(column - (m_Columns - 1) / 2.f) * m_TileStep.x, -row * m_TileStep.y});
        }
        view->SetAchievement(achievement)
            .SetIconRequest([self](const std::string& name) { return self ? self->IconRequest(name) : std::string(); })
            .SetBackRequest([self](int step) { return self ? self->BackRequest(step) : std::string(); })
            .SetButtonAction([self](const std::shared_ptr<Achievement>& a) {
                if (self) self->OpenBottomPanel(a);
            });
        view->GetGameObject()->SetActive(false);
        // If two treasures shared a target id, the map would keep the first tile, while the
        // ordered list holds both.
        m_Views.emplace(achievement->TargetId(), view);
        m_ViewsInOrder.emplace_back(view);
        ++index;
    }
}

std::string AchievementWindow::IconRequest(const std::string& name) const {
    if (!m_IsLoaded) return {};
    // The name becomes part of a file path, so it has to pass the relative path check before
    // Resolve sees it. The caller gets the bare name back, not the path.
    if (!engine::IsSafeRelativePath(name) || !engine::Resources::Resolve("Sprites/" + name + ".png")) {
        DebugExtension::LogErrorMethod(*this, "sprite " + name + " not found");
        return {};
    }
    return name;
}

void AchievementWindow::AtShow() {
    // Has to come before the tiles are updated, because IconRequest answers with empty names until
    // this is set.
    m_IsLoaded = true;
    GetGameObject()->SetActive(true);
    int steps = 0;
    float total = 0;
    for (const auto& achievement : m_Achievements) {
        // Levels count from -1, so levels -1, 0 and 2 add 0, 1 and 3 steps, 4 in all.
        steps += achievement->Level() + 1;
        total += achievement->TotalReward();
    }
    // The first treasure's step count stands for all of them: 8 treasures with 5 steps give 40. An
    // empty list has no front element, hence the check.
    const int allSteps = m_Achievements.empty() ? 0 : static_cast<int>(m_Achievements.size()) * m_Achievements.front()->StepsCount();
    if (m_RewardText) m_RewardText->SetText(CompositeFormat::Format(TextLocalizer::Localize(m_RewardString), {NumberCulture::General(total)}));
    if (m_CounterText)
        m_CounterText->SetText(CompositeFormat::Format(TextLocalizer::Localize(m_CounterString), {std::to_string(steps), std::to_string(allSteps)}));
    for (auto& view : m_ViewsInOrder) {
        if (!view) continue;
        view->UpdateView();
        view->GetGameObject()->SetActive(true);
    }
    CheckNewAchievement();
    // The purchasable treasure has no purchase side in the game yet.
    if (m_PriceText) m_PriceText->SetText("");
}

void AchievementWindow::BeforeClose() {
    SetTiles(false);
    // From here until the next AtShow a tile update receives empty sprite names; AtShow then
    // redraws every tile.
    m_IsLoaded = false;
}

void AchievementWindow::SetTiles(bool active) {
    for (auto& view : m_ViewsInOrder)
        if (view) view->GetGameObject()->SetActive(active);
}

void AchievementWindow::ShowClosed() {
    // The notices are set before Show, so the window opens in the right state. ShowFirst sets the
    // opposite pair.
    if (m_ClosedObject) m_ClosedObject->SetActive(true);
    if (m_StartInfoObject) m_StartInfoObject->SetActive(false);
    Show();
}

void AchievementWindow::ShowFirst() {
    if (m_ClosedObject) m_ClosedObject->SetActive(false);
    if (m_StartInfoObject) m_StartInfoObject->SetActive(true);
    Show();
}

void AchievementWindow::CheckNewAchievement() {
    std::shared_ptr<Achievement> achievement;
    if (!m_AchievementController || !m_AchievementController->TryGetNewAchievement(achievement) || !achievement) return;
    if (!m_GetAchievementWindow) return;
    m_GetAchievementWindow
        ->SetAchievement(achievement->GetAchievementInfo().Name(), IconRequest(achievement->TargetId()), BackRequest(achievement->Level() + 1))
        .Show();
}

void AchievementWindow::UpdateView(const std::string& targetId) {
    auto it = m_Views.find(targetId);
    if (it != m_Views.end() && it->second) it->second->UpdateView();
}

void AchievementWindow::AllUpdateView() {
    for (auto& view : m_ViewsInOrder)
        if (view) view->UpdateView();
}

void AchievementWindow::OpenBottomPanel(const std::shared_ptr<Achievement>& achievement) {
    // The old highlight goes first, so a null treasure clears the selection but leaves the info
    // panel as it was.
    if (m_SelectedView) m_SelectedView->SetSelect(false);
    if (!achievement) return;
    auto it = m_Views.find(achievement->TargetId());
    // With 5 steps, levels -1 to 4 pass, so a finished treasure can still be opened.
    if (achievement->StepsCount() >= achievement->Level() + 1 && it != m_Views.end() && it->second) {
        m_SelectedView = it->second;
        m_SelectedView->SetSelect(true);
        if (m_AchievementInfoView) {
            m_AchievementInfoView->SetAchievement(*achievement);
            m_AchievementInfoView->GetGameObject()->SetActive(true);
        }
    } else if (m_AchievementInfoView) {
        m_AchievementInfoView->GetGameObject()->SetActive(false);
    }
}
