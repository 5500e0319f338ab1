/*
 * Registers the listener with the audio system when it is enabled and removes it when disabled.
 */
#include "Platform/Engine/Audio/AudioListener.h"

#include "Platform/Engine/Audio/AudioSystem.h"
#include "Platform/Engine/Engine.h"

namespace engine {

void AudioListener::OnEnable() { GetEngine().Audio().AddListener(*this); }

void AudioListener::OnDisable() { GetEngine().Audio().RemoveListener(*this); }

}  // namespace engine
