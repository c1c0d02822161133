#include "ui/Map/MapProducer.h"

#include <algorithm>

// Over a copy: a consumer may leave (or another join) while it is told.
void MapProducer::OnOpenWindow() {
    const auto consumers = m_MapConsumers;
    for (IMapConsumer* consumer : consumers)
        if (consumer) consumer->OpenMap();
}

void MapProducer::OnCloseWindow() {
    const auto consumers = m_MapConsumers;
    for (IMapConsumer* consumer : consumers)
        if (consumer) consumer->CloseMap();
}

void MapProducer::AddConsumer(IMapConsumer* consumer) {
    if (consumer) m_MapConsumers.push_back(consumer);
}

void MapProducer::DeleteConsumer(IMapConsumer* consumer) { std::erase(m_MapConsumers, consumer); }
