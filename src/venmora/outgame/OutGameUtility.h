#pragma once

#include "venmora/core/IUtilityPresenter.h"
#include "venmora/core/Updatable.h"
#include "venmora/outgame/IOutGamePresenter.h"

#include <vector>

namespace Venmora::OutGame {

// Owns and steps the out-game presenters. Each set-up builds them anew over the save records as they then are.
class OutGameUtility : public IUtilityPresenter, public IUpdatable {
public:
    Task<> SetupAsync(CoreSettingsInstance& settingsInstance) override;
    void OnUpdate(float deltaTime) override;

    // The first that is a T; null when there is none.
    template <class T>
    std::shared_ptr<T> GetPresenter() const {
        for (const auto& presenter : outGamePresenters)
            if (auto found = std::dynamic_pointer_cast<T>(presenter)) return found;
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<IOutGamePresenter>> outGamePresenters;
    std::vector<IUpdatable*> updatablePresenters;
};

} // namespace Venmora::OutGame
