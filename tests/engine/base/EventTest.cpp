/*
 * Checks which handlers a raise calls when the list changes under it, and that the end of an owner
 * takes its handlers and providers along.
 */
#include "engine/base/Event.h"

#include "engine/base/Provider.h"
#include "support/Harness.h"

namespace Engine {
namespace {

TEST(Event, CallsThoseSubscribedWhenTheRaiseBegan) {
    Event<> event;
    std::string calls;
    Subscription second{};
    const Subscription first = event.Subscribe([&] {
        calls += 'a';
        event.Unsubscribe(second);
        event.Subscribe([&] { calls += 'c'; });
    });
    second = event.Subscribe([&] { calls += 'b'; });

    event();
    // 'b' is still called although the first handler has just unsubscribed it, while 'c' has to
    // wait for the next raise.
    EXPECT_EQ(calls, "ab");
    event.Unsubscribe(first);
    event();
    EXPECT_EQ(calls, "abc");
}

TEST(Event, SubscriptionsAndProvidersEndWithTheirOwner) {
    Event<int> event;
    Provider<int()> provider;
    auto owner = std::make_unique<Tracked>();
    event.Subscribe([&](int) { owner.reset(); });
    event.Subscribe(owner.get(), [](int) { FAIL() << "The owner ended earlier in this raise"; });
    provider.Provide(owner.get(), [] { return 7; });
    EXPECT_EQ(provider(), 7);

    event(1);
    // The same end of the owner has emptied the provider, and calling an empty one throws.
    EXPECT_FALSE(provider);
    EXPECT_THROW(provider(), Error);
}

} // namespace
} // namespace Engine
