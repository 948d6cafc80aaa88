/*
 * Gives backends a default playing time: the clip's own length.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/AudioClip.h"

namespace Engine {

float AudioBackend::LengthOf(const AudioClip& clip) const { return clip.length(); }

}  // namespace Engine
