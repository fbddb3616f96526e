/*
 * Forwards a completed click to the sound manager, if one exists.
 */
#include "meta/settings/AutoAudioBtn.h"

#include "meta/settings/AudioManager.h"

void AutoAudioBtn::OnPointerClick(engine::PointerEventData&) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySingleSound(audio->buttonClick);
}
