#pragma once

#include "borvale/data/save/BorvaleSaveData.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Borvale {

// The whistle calls every minion back from its block. Its button appears with the first minion and stays for good.
class WhistleSystem : public AGameSystem, public ISystemUseUI<ComeHereCanvas> {
public:
    WhistleSystem(std::shared_ptr<BorvaleSaveData::WhistleSaveData> whistleSaveData, Asset<AudioClip> whistleSound)
        : whistleSaveData(std::move(whistleSaveData)), whistleSound(std::move(whistleSound)) {}

    void SetupEvents() override;

private:
    void OnGameStart();
    void Reveal(LeaderComponent& leader, FollowerComponent& follower);
    void PlayWhistle();

    std::shared_ptr<BorvaleSaveData::WhistleSaveData> whistleSaveData;
    Asset<AudioClip> whistleSound;
};

} // namespace Borvale
