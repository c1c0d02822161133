/*
 * Lets tests see which arrows are lent out and what they point at. PopArrow makes a new arrow each
 * time and lists it as out; ReturnInPool takes it off that list but keeps the object, so a test
 * can still inspect it afterwards.
 */
#pragma once
// The tutorial's arrow pool as a fake: each arrow remembers its target and whether it is shown.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "tutorial/Tutorial/ITutorialArrowClickPool.h"

namespace tutorial_tests {

class FakeArrow final : public Tutorial::ITutorialArrowClick {
public:
    explicit FakeArrow(engine::GameObject* object) : object(object) {}
    // Initialising an arrow also shows it, so no SetActive call is needed first. The settings are
    // ignored.
    void Init(engine::GameObject* parent, const Tutorial::TutorialArrowSettings*) override {
        target = parent;
        shown = true;
    }
    void SetActive() override { shown = true; }
    void SetInactive() override { shown = false; }
    engine::GameObject* Object() override { return object; }
    engine::GameObject* Target() const override { return target; }
    engine::GameObject* object;
    engine::GameObject* target = nullptr;
    bool shown = false;
};

class FakeArrowPool final : public Tutorial::ITutorialArrowClickPool {
public:
    void Init() override {}
    Tutorial::ITutorialArrowClick* PopArrow() override {
        // Nothing is reused, so the size of `arrows` equals the number of pops. The arrows are
        // held by pointer, which keeps the addresses in `out` valid when the vector grows.
        arrows.push_back(std::make_unique<FakeArrow>(engine::GameObject::Create("Arrow")));
        out.push_back(arrows.back().get());
        return arrows.back().get();
    }
    void ReturnInPool(Tutorial::ITutorialArrowClick* arrow) override {
        // Erasing an arrow that is not out changes nothing, but the next line writes to it
        // regardless, so the argument must be a non-null arrow of this pool.
        std::erase(out, arrow);
        static_cast<FakeArrow*>(arrow)->target = nullptr;
    }
    std::vector<Tutorial::ITutorialArrowClick*> OutArrows() const override { return out; }
    FakeArrow* Last() { return arrows.empty() ? nullptr : arrows.back().get(); }
    std::vector<std::unique_ptr<FakeArrow>> arrows;
    std::vector<Tutorial::ITutorialArrowClick*> out;

    // The arrow out of the pool on `target`; null when none is.
    FakeArrow* On(const engine::GameObject* target) const {
        for (Tutorial::ITutorialArrowClick* arrow : out)
            if (arrow->Target() == target) return static_cast<FakeArrow*>(arrow);
        return nullptr;
    }
};

}  // namespace tutorial_tests
