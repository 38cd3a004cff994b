#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::ECS {

class Entity;

// Base of the scene components that pass the engine's reports on to systems, together with the entity they belong to.
// A system sets the owner before it subscribes.
class EntityAdapter : public Component {
public:
    // Makes that entity the owner if there is none yet, and says whether it did: a pooled entity is wired only once.
    bool Claim(Entity& entity) {
        if (owner) return false;
        owner = &entity;
        return true;
    }

    Entity* owner = nullptr;

protected:
    template <class Report, class... Args>
    void Forward(const Report& report, Args&... args) const {
        if (!report) return;
        if (!owner) FailEmpty(IdOf<Entity>());
        report(*owner, args...);
    }
};

} // namespace Venmora::ECS
