#pragma once
// A tutorial built as a scene would hold it: the controller's object, its blocks and their
// steps, each step with a plug-in the test finishes by hand.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/ITutorialElement.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialBlockActivatorAfterState.h"
#include "tutorial/Tutorial/TutorialBlockActivatorFirstRun.h"
#include "tutorial/Tutorial/TutorialState.h"

namespace tutorial_tests {

using Core::Tutorial::HardTutorialController;
using Tutorial::BlockState;
using Tutorial::CompleteStateInfo;
using Tutorial::TutorialBlock;
using Tutorial::TutorialState;

// A step plug-in finished by the test; it can also finish its step from its own Init.
class ManualStep final : public engine::Component, public Tutorial::ITutorialElement, public Tutorial::ITutorialStateInit {
public:
    engine::Event<CompleteStateInfo>& OnCompleteState() override { return m_Event; }
    const CompleteStateInfo& CompleteInfo() const override { return info; }
    void Init() override {
        ++inits;
        if (finishInInit) m_Event.Invoke(info);
    }
    void End() override { ++ends; }
    void Finish() { m_Event.Invoke(info); }

    CompleteStateInfo info;
    bool finishInInit = false;
    int inits = 0;
    int ends = 0;

private:
    engine::Event<CompleteStateInfo> m_Event;
};

struct StepSetup {
    bool checkpoint = true;
    CompleteStateInfo info{};
};

struct BlockSetup {
    std::string name;
    std::vector<StepSetup> steps;
    // Names of earlier blocks that must be complete first; none: the block runs on the first run.
    std::vector<std::string> after;
};

// Steps that each go on to the next, the last one finishing the block.
inline std::vector<StepSetup> Linear(int count) {
    std::vector<StepSetup> steps(count);
    steps.back().info = CompleteStateInfo::Finish();
    return steps;
}

class TutorialScene {
public:
    explicit TutorialScene(const std::vector<BlockSetup>& blocks) {
        root = engine::GameObject::Create("HardTutorialController");
        controller = root->AddComponent<HardTutorialController>();
        for (const BlockSetup& setup : blocks) {
            auto* object = engine::GameObject::Create(setup.name, root);
            auto* block = object->AddComponent<TutorialBlock>();
            this->blocks[setup.name] = block;
            if (setup.after.empty()) {
                object->AddComponent<Tutorial::TutorialBlockActivatorFirstRun>();
            } else {
                auto* activator = object->AddComponent<Tutorial::TutorialBlockActivatorAfterState>();
                for (const std::string& name : setup.after) activator->m_BlocksMustBeCompleted.push_back(this->blocks.at(name));
            }
            for (std::size_t i = 0; i < setup.steps.size(); ++i) {
                auto* stepObject = engine::GameObject::Create("Step" + std::to_string(i), object);
                auto* state = stepObject->AddComponent<TutorialState>();
                state->m_ID = static_cast<int>(i);
                state->m_Checkpoint = setup.steps[i].checkpoint;
                auto* step = stepObject->AddComponent<ManualStep>();
                step->info = setup.steps[i].info;
                steps[setup.name].push_back(step);
            }
        }
    }
    ~TutorialScene() {
        if (root && !root->IsDestroyed()) engine::Object::DestroyImmediate(root);
    }

    // The controller starts as the game scene starts it: its record loaded, then PostInit.
    void Start(std::unique_ptr<Data> saved) {
        controller->Load(std::move(saved));
        controller->PostInit();
    }
    TutorialBlock& Block(const std::string& name) { return *blocks.at(name); }
    ManualStep& Step(const std::string& name, int id) { return *steps.at(name).at(id); }
    // The step the block runs now, -1 when none is running.
    int Running(const std::string& name) {
        TutorialBlock& block = Block(name);
        return block.ActiveState() && block.ActiveState()->IsActive() ? block.ActiveState()->ID() : -1;
    }
    const Tutorial::TutorialBlockData& Record(const std::string& name) { return *controller->Record()->GetTutorialBlock(name); }

    engine::GameObject* root = nullptr;
    HardTutorialController* controller = nullptr;
    std::map<std::string, TutorialBlock*> blocks;
    std::map<std::string, std::vector<ManualStep*>> steps;
};

}  // namespace tutorial_tests
