#pragma once

#include "venmora/ecs/system/Canvases.h"

namespace Venmora::ECS {

// A system that derives from this finds the scene's canvases of those classes in canvas1 and canvas2 by SetupEvents.
template <class... Canvas>
class ISystemUseUI;

template <>
class ISystemUseUI<> {
public:
    virtual ~ISystemUseUI() = default;
    virtual void BindCanvases(const Canvases& canvases) = 0;
};

template <class T>
class ISystemUseUI<T> : public ISystemUseUI<> {
public:
    void BindCanvases(const Canvases& canvases) final { canvas1 = canvases.Find<T>(); }

    Ref<T> canvas1;
};

template <class T1, class T2>
class ISystemUseUI<T1, T2> : public ISystemUseUI<> {
public:
    void BindCanvases(const Canvases& canvases) final {
        canvas1 = canvases.Find<T1>();
        canvas2 = canvases.Find<T2>();
    }

    Ref<T1> canvas1;
    Ref<T2> canvas2;
};

} // namespace Venmora::ECS
