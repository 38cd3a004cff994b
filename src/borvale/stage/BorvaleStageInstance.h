#pragma once

#include "engine/scene/Transform.h"
#include "venmora/common/Namespaces.h"

namespace Borvale {

// The groups of objects in a stage that is laid out by hand.
class BorvaleStageInstance : public Component {
public:
    Ref<Transform> wallsRoot;
    Ref<Transform> snowsRoot;
    Ref<Transform> blocksRoot;
    Ref<Transform> buildingsRoot;
    Ref<Transform> othersRoot;

    REFLECT(BorvaleStageInstance, Component, wallsRoot, snowsRoot, blocksRoot, buildingsRoot, othersRoot)
};

} // namespace Borvale
