#pragma once

#include "engine/base/Scheduler.h"
#include "engine/ui/Text.h"
#include "venmora/core/AScenePresenter.h"

namespace Venmora::Debugger {

// One live value on the status panel. A viewer derives from AGameStatusViewerOf and is registered.
class AGameStatusViewer : public Tracked {
public:
    virtual std::string viewName() const = 0;
    // Keeps the text up to date for as long as the presenter lives. False when it is not of the viewer's class.
    virtual bool SetSubscribe(Text& viewText, AScenePresenter& scenePresenter) = 0;

    REFLECT(AGameStatusViewer, ())
};

template <class Presenter, class Value>
class AGameStatusViewerOf : public AGameStatusViewer {
public:
    // What is asked for the value, once a frame.
    using Observable = std::function<Value()>;

    virtual Observable GetObservable(Text& viewText, Presenter& scenePresenter) = 0;

    bool SetSubscribe(Text& viewText, AScenePresenter& scenePresenter) final {
        if (typeid(scenePresenter) != typeid(Presenter)) return false;
        Scheduler::Start(&scenePresenter,
                         Follow(viewText, GetObservable(viewText, static_cast<Presenter&>(scenePresenter))));
        return true;
    }

private:
    static Routine Follow(Ref<Text> viewText, Observable observable) {
        for (std::optional<Value> shown; viewText; co_await NextFrame()) {
            const Value value = observable();
            if (std::exchange(shown, value) != value) viewText->SetText(fmt::format("{}", value));
        }
    }
};

} // namespace Venmora::Debugger
