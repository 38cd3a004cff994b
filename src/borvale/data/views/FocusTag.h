#pragma once

#include "engine/scene/Component.h"
#include "venmora/common/Namespaces.h"

#include <string>

namespace Borvale {

// The name by which a quest finds an entity to point at.
class FocusTag : public Component {
public:
    std::string tagName;

    static constexpr std::string_view Shorthand = "tagName";
    REFLECT(FocusTag, Component, tagName)
};

} // namespace Borvale
