#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

class Texture;

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Vector3 spinAxis; // of a mesh
    float angle = 0;
    float spin = 0;
    float size = 0;
    float age = 0; // from 0 to 1
    float lifetime = 0;
    Color color;
};

// All the particles of one system, merged so that they take one draw call.
class ParticleMesh : public Mesh {
public:
    // White, fading out towards its rim.
    static const Texture& SoftDisc();

    // A square in the xy plane of the rotation.
    void AddBillboard(const Vector3& center, const Quaternion& rotation, float width, Color color);
    void AddCopy(const Mesh& model, const Vector3& position, const Quaternion& rotation, float scale, Color color);
};

} // namespace Engine
