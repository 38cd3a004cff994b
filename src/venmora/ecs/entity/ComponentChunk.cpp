/*
 * Keeps one reusable view for each entity that has the group's required component. The place of a
 * view is stored in the entity under this chunk's slot, so removal needs no search. A removed view
 * is only switched off and its place listed as free for the next entity.
 */
#include "venmora/ecs/entity/ComponentChunk.h"

namespace Venmora::ECS {

// The bits are read before the model is moved, because they are declared ahead of it.
ComponentChunk::ComponentChunk(std::unique_ptr<ComponentGroup<>> groupModel, size_t slotID)
    : groupSlotID(slotID), bits(groupModel->GetTargetBits()), model(std::move(groupModel)) {}

void ComponentChunk::AddEntity(Entity& entity) {
    if (!IsTarget(entity)) return;
    size_t& index = entity.groupIds[groupSlotID];
    if (bannedIndex.empty()) {
        index = groups.size();
        groups.push_back(model->CloneModel(entity));
        return;
    }
    index = bannedIndex.back();
    bannedIndex.pop_back();
    groups[index]->isActivated = true;
    groups[index]->Init(entity);
}

// Call it once per admission: a second call would list the place as free twice, and two entities
// would then share it.
void ComponentChunk::RemoveEntity(Entity& entity) {
    if (!IsTarget(entity)) return;
    const size_t index = entity.groupIds[groupSlotID];
    groups.at(index)->isActivated = false;
    bannedIndex.push_back(index);
}

void ComponentChunk::OnDestroy() {
    groups.clear();
    bannedIndex.clear();
}

ComponentGroup<>* ComponentChunk::GetFirstGroup() const {
    for (const auto& group : groups)
        if (group->isActivated) return group.get();
    return nullptr;
}

Entity* ComponentChunk::GetFirstEntity() const {
    const ComponentGroup<>* group = GetFirstGroup();
    return group ? group->entity : nullptr;
}

std::vector<Entity*> ComponentChunk::GetEntityCloseToPoint(const Vector3& position, float distance) const {
    std::vector<Entity*> found;
    Iterate([&](const ComponentGroup<>& group) {
        // Comparing squares avoids the root and includes the border: for a distance of 3, a
        // squared length of 9 still counts.
        if (SqrLength(group.entity->transform->Position() - position) <= distance * distance)
            found.push_back(group.entity);
    });
    return found;
}

Entity* ComponentChunk::GetClosestEntityToPoint(const Vector3& position) const {
    return GetClosestEntityToPointFromPredicate(position, [](const Entity&) { return true; });
}

} // namespace Venmora::ECS
