#pragma once

#include "engine/render/model/ModelPart.h"

namespace Engine {

// A mesh that is written as coloured primitives and merged when it loads. ModelPart lists what a part can say.
//
//     {"$type": "Model", "parts": [
//         {"cylinder": [0.25, 1], "stand": true, "color": "woodDark"},
//         {"cone": [1.3, 1.6], "position": [0, 1.5, 0], "color": "pine", "gradient": "pineDark",
//          "repeat": {"count": 3, "position": [0, 1.2, 0], "scale": 0.78}},
//         {"icosphere": 0.3, "jitter": 0.06, "position": [1, 0, 0], "color": "stone", "top": "snow",
//          "repeat": {"count": 6, "rotation": [0, 60, 0]}},
//         {"color": "wood", "mirror": "x", "parts": [{"box": [0.2, 1, 0.2], "bevel": 0.04, "position": [2, 0.5, 0]}]}
//     ]}
//
// The preview program shows models without starting the game, and counts their triangles.
class Model : public Mesh {
public:
    void OnLoaded() override;

    std::vector<ModelPart> parts;
    bool opaque = false; // never seen through, so what lies inside one of its closed, convex pieces is left out

    REFLECT(Model, Mesh, parts, opaque)
};

} // namespace Engine
