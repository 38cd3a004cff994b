/*
 * Lists the clips that systems play by purpose, together with playback settings and the template
 * of the entity that plays them. Settings come as one default and a list of entries that each name
 * a clip.
 */
#pragma once

#include "engine/scene/Template.h"
#include "venmora/core/AMasterData.h"
#include "venmora/ecs/hub/Forward.h"

namespace Borvale {

// The sounds that systems play, and how loud each clip is.
class SoundDefinition : public AMasterData {
public:
    struct SettingsDef {
        Asset<AudioClip> clip;
        bool isLoop = false;
        // A factor, so 1 leaves the volume unchanged and 0.5 halves it.
        float volumeMultiplier = 1;
        float overrideLifeTime = -1;

        REFLECT(SettingsDef, (), clip, isLoop, volumeMultiplier, overrideLifeTime)
    };

    Asset<AudioClip> tutorialQuestClearSound;
    Asset<AudioClip> explosionSE;
    Asset<AudioClip> putExplosiveSE;
    Asset<AudioClip> collectionGetSound;
    Asset<AudioClip> whistleSound;
    Asset<AudioClip> currencyTakeSound;
    Asset<AudioClip> snowStormClip;
    Asset<AudioClip> newToolGetSound;
    Asset<AudioClip> toolUpgradeSound;
    Asset<AudioClip> freezedSound;
    Asset<AudioClip> newGoalPieceGetSound;
    Asset<AudioClip> prePlayBGM;
    Asset<AudioClip> uiClick;
    SettingsDef defaultSettings;
    // Entries are tied to a sound by their clip, not by their position in the list.
    std::vector<SettingsDef> overrideSettings;
    Template<EntityComponent> audioPlayerPrefab;

    // The order differs from the declarations, but each field is present; a new sound needs an
    // entry here too.
    REFLECT(SoundDefinition, AMasterData, tutorialQuestClearSound, explosionSE, putExplosiveSE, collectionGetSound,
            whistleSound, defaultSettings, overrideSettings, currencyTakeSound, snowStormClip, newToolGetSound,
            toolUpgradeSound, freezedSound, newGoalPieceGetSound, audioPlayerPrefab, prePlayBGM, uiClick)
};

} // namespace Borvale
