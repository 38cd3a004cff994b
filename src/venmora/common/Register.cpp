/*
 * Makes the shared components, behaviours and assets known to the type registry and ties file
 * extensions to the text asset.
 */
#include "venmora/common/Register.h"

#include "engine/scene/Register.h"
#include "venmora/common/AnimatorExtensions.h"
#include "venmora/common/CustomGraph.h"
#include "venmora/common/SafeAreaFixer.h"
#include "venmora/common/TextAsset.h"
#include "venmora/common/TextPreferredSizeAdjuster.h"
#include "venmora/common/TransformConstraint.h"
#include "venmora/common/TransitionFollowButton.h"

namespace Venmora {

void RegisterCommonTypes(TypeRegistry& types) {
    // Of the graph types only the two node kinds are listed: their base is abstract and
    // CustomGraph is a template.
    types.Add<AnimationCompleteHandler, StateEnterHandler, StateExitHandler, AnimationCompleteHandlerBehaviour,
              StateEnterHandlerBehaviour, StateExitHandlerBehaviour, EntryNodeData, ExitNodeData, SafeAreaFixer,
              TextAsset, TextPreferredSizeAdjuster, TransformConstraint, TransitionFollowButton>();
    for (const char* extension : {".csv", ".txt"}) Assets::AddFileType(extension, IdOf<TextAsset>());
}

} // namespace Venmora
