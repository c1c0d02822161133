/*
 * Finds the object a step should point at, takes an arrow from the shared pool and sets it on that
 * object, then hands it back at the end. Init asks the derived class's FindTarget for the object
 * and passes the arrow to a new windows listener, which decides from then on whether it is
 * visible. Update has that listener look again, and End returns the arrow before stopping the
 * listener. The lookups below answer null when they find nothing, and ListensWithoutTarget then
 * decides whether Init goes on.
 */
#include "tutorial/ArrowStarters/ArrowStarter.h"

#include <fmt/format.h>

#include "core/CustomEventTrigger.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "production/IProductionController.h"
#include "production/IProductionControllersContainer.h"
#include "production/LineUpgradeButton.h"
#include "production/Mines/BuyMineBlock.h"
#include "production/Mines/BuyMineButton.h"
#include "production/Mines/MinesController.h"
#include "tutorial/Searcher/Searcher.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"

namespace Common::Tutorial::ArrowStarters {

namespace {
// Walks up the parents, starting with the object itself, so an object counts as under itself; a
// null object is under nothing.
bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object; object = object->GetParent())
        if (object == root) return true;
    return false;
}
engine::GameObject* ObjectOf(engine::Component* component) { return component ? component->GetGameObject() : nullptr; }
}  // namespace

// Looks through the arrows now out of the pool. One counts when it points at the target or at
// something inside it, or when its own object hangs below the target. Without a pool the answer is
// no.
bool ArrowStarter::TargetHasArrow(engine::GameObject* target) const {
    auto* pool = Hollin::Beans::Find<::Tutorial::ITutorialArrowClickPool>();
    if (!pool) return false;
    for (::Tutorial::ITutorialArrowClick* arrow : pool->OutArrows()) {
        // The arrow this starter still holds from an earlier Init must not stop it from pointing
        // at the same button again.
        if (arrow == m_Arrow) continue;
        engine::GameObject* object = arrow->Object();
        if (IsUnder(arrow->Target(), target) || IsUnder(object, target)) return true;
    }
    return false;
}

void ArrowStarter::Init() {
    engine::GameObject* target = FindTarget();
    if (target && target->IsDestroyed()) target = nullptr;
    // Leaves before anything is changed: this call takes no arrow and sets up neither listener nor
    // close hook.
    if (target && IsButtonStarter() && TargetHasArrow(target)) return;
    // Starters that listen without a target go on from here with no new arrow; the line starters
    // stop.
    if (!target && !ListensWithoutTarget()) return;
    if (target) {
        if (auto* pool = Hollin::Beans::Find<::Tutorial::ITutorialArrowClickPool>()) {
            // When Init runs again with no End in between, the former arrow goes back first, so
            // that it is not left out of the pool with nobody to return it.
            if (m_Arrow && m_ArrowObject) pool->ReturnInPool(m_Arrow);
            m_Arrow = pool->PopArrow();
            // The object is kept by reference beside the raw arrow pointer, so that End and
            // HasSomethingToShow can ask whether it was destroyed before they call the arrow.
            m_ArrowObject = engine::Ref<engine::GameObject>(m_Arrow ? m_Arrow->Object() : nullptr);
            if (m_Arrow) m_Arrow->Init(target, &m_ArrowSettings);
        } else {
            engine::Debug::LogError("ArrowStarter >>> no arrow pool");
        }
    }
    m_WindowsListener = std::make_unique<ArrowWindowsListener>();
    // Built after the arrow has its target, because the listener's Init shows or hides the arrow
    // at once. The callback may hold this starter, which owns the listener.
    m_WindowsListener->Init(WindowController::Instance(), m_Arrow, m_WhiteListWindows, [this] { return ::Tutorial::MayShowTheWay(*this); });
    // Drops the hook of an earlier Init, even if there is no window to follow this time.
    m_CloseHook = {};
    if (Window* window = CloseHookWindow()) {
        m_CloseHook = window->OnBeginClose.Subscribe([this](Window*) {
            m_CloseHook = {};
            End();
        });
    }
}

// Judges the target, not the arrow's visibility: an arrow its listener has hidden still counts
// while its target is alive and active in the hierarchy.
bool ArrowStarter::HasSomethingToShow() const {
    if (!m_Arrow || !m_ArrowObject || m_ArrowObject->IsDestroyed()) return false;
    const engine::GameObject* target = m_Arrow->Target();
    return target && !target->IsDestroyed() && target->ActiveInHierarchy();
}

void ArrowStarter::Update() {
    if (m_WindowsListener) m_WindowsListener->Check();
}

void ArrowStarter::End() {
    if (m_Arrow) {
        // The arrow goes with its target when that is destroyed; it is then not handed back.
        if (m_ArrowObject && !m_ArrowObject->IsDestroyed()) {
            // The pool may give the same object to another step, so a button starter's arrow goes
            // back without its turn.
            if (IsButtonStarter()) m_ArrowObject->localRotation = 0;
            if (auto* pool = Hollin::Beans::Find<::Tutorial::ITutorialArrowClickPool>()) pool->ReturnInPool(m_Arrow);
        }
        m_Arrow = nullptr;
        m_ArrowObject = {};
    }
    // The listener keeps its own pointer to the arrow. Stopping it keeps later window events and
    // Update from showing or hiding an arrow that has gone back to the pool.
    if (m_WindowsListener) m_WindowsListener->Stop();
}

engine::GameObject* BuyShaftButtonArrowStarter::FindTarget() {
    MinesController* mines = MinesController::Instance();
    BuyMineBlock* block = mines ? mines->buy_block.Get() : nullptr;
    // The scene is searched when there is no mines controller or its block reference is empty.
    if (!block) block = engine::Engine::Get().FindObjectOfType<BuyMineBlock>(true);
    if (!block) return nullptr;
    return ObjectOf(m_IsSoft ? block->SoftBuyButton() : block->HardBuyButton());
}

engine::GameObject* ProductionTriggerZoneArrowStarter::FindTarget() {
    auto* container = Hollin::Beans::Find<IProductionControllersContainer>();
    IProductionController* controller = container ? container->GetProductionController(m_TargetLine.group) : nullptr;
    if (!controller) {
        engine::Debug::LogError(std::string("ProductionTriggerZoneArrowStarter >>> IProductionControllersContainer doesn't contains controller for group") +
                                fmt::format("{0}", ToString(m_TargetLine.group)));
        // Null makes Init stop here, since this starter does not listen without a target.
        return nullptr;
    }
    engine::GameObject* target = ObjectOf(controller->GetProductionTrigger(m_TargetLine.id));
    if (!target)
        engine::Debug::LogError(std::string("ProductionTriggerZoneArrowStarter >>> IProductionController doesn't contains production trigger for id") +
                                fmt::format("{0}", m_TargetLine.id));
    return target;
}

// The same two steps as in the base class, group to controller and line id to trigger, but with
// this starter's own error messages.
engine::GameObject* StartWorkArrowStarter::FindTarget() {
    auto* container = Hollin::Beans::Find<IProductionControllersContainer>();
    IProductionController* controller = container ? container->GetProductionController(m_TargetLine.group) : nullptr;
    if (!controller) {
        engine::Debug::LogError(std::string("StartWorkArrowStarter >>> IProductionControllersContainer ") +
                                fmt::format("doesn't contain controller for {0} {1}", "ProductionGroup", ToString(m_TargetLine.group)));
        return nullptr;
    }
    engine::GameObject* target = ObjectOf(controller->GetProductionTrigger(m_TargetLine.id));
    if (!target)
        engine::Debug::LogError(std::string("StartWorkArrowStarter >>> IProductionController ") +
                                fmt::format("doesn't contain event trigger for line {0}", m_TargetLine.ToString()));
    return target;
}

engine::GameObject* UpgradeButtonArrowStarter::FindTarget() {
    auto* container = Hollin::Beans::Find<IProductionControllersContainer>();
    IProductionController* controller = container ? container->GetProductionController(m_TargetLine.group) : nullptr;
    if (!controller) {
        engine::Debug::LogError(std::string("UpgradeButtonArrowStarter >>> injected IProductionControllersContainer ") +
                                fmt::format("[{0}] doesn't contain controller with production group ", container ? "IProductionControllersContainer" : "null") +
                                fmt::format("{0}", ToString(m_TargetLine.group)));
        return nullptr;
    }
    LineUpgradeButton* button = controller->GetUpgradeButton(m_TargetLine.id);
    // Prefers the inner button's object; if that is not set, the arrow goes on the object of the
    // upgrade component itself.
    engine::GameObject* target = button && button->m_UpdateButton ? button->m_UpdateButton->GetGameObject() : ObjectOf(button);
    if (!target)
        engine::Debug::LogError(std::string("UpgradeButtonArrowStarter >>> upgrade button from ") +
                                fmt::format("{0} at line {1} is null", "IProductionController", m_TargetLine.ToString()));
    return target;
}

engine::GameObject* UIArrowStarter::FindTarget() {
    // A searcher, once set, decides alone: if it finds nothing, the fixed target is not tried
    // instead.
    if (m_Searcher) return m_Searcher->GetTarget();
    return ObjectOf(m_Target.Get());
}

engine::GameObject* UIButtonArrowStarter::FindTarget() {
    if (m_Searcher) return m_Searcher->GetTarget();
    return ObjectOf(m_TargetButton.Get());
}

}  // namespace Common::Tutorial::ArrowStarters
