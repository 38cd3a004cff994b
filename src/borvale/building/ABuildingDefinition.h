#pragma once

#include "borvale/data/assets/NearestLevel.h"
#include "borvale/data/components/BuildingComponent.h"
#include "borvale/data/save/BorvaleSaveData.h"
#include "engine/scene/Template.h"

namespace Borvale {

// What is particular to one kind of building: its models, how it goes up, and what it does to the game.
class ABuildingDefinition : public DataAsset {
public:
    virtual void OnLoadedSaveData(AGameSystem& /*calledSystem*/, BuildingComponent& /*building*/,
                                  const BorvaleSaveData::ConstructData& /*saveData*/) {}
    // Empty to keep the model that is there.
    virtual Template<> GetRendererPrefab(int /*level*/) const { return {}; }
    // Raises the building to its level during play, and ends with CompleteBuild.
    virtual void OnBuild(AGameSystem& calledSystem, BuildingComponent& building) = 0;
    // Restores its level without any show.
    virtual void OnBuildImmediately(AGameSystem& calledSystem, BuildingComponent& building) = 0;

    Asset<AudioClip> constructionSound;

    // Swaps in the model of the build in progress. The asset outlives the scene, so it may hold only weak handles.
    std::function<void()> onChangeRenderer;

    REFLECT(ABuildingDefinition, DataAsset, constructionSound)

protected:
    void ChangeRenderer();
    // The sound and the vibration of a finished level.
    void Celebrate(AGameSystem& calledSystem) const;
    // Both complete the build when the effect ends.
    static void Play(AGameSystem& calledSystem, BuildingComponent& building, Routine effect);
    static void PlayInFocus(AGameSystem& calledSystem, BuildingComponent& building, Routine effect);

    // A save may hold a level that the table lacks. An empty table throws.
    template <class Entry>
    static const Entry& Nearest(const std::vector<Entry>& table, int index) {
        return table.at(NearestLevel(index, static_cast<int>(table.size())));
    }
};

// A kind whose build effect is shown in the same camera focus as the construct effect before it.
class IBuildingDef_Effectable {
public:
    virtual ~IBuildingDef_Effectable() = default;

    virtual Routine BuildEffectIE(AGameSystem& calledSystem, BuildingComponent& building) = 0;
};

} // namespace Borvale
