/*
 * Registers the clip and source types, and maps both sound file extensions to AudioClip, which
 * picks its reader by extension.
 */
#include "engine/audio/Register.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Register.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioClip, AudioSource>();
    Assets::AddFileType(".wav", IdOf<AudioClip>());
    Assets::AddFileType(".ogg", IdOf<AudioClip>());
}

} // namespace Engine
