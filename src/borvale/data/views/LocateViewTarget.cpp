/*
 * Picks the description of a marker's target, with the asset taking precedence over a component on
 * the same object.
 */
#include "borvale/data/views/LocateViewTarget.h"

#include "engine/scene/GameObject.h"

namespace Borvale {

const ILocateViewTargetable& LocateViewTarget::Data() const {
    return data ? *data : gameObject->RequireComponent<ILocateViewTargetable>();
}

} // namespace Borvale
