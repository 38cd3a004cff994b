#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Provider.h"
#include "engine/base/Ref.h"
#include "engine/scene/Asset.h"
#include "venmora/common/Namespaces.h"

namespace Engine {
class NavMeshSurface;
class RenderTexture;
class Terrain;
} // namespace Engine

namespace Borvale {

class RenderingTask;

// What the game's own systems share about the scene.
struct BV_GameState {
    Ref<Terrain> terrain;
    Ref<NavMeshSurface> navMeshSurface;

    Asset<RenderTexture> snowBlockPlacementTexture;
    std::vector<uint8_t> paintRawData;
    // The chunk of ground snow at a position; null when it has not been made.
    Provider<RenderingTask*(const Vector3&)> GetCorrespondTaskFromPos;
    // Every chunk made so far.
    Provider<std::vector<RenderingTask*>()> GetCurrentActivePainters;
    Event<RenderingTask&> onGeneratedSnowChunk;

    REFLECT(BV_GameState, (), terrain, navMeshSurface)
};

} // namespace Borvale
