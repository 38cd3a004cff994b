#pragma once

#include "venmora/core/AScenePresenter.h"

#include <optional>

namespace Venmora::Core {

// Marks the state of a presenter.
class IPresenterModel {};

template <class Model>
class IPresenterOf {
public:
    virtual ~IPresenterOf() = default;

    virtual Model& model() = 0;
};

// A scene presenter with a model and, if one is named, an updater. Both are made just before its set-up.
template <std::derived_from<IPresenterModel> Model, class Updater = void>
class AScenePresenterOf : public AScenePresenterOf<Model> {
protected:
    virtual void SetupUpdater(Updater& updater) = 0;

private:
    std::shared_ptr<AScenePresenterUpdater> CreateUpdater() final {
        auto updater = std::make_shared<Updater>();
        SetupUpdater(*updater);
        return updater;
    }
};

template <std::derived_from<IPresenterModel> Model>
class AScenePresenterOf<Model, void> : public AScenePresenter, public IPresenterOf<Model> {
public:
    Model& model() override { return _model.value(); }

private:
    void CreateModel() final { _model.emplace(); }

    std::optional<Model> _model;
};

} // namespace Venmora::Core
