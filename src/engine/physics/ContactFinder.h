#pragma once

#include "engine/physics/WorldShape.h"

#include <memory>

class btCollisionConfiguration;
class btCollisionDispatcher;
class btPersistentManifold;

namespace Engine {

// Bullet's contact algorithms, for one pair of shapes at a time.
class ContactFinder {
public:
    ContactFinder();
    ~ContactFinder();

    // Brings the manifold up to date with the points at which the shapes of its two bodies are within its threshold.
    void Find(const WorldShape& moving, const WorldShape& other, btPersistentManifold& manifold) const;

private:
    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
};

} // namespace Engine
