/*
 * Holds the state of an entity that digs: the tool in use, the base speed and power, and the tool
 * views, looked up by item id.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Asset.h"
#include "venmora/ecs/entity/ComponentGroup.h"
#include "venmora/ecs/hub/Forward.h"

#include <map>

namespace Borvale {

class InventoryModel_Tool;
class MiningToolView;

// Someone who digs with tools.
struct ToolUserComponent : IComponent {
    Ref<Transform> rightHandRoot;
    Asset<InventoryModel_Tool> currentUsingTool;
    float toolBaseSpeed = 1;
    float toolBasePower = 1;

    // Run-time state, left out of REFLECT below unlike the other fields.
    std::map<std::string, Ref<MiningToolView>> toolInstances; // by item id

    REFLECT(ToolUserComponent, IComponent, rightHandRoot, currentUsingTool, toolBaseSpeed, toolBasePower)
};

struct ToolUserGroup : ComponentGroup<ToolUserGroup, ToolUserComponent, HarvesterComponent> {};

} // namespace Borvale
