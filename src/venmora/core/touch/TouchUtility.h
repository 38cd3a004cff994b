#pragma once

#include "venmora/core/IUtilityPresenter.h"
#include "venmora/core/Updatable.h"
#include "venmora/core/touch/TouchUtilityModel.h"

namespace Venmora::Core {

// Steps the gesture model, and starts each scene with a fresh one that nobody listens to yet.
class TouchUtility : public IUtilityPresenter, public IUpdatable {
public:
    Task<> SetupAsync(CoreSettingsInstance& settingsInstance) override;
    void OnUpdate(float deltaTime) override { model->OnUpdate(deltaTime); }

    void InitializeModel() { model = std::make_unique<TouchUtilityModel>(); }

    std::unique_ptr<TouchUtilityModel> model = std::make_unique<TouchUtilityModel>();
};

} // namespace Venmora::Core
