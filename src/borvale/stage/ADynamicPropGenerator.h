#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "venmora/common/Namespaces.h"
#include "venmora/ecs/entity/EntityComponent.h"

namespace Borvale {

class DynamicStageGenerateSystem;

// How a kind of prop is put on its cell. It is asked once in a scene for each of the kind's cells.
class ADynamicPropGenerator : public Tracked {
public:
    struct GenerateUsingDatas {
        Vector3 position;
        // Null where the cell has none. One that the save holds as broken is back in its pool already.
        GameObject* block = nullptr;
        GameObject* snowBlock = nullptr;
        int propNumber = 0; // among the cells of the same prop id, line by line
    };

    virtual void GenerateProp(DynamicStageGenerateSystem& calledSystem, const Template<>& prefab,
                              const GenerateUsingDatas& cell) const = 0;

    bool ignoreSnowMode = false; // the cell gets no snow block

    REFLECT(ADynamicPropGenerator, (), ignoreSnowMode)

protected:
    static GameObject& Place(const Template<>& prefab, const Vector3& position, const Quaternion& rotation = {}) {
        GameObject& prop = Instantiate(prefab);
        prop.transform->SetPosition(position);
        prop.transform->SetRotation(rotation);
        return prop;
    }

    // Throws when the object is no entity.
    static Entity& EntityOf(const GameObject& object) { return object.RequireComponent<EntityComponent>().ToEntity(); }
};

// A generator that names its props.
class IDynPropGenerateUseIdentifier {
public:
    virtual ~IDynPropGenerateUseIdentifier() = default;

    // The stem of their ids.
    virtual std::string Identifier() const = 0;

protected:
    std::string NumberedId(int propNumber) const { return Identifier() + std::to_string(propNumber); }
};

} // namespace Borvale
