/*
 * Creates one presenter per registered class, initializes each before storing it, and forwards
 * updates to those that can take them.
 */
#include "venmora/outgame/OutGameUtility.h"

#include "venmora/common/SubClassGetter.h"

namespace Venmora::OutGame {

Task<> OutGameUtility::SetupAsync(CoreSettingsInstance& settingsInstance) {
    updatablePresenters.clear();
    outGamePresenters.clear();
    for (const Type* type : SubClassGetter<IOutGamePresenter>().targetTypes) {
        const std::shared_ptr<IOutGamePresenter> presenter(type->Create().As<IOutGamePresenter>());
        presenter->Initialize(settingsInstance);
        outGamePresenters.push_back(presenter);
        // The raw pointer stays valid because outGamePresenters holds the same object, so both
        // lists have to be cleared and refilled together.
        if (auto* updatable = dynamic_cast<IUpdatable*>(presenter.get())) updatablePresenters.push_back(updatable);
    }
    _isInitialized = true;
    co_return;
}

void OutGameUtility::OnUpdate(float deltaTime) {
    for (IUpdatable* presenter : updatablePresenters) presenter->OnUpdate(deltaTime);
}

} // namespace Venmora::OutGame
