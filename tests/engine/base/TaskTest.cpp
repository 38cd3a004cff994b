/*
 * Runs coroutines by hand and through the scheduler to pin down when they go on, end and report.
 * Most of the work is done by Collect, which awaits one AnswerAfter after another and writes down
 * each result, so the answers show how far it came. What a task throws is read back with
 * TakeErrors.
 */
#include "engine/base/Scheduler.h"
#include "engine/base/Waits.h"
#include "engine/base/Worker.h"
#include "support/Harness.h"

#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;

Task<int> AnswerAfter(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    // Three is the one count that throws, and only after its waits, so that a test can have a task
    // fail midway.
    if (frames == 3) Fail("three");
    co_return frames;
}

// The counts are taken by value because the coroutine goes on after this call has returned; the
// vector behind the pointer has to outlive it.
Routine Collect(std::vector<int> frames, std::vector<int>* answers) {
    for (const int count : frames) answers->push_back(co_await AnswerAfter(count));
}

TEST(Task, AnAwaiterGoesOnInTheStepInWhichTheAwaitedEnds) {
    std::vector<int> answers;
    const Routine routine = Collect({0, 2, 0}, &answers);
    EXPECT_TRUE(answers.empty());
    // This step ends the first 0 and goes straight on into the first wait of the 2.
    EXPECT_TRUE(routine.Step());
    EXPECT_TRUE(routine.Step());
    EXPECT_THAT(answers, ElementsAre(0));
    EXPECT_FALSE(routine.Step());
    EXPECT_THAT(answers, ElementsAre(0, 2, 0));
}

TEST(Task, OneThatThrowsOrLosesItsOwnerIsDroppedAndTheOthersGoOn) {
    Harness app;
    std::vector<int> answers;
    Tracked owner;
    // The throw in the 3 ends this whole routine, so its 1 is never answered.
    Scheduler::Start(&app, Collect({3, 1}, &answers));
    Scheduler::Start(&owner, Collect({2}, &answers));
    Scheduler::Start(&app, Collect({4}, &answers));
    owner.Expire();
    app.Step(6);
    EXPECT_THAT(answers, ElementsAre(4));
    EXPECT_THAT(app.TakeErrors(), ElementsAre("three"));
}

TEST(Task, OnlyUnscaledWaitsEndWhileTheGameIsPaused) {
    Harness app({.step = 0.25});
    Time::SetScale(0);
    const TaskHandle scaled = Scheduler::Start(&app, WaitSeconds(1));
    const TaskHandle unscaled = Scheduler::Start(&app, WaitUnscaledSeconds(1));
    // Three steps of 0.25 make 0.75 seconds, and the fourth completes the one that is waited for.
    app.Step(3);
    EXPECT_TRUE(unscaled.IsPending());
    app.Step();
    EXPECT_FALSE(unscaled.IsPending());
    EXPECT_TRUE(scaled.IsPending());
}

TEST(Task, AWorkerHandsItsResultBackToTheMainThread) {
    Harness app;
    app.Run([]() -> Routine {
        const auto mainThread = std::this_thread::get_id();
        EXPECT_NE(co_await RunOnWorker([] { return std::this_thread::get_id(); }), mainThread);
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        co_await RunOnWorker([] { Fail("from the worker"); });
    }());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("from the worker"));
}

TEST(Time, RefusesABadScaleAndBoundsTheCatchUpOfAHugeOne) {
    Harness app;
    Time::SetScale(-1);
    Time::SetScale(INFINITY);
    EXPECT_EQ(app.TakeErrors().size(), 2);
    EXPECT_EQ(Time::Scale(), 1);

    Time::SetScale(1e30f);
    Time::Current().BeginFrame();
    // The count is limited to 1000 so that the loop ends even if the catch-up has no bound.
    int steps = 0;
    while (steps < 1000 && Time::Current().TakeFixedStep()) ++steps;
    EXPECT_LE(steps, 20);
}

TEST(Log, AnExceptionCarriesTheTraceOfItsThrow) {
    Harness app;
    std::string trace;
    Log::OnLogged().Subscribe([&](const LogEntry& entry) { trace = entry.trace.ToString(); });
    app.Run(AnswerAfter(3));
    EXPECT_EQ(app.TakeErrors().size(), 1);
    EXPECT_THAT(trace, testing::ContainsRegex("AnswerAfter.*TaskTest.cpp:[0-9]+"));
}

} // namespace
} // namespace Engine
