#pragma once

#include "engine/base/Tracked.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Engine {

// Names one handler of an Event, to unsubscribe it later. Dropping it does nothing.
enum class Subscription { None };

// A list of handlers. Raising calls, in order, those that were subscribed when the raise began, and allocates nothing.
//
//     gameEvent->onSpawnedEntity.Subscribe(this, &LifeTimeSystem::OnSpawnedEntity);
//     button->onClick.Subscribe(this, [this] { Close(); });
//     gameEvent->onSpawnedEntity(entity);
template <class... Args>
class Event {
public:
    // Subscribes for as long as the event lives.
    Subscription Subscribe(std::function<void(Args...)> call) { return Add({std::move(call), false, {}}); }

    // Subscribes a function, or a member function of the owner, until the owner ends.
    template <class Owner, class Call>
    Subscription Subscribe(Owner* owner, Call call) {
        if constexpr (std::is_member_function_pointer_v<Call>)
            return Add({std::bind_front(call, owner), true, owner->GetLifetime()});
        else
            return Add({std::move(call), true, owner->GetLifetime()});
    }

    void Unsubscribe(Subscription subscription) {
        RemoveIf([&](const Handler& handler) { return handler.id == subscription; });
    }

    // Ends every subscription of that owner.
    void Unsubscribe(const Tracked* owner) {
        RemoveIf([&](const Handler& handler) { return handler.owner.lock().get() == owner; });
    }

    void Clear() { handlers.reset(); }

    void operator()(Args... args) const {
        const std::shared_ptr<const Handlers> snapshot = handlers;
        if (!snapshot) return;
        for (const auto& handler : *snapshot)
            if (handler->IsLive()) handler->call(args...);
    }

    // Whether anyone listens.
    explicit operator bool() const {
        return handlers && std::any_of(handlers->begin(), handlers->end(), [](auto& each) { return each->IsLive(); });
    }

private:
    struct Handler {
        std::function<void(Args...)> call;
        bool isOwned;
        Lifetime owner;
        Subscription id{};

        bool IsLive() const { return !isOwned || !owner.expired(); }
    };
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    // Every change makes a new list, so a raise in progress keeps the one it began with.
    template <class Predicate>
    Handlers& RemoveIf(Predicate shouldGo) {
        auto kept = std::make_shared<Handlers>();
        if (handlers)
            for (const auto& handler : *handlers)
                if (handler->IsLive() && !shouldGo(*handler)) kept->push_back(handler);
        handlers = std::move(kept);
        return *handlers;
    }

    Subscription Add(Handler handler) {
        const Subscription id = handler.id = Subscription(++lastId);
        RemoveIf([](const Handler&) { return false; }).push_back(std::make_shared<Handler>(std::move(handler)));
        return id;
    }

    std::shared_ptr<Handlers> handlers;
    int lastId = 0;
};

} // namespace Engine
