#include "venmora/common/VectorExtensions.h"

#include "engine/base/Random.h"

namespace Venmora::Common {
namespace {

// Used inside braces only, which unlike parentheses fix the order of the draws.
float DrawWithin(float limit) {
    return Random::Range(-limit, limit);
}

} // namespace

Vector2 Vector2Extensions::GetRandomizeVector() {
    return {DrawWithin(1), DrawWithin(1)};
}

Vector3 Vector3Extensions::GetRandomizeVector() {
    return {DrawWithin(1), DrawWithin(1), DrawWithin(1)};
}

Vector3 Vector3Extensions::GetRandomizeVectorXZ() {
    return {DrawWithin(1), 0, DrawWithin(1)};
}

Quaternion QuatenionExtensions::GetRandomizeQuaternion() {
    constexpr float FullTurn = 360;
    return Euler({DrawWithin(FullTurn), DrawWithin(FullTurn), DrawWithin(FullTurn)});
}

} // namespace Venmora::Common
