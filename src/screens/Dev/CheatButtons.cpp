/*
 * Turns presses on developer controls into calls on the game's controllers, which are looked up at
 * the moment of the press; when one is absent, its call is skipped. CheatButton::Start joins the
 * scene's button to the virtual OnClick that each cheat fills in, while the interstitial toggle
 * and the ad panel wire their own controls. The achievement and walk buttons keep state between
 * presses, so the same button does something different next time.
 */
#include "screens/Dev/CheatButtons.h"

#include <charconv>

#include "ads/AdsController.h"
#include "ads/Interstitial/InterstitialController.h"
#include "ads/TimeService/TimeService.h"
#include "continents/ContinentController.h"
#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "equipment/FragmentsBriefcaseController.h"
#include "equipment/SuperManagerFragmentController.h"
#include "platform/engine/Log.h"
#include "production/Characters/FigureTemplate.h"
#include "production/Views/ViewAssets.h"
#include "screens/Dev/ClothingTools.h"
#include "ui/Camera/CameraController.h"
#include "ui/Camera/CameraMovement.h"
#include "progression/Achievements/AchievementController.h"
#include "world/Locations/LocationsController.h"

// The reference is read once, here, so m_Button has to be set before the component starts; a
// button set later stays unwired.
void CheatButton::Start() {
    if (ui::Button* button = m_Button.Get()) m_Click = button->onClick.Subscribe([this] { OnClick(); });
}

void BriefcaseFragmentsCheatButton::OnClick() {
    if (auto* briefcases = FragmentsBriefcaseController::Instance()) briefcases->AddTestFragments();
}

// "12" is read up to the end and gives 12, and "-5" gives -5. "12a" stops at the letter, so it
// gives none, as do an empty text, a leading space or plus sign, and a number too large for int.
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
    if (auto* fragments = Hollin::Beans::Find<SuperManagerFragmentController>()) fragments->IncreaseFragments(*id, Count, "None");
}

void OpenAllLocationButton::OnClick() {
    if (auto* locations = LocationsController::Instance()) locations->OpenAllLocation();
    if (auto* continents = ContinentController::Instance()) continents->OpenAllContinent();
}

// Runs on every enable and once more from Start, so the check on m_Change keeps a single
// subscription. With two, one tap would flip the policy twice and leave it as it was.
void InterstitialTestToggle::OnEnable() {
    if (!m_Change)
        if (ui::Toggle* toggle = m_Toggle.Get()) m_Change = toggle->onValueChanged.Subscribe([this](bool) { OnToggle(); });
    ShowState();
}

void InterstitialTestToggle::ShowState() {
    auto* interstitial = Hollin::Beans::Find<InterstitialController>();
    // Set without notifying, because a notification would come back through OnToggle and flip the
    // policy again.
    if (ui::Toggle* toggle = m_Toggle.Get(); toggle && interstitial) toggle->SetIsOnWithoutNotify(interstitial->IsEnabled());
}

void InterstitialTestToggle::OnToggle() {
    auto* interstitial = Hollin::Beans::Find<InterstitialController>();
    if (!interstitial) return;
    // The new state comes from the controller's own state and not from the toggle's value, so a
    // toggle that was out of step is put right by ShowState.
    interstitial->SetIsEnabled(!interstitial->IsEnabled());
    ShowState();
    engine::Debug::Log(std::string("Interstitial enabled: ") + (interstitial->IsEnabled() ? "True" : "False"));
}

void TestAchievementButton::OnClick() {
    if (auto* achievements = PlayerTask::AchievementController::Instance()) achievements->SetLevel(m_Level);
    // The level moves on after it was sent: from the initial 0 the presses send 0, 1, 2, 3, 4,
    // then -1, then 0 again. It moves on even when the controller is absent.
    m_Level = m_Level + 1 > m_MaxLevel ? -1 : m_Level + 1;
}

void PlaytimeTestButton::OnClick() {
    auto* time = Hollin::Beans::Find<Core::Ads::TimeService::TimeService>();
    if (!time) return;
    time->AddMinutesInPlaytime(m_AddMinutes);
    engine::Debug::Log("Playtime: " + std::to_string(time->PlaytimeInSeconds()));
}

void WalkAllFiguresButton::OnClick() {
    // Reset on both kinds of press, so Walked() is 0 once the stage has been taken away.
    m_Walked = 0;
    if (engine::GameObject* stage = m_Stage.Get()) {
        engine::Object::Destroy(stage);
        m_Stage = nullptr;
        return;
    }
    engine::GameObject* stage = engine::GameObject::Create("FigureTestStage");
    m_Stage = stage;
    // Above the panel, below the counters, wherever the camera is.
    if (CameraController* cameras = CameraController::Instance())
        if (CameraMovement* movement = cameras->cameraMovement.Get())
            if (ui::Camera* camera = movement->GetCamera()) {
                const engine::Vector3 at = camera->GetGameObject()->GetPosition();
                stage->SetPosition({at.x, at.y + 3.3f, 0});
            }
    // Two figures end up centred on the stage, the first at -0.9 and the second at -0.9 + 1.8 =
    // 0.9. A template that does not load takes no place, so the next figure stands there instead.
    float x = -0.9f;
    for (const char* path : kFigures) {
        auto figure = ViewAssets::Load<FigureTemplate>(path);
        if (!figure) continue;
        Character* character = figure->Build(stage);
        character->GetGameObject()->localPosition = {x, 0, 0};
        character->GetGameObject()->localScale = {0.6f, 0.6f, 0.6f};
        x += 1.8f;
    }
    auto* walk = stage->AddComponent<TestAnimationWalk>();
    // The walk is started directly, after the figures are in place, because the added component's
    // own Start only wires a button and none is set on it.
    TestAnimationWalk::PlayWalk(*stage);
    (void)walk;
    // Counts the children that carry a Character, so a template that did not load shows as a lower
    // number.
    for (std::size_t i = 0; i < stage->GetChildCount(); ++i) m_Walked += stage->GetChild(i)->GetComponent<Character>() ? 1 : 0;
}

// The base call drops the click subscription, which this override would otherwise leave out; the
// stage is an object of its own and is destroyed separately.
void WalkAllFiguresButton::OnDestroy() {
    CheatButton::OnDestroy();
    if (engine::GameObject* stage = m_Stage.Get()) engine::Object::Destroy(stage);
}

void TestAdsPanel::Start() {
    const auto wire = [this](const engine::Ref<ui::Button>& ref, void (TestAdsPanel::*action)()) {
        // The handler copies the member pointer because it outlives this call. The subscriptions
        // share one list, so OnDestroy can drop them together.
        if (ui::Button* button = ref.Get()) m_Clicks.push_back(button->onClick.Subscribe([this, action] { (this->*action)(); }));
    };
    wire(m_OpenButton, &TestAdsPanel::Open);
    wire(m_CloseButton, &TestAdsPanel::Close);
    wire(m_InterstitialButton, &TestAdsPanel::ShowInterstitial);
    wire(m_RewardedButton, &TestAdsPanel::ShowRewarded);
    RefreshTexts();
}

void TestAdsPanel::OnDestroy() { m_Clicks.clear(); }

void TestAdsPanel::Open() {
    engine::GameObject* panel = m_Panel.Get();
    if (!panel) return;
    if (panel->ActiveSelf()) return Close();
    // Filled before the page is shown, so it does not appear with the answers from its last
    // opening.
    RefreshTexts();
    panel->SetActive(true);
}

void TestAdsPanel::Close() {
    if (engine::GameObject* panel = m_Panel.Get()) panel->SetActive(false);
}

void TestAdsPanel::ShowInterstitial() {
    // The callback captures nothing, so it does not depend on the panel still being there when the
    // answer comes. RefreshTexts below does not wait for that answer; later changes are picked up
    // by Update.
    AdsController::ShowInterstitial([](bool shown) {
        if (shown) engine::Debug::Log(kCompleteLine);
    });
    RefreshTexts();
}

void TestAdsPanel::ShowRewarded() {
    AdsController::ShowRewardedVideo(
        [](bool rewarded) {
            if (rewarded) engine::Debug::Log(kCompleteLine);
        },
        kPlacement);
    RefreshTexts();
}

void TestAdsPanel::RefreshTexts() {
    // Without the service (a start that never reached it) the answers are false.
    const auto answer = [](bool ready) { return std::string(ready ? "True" : "False"); };
    if (ui::Text* text = m_InterstitialText.Get()) text->SetText(CompositeFormat::Format(kInterstitialReady, {answer(AdsController::IsInterAdReady())}));
    if (ui::Text* text = m_RewardText.Get()) text->SetText(CompositeFormat::Format(kRewardReady, {answer(AdsController::IsRewardReady())}));
}

void TestAdsPanel::Update() {
    // Tests the whole hierarchy and not only the page's own flag, so a page left open under a
    // hidden parent costs no refresh.
    if (engine::GameObject* panel = m_Panel.Get(); panel && panel->ActiveInHierarchy()) RefreshTexts();
}
