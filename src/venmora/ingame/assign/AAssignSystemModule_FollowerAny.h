#pragma once

#include "venmora/ingame/assign/AAssignSystemModule.h"

namespace Venmora::Ingame {

// Calling it breaks off one walk. It lives as long as that walk, so it can own the subscriptions that call it.
struct WalkInterrupt : Tracked {
    void operator()() const { call(); }

    std::function<void()> call;
};

// Base of the work that followers leave their leader and walk to. Those who are interrupted on the way, or take too
// long, go back to the player.
class AAssignSystemModule_FollowerAny : public AAssignSystemModule {
public:
    static constexpr float ASSIGNANYEFFECT_TIMEOUT = 30;

    void SetupEvents() override;
    void CB_OnAssign(AssignerComponent& assigner, const Assignments& correctAssigneeDatas,
                     AssignTargetComponent& assignTarget) override;

protected:
    virtual void SetupEventsOther() {}
    // For a spawned leader whose assigner plug-in is an AAssigner_FollowerAny.
    virtual void OnSpawnedEntity(AssignerComponent&) {}
    // Subscribes whatever else interrupts a walk when it starts (`add`), and unsubscribes that when it is interrupted.
    virtual void ControllEvents(const Assignments&, AssignTargetComponent&, const WalkInterrupt&, bool /*add*/) {}
    // The follower has reached its slot.
    virtual void CBAssignEffectCompleted(FollowerComponent& follower, AssignTargetComponent& assignTarget) = 0;
    // The followers have left their leader and are about to set off.
    virtual void CB_OnAssignOther(AssignerComponent&, const Assignments&, AssignTargetComponent&) {}
    // The follower is about to follow again, for whatever reason.
    virtual void CB_OnReturnOther(FollowerComponent&) {}

    // Has it follow the player, whoever sent it.
    void ReturnToLeader(FollowerComponent& follower);

private:
    struct Walker;
    struct Walk;

    std::unique_ptr<Walk> BeginWalk(const Assignments& assignments, AssignTargetComponent& target);
    Routine AssignAnyIE(std::unique_ptr<Walk> walk);
    // False once the walker has nothing more to do with this walk.
    bool StepWalker(const Walk& walk, const Walker& walker);
    void Interrupt(Walk& walk);
};

} // namespace Venmora::Ingame
