#pragma once

#include "engine/render/Image.h"

namespace Engine {

// From a one-channel picture of a shape's coverage, one of the distance to its edge: a half on the edge, falling to 0
// at `spread` texels outside and rising to 1 as far inside. The shape must keep that much clear of the picture's
// border.
Image MakeDistanceField(const Image& coverage, int spread);

} // namespace Engine
