#pragma once

#include "engine/scene/Component.h"
#include "venmora/common/SubClassGetter.h"
#include "venmora/core/CoreSettingsInstance.h"

namespace Venmora::Debugger {

// Base of the overlay's panels. They are set up at start-up, long before anyone sees them.
class AGameDebugger : public Component {
public:
    virtual void Initialize(CoreSettingsInstance& settingsInstance) = 0;

    REFLECT(AGameDebugger, Component)

protected:
    // One object of every registered, concrete kind of T.
    template <class T>
    static std::vector<std::unique_ptr<T>> MakeOneOfEach() {
        std::vector<std::unique_ptr<T>> objects;
        for (const Type* type : SubClassGetter<T>().targetTypes)
            if (!type->IsAbstract()) objects.emplace_back(type->Create().template As<T>());
        return objects;
    }
};

} // namespace Venmora::Debugger
