#include "engine/render/model/Model.h"

namespace Engine {

void Model::OnLoaded() {
    Clear();
    AddTriangles(BuildParts(parts, {}));
    Apply();
}

} // namespace Engine
