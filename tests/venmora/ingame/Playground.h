/*
 * Brings up a small playable scene for a test fixture. Run prepares the singletons and the nav
 * mesh, builds the master system, hands it to the updater in the scene and spawns the player; from
 * then on stepping the harness moves the game. Until Run has been called, master, hub and player
 * are null, so a derived fixture calls it before anything else.
 */
#pragma once

#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "support/Harness.h"
#include "venmora/Register.h"
#include "venmora/ecs/entity/EntityComponent.h"
#include "venmora/ecs/presets/PoolSystem.h"
#include "venmora/ecs/presets/TweenSystem.h"
#include "venmora/ecs/resources/Singleton.h"
#include "venmora/ecs/system/Canvases.h"
#include "venmora/ecs/system/GameMainUpdater.h"
#include "venmora/ecs/system/MasterSystem.h"
#include "venmora/ingame/human/PlayerGroup.h"

namespace Venmora {

// Level ground with a camera, the canvases and the player, on which a test runs the systems of its choice.
class Playground : public testing::Test {
protected:
    void Run(MasterSystem::Systems systems) {
        harness.Run(Singleton::InitAsync());
        Scenes::FindComponent<NavMeshSurface>()->BuildNavMesh();
        // Put in front of the test's own systems, so a test need not list them.
        systems.insert(systems.begin(), {std::make_shared<PoolSystem>(), std::make_shared<TweenSystem>()});
        master = std::make_shared<MasterSystem>(stat, Scenes::FindComponent<Canvases>(), systems);
        GameObject::Create("Main").AddComponent<GameMainUpdater>().masterSystem = master;
        // Spawn uses both master and hub, so the player can only come after them.
        hub = master->gameEvent;
        player = &Spawn("Player");
    }

    Entity& Spawn(const std::string& name, Vector3 position = {}) {
        const auto source = Assets::LoadTemplate<EntityComponent>("templates/playground/" + name);
        Entity& entity = master->gameFunction->onSpawnEntityFromPool(source);
        entity.transform->SetPosition(position);
        // Announced after the position is set, so listeners find the entity in its place.
        hub->onSpawnedEntity(entity);
        return entity;
    }

    // First of the members, so it is built before the game objects below and destroyed after them.
    Harness harness{{.game = {.registerTypes = RegisterTypes, .firstScene = "Playground"},
                     .files = {{"resources/ResourcesData.json", R"({"$type": "ResourcesData",
                         "combat": {"hpBarPrefab": "templates/playground/Bar"},
                         "easeDefinition": {"easeInOut": [[0, 0, 0], [1, 1, 0]], "OutInBack": [[0, 1]]}})"}}}};
    GameStat stat;
    std::shared_ptr<MasterSystem> master;
    std::shared_ptr<GameEvent> hub;
    Entity* player = nullptr;
};

} // namespace Venmora
