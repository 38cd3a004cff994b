/*
 * Keeps one chunk per component group and offers every entity that the hub announces to all of
 * them, for each to add or remove. Entity::isAlive is the shared state that makes a repeated spawn
 * or removal end early, before any chunk is touched.
 */
#include "venmora/ecs/system/EntityManager.h"

#include "engine/reflect/Type.h"
#include "venmora/ecs/hub/GameEvent.h"

namespace Venmora::ECS {

constexpr char RemovedMark = '#';

EntityManager::EntityManager(GameEvent& gameEvent) {
    for (const Type* type : ECSDefinition::GroupTypes()) {
        std::unique_ptr<ComponentGroup<>> model(type->Create().As<ComponentGroup<>>());
        // The size before the insertion becomes the chunk's slot: 0 for the first group type, 1
        // for the second.
        componentChunks.emplace_back(std::move(model), componentChunks.size());
    }
    gameEvent.onSpawnedEntity.Subscribe(this, &EntityManager::AddEntity);
    gameEvent.onRemovedEntity.Subscribe(this, &EntityManager::RemoveEntity);
}

void EntityManager::AddEntity(Entity& entity) {
    std::string& name = entity.gameObject->name;
    if (name.starts_with(RemovedMark)) std::erase(name, RemovedMark);
    if (entity.isAlive) return;
    entity.isAlive = true;
    for (ComponentChunk& chunk : componentChunks) chunk.AddEntity(entity);
}

void EntityManager::RemoveEntity(Entity& entity) {
    if (!entity.isAlive) return;
    entity.isAlive = false;
    entity.gameObject->name.insert(0, 1, RemovedMark);
    for (ComponentChunk& chunk : componentChunks) chunk.RemoveEntity(entity);
}

void EntityManager::OnDestroy() {
    for (ComponentChunk& chunk : componentChunks) chunk.OnDestroy();
}

} // namespace Venmora::ECS
