#pragma once
// Lets other features hear when the world map opens and closes: they record a consumer, the
// map window tells the producer, and the producer tells every consumer in the order they came.
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"

class IMapConsumer {
public:
    virtual ~IMapConsumer() = default;
    virtual void OpenMap() = 0;
    virtual void CloseMap() = 0;
};

class IMapProducerEvent {
public:
    virtual ~IMapProducerEvent() = default;
    virtual void OnOpenWindow() = 0;
    virtual void OnCloseWindow() = 0;
};

class IMapConsumersRecorder {
public:
    virtual ~IMapConsumersRecorder() = default;
    virtual void AddConsumer(IMapConsumer* consumer) = 0;
    virtual void DeleteConsumer(IMapConsumer* consumer) = 0;
};

class MapProducer final : public IMapProducerEvent, public IMapConsumersRecorder {
public:
    void OnOpenWindow() override;
    void OnCloseWindow() override;
    void AddConsumer(IMapConsumer* consumer) override;
    void DeleteConsumer(IMapConsumer* consumer) override;
    std::size_t Count() const { return m_MapConsumers.size(); }

private:
    std::vector<IMapConsumer*> m_MapConsumers;
};

HOLLIN_CLASS(MapProducer, .Controller().Implements<IMapProducerEvent, IMapConsumersRecorder>());

// A consumer made of two actions; a missing one is skipped.
class MapConsumer final : public IMapConsumer {
public:
    MapConsumer(std::function<void()> openMapAction, std::function<void()> closeMapAction)
        : m_OpenMapAction(std::move(openMapAction)), m_CloseMapAction(std::move(closeMapAction)) {}
    void OpenMap() override {
        if (m_OpenMapAction) m_OpenMapAction();
    }
    void CloseMap() override {
        if (m_CloseMapAction) m_CloseMapAction();
    }

private:
    std::function<void()> m_OpenMapAction;
    std::function<void()> m_CloseMapAction;
};
