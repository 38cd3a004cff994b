/*
 * Declares the system that ties the swipe hint's canvas to the touch input and to a saved flag,
 * with SetupEvents as the entry that starts the chain.
 */
#pragma once

#include "borvale/data/save/BorvaleSaveData.h"
#include "venmora/ecs/system/AGameSystem.h"
#include "venmora/ecs/system/ISystemUseUI.h"

namespace Venmora::Core {
class TouchUtility;
}

namespace Borvale {

// Shows the swipe hint until the player has swiped once.
class CommonTutorialSystem : public AGameSystem, public ISystemUseUI<TutorialCanvas> {
public:
    CommonTutorialSystem(Piece<BorvaleSaveData::CommonTutorialSaveData> saveData, TouchUtility& touchUtility)
        : commonTutorialSaveData(std::move(saveData)), touchUtility(touchUtility) {}

    void SetupEvents() override;

private:
    void ShowSwipeToMoveUI();
    void OnOneTouchMove(Vector3 position);

    Piece<BorvaleSaveData::CommonTutorialSaveData> commonTutorialSaveData;
    // Held by reference and not owned, so it must outlive this system.
    TouchUtility& touchUtility;
};

} // namespace Borvale
