#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Scenes.h"
#include "venmora/common/Namespaces.h"

namespace Venmora::Common {

// Base of a component T of which one serves the whole run, across scene loads.
template <class T>
class SingletonBehaviour : public Component {
public:
    // The one in use, or else the first in the loaded scenes, or else a new one.
    static T& Instance() {
        if (T* known = instance().Get()) return *known;
        T* found = Scenes::FindComponent<T>();
        return found ? Keep(*found) : Init();
    }

    static void SetInstance(Ref<T> value) { instance() = value; }

    // Makes a new one on an object of its own, whether or not there is one already.
    static T& Init() {
        const std::string_view name = IdOf<T>()->name;
        return Keep(GameObject::Create(std::string(name.substr(name.rfind(':') + 1))).AddComponent<T>());
    }

private:
    struct Slot {
        Ref<T> instance;
    };

    static Ref<T>& instance() { return Statics::Get<Slot>().instance; }

    static T& Keep(T& component) {
        Scenes::KeepAcrossLoads(*component.gameObject);
        instance() = component;
        return component;
    }
};

} // namespace Venmora::Common
