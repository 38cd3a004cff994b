/*
 * Fills a presenter in three passes: save data, then utilities, then master data. The last two
 * walk the field table of the presenter's type and bind a field when the class it refers to is on
 * offer.
 */
#include "venmora/core/SceneInjector.h"

#include "engine/reflect/TypeRegistry.h"
#include "venmora/core/AScenePresenter.h"
#include "venmora/core/IUtilityPresenter.h"
#include "venmora/core/MasterDataContainer.h"

namespace Venmora::Core {

void SceneInjector::InjectAll(AScenePresenter& scenePresenterInstance) const {
    const Instance presenter = TypeRegistry::InstanceOf(scenePresenterInstance);
    TryInjectSaveData(scenePresenterInstance);
    InjectUtilities(presenter);
    InjectMasterDatas(presenter);
}

void SceneInjector::TryInjectSaveData(AScenePresenter& presenter) const {
    if (!presenter.saveData) presenter.saveData = saveData;
}

void SceneInjector::InjectUtilities(Instance presenter) const {
    for (const Field& field : presenter.type->fields) {
        // Ids are compared for equality, so a field of a base class finds nothing; of two
        // utilities of one class the first is taken.
        const auto found = std::ranges::find(utilityPresenters, field.operations->referent,
                                             [](const auto& each) { return TypeRegistry::InstanceOf(*each).type->id; });
        if (found != utilityPresenters.end())
            field.operations->bind(field.In(presenter), TypeRegistry::InstanceOf(**found));
    }
}

void SceneInjector::InjectMasterDatas(Instance presenter) const {
    for (const Field& field : presenter.type->fields) {
        const Type* wanted = TypeRegistry::Find(field.operations->referent);
        // Other fields must be skipped here, or the bind below would empty the utilities just
        // filled in. AMasterData itself names no particular class to ask for.
        if (!wanted || !wanted->Is<AMasterData>() || wanted->id == IdOf<AMasterData>()) continue;
        const Asset<AMasterData> data = masterDataContainer->GetData(wanted->id);
        field.operations->bind(field.In(presenter), data ? TypeRegistry::InstanceOf(*data) : Instance());
    }
}

} // namespace Venmora::Core
