/*
 * Seeds absent audio switches once, on waking.
 */
#include "game-data/progress/InitialPlayerPrefs.h"

#include "engine/platform/PlayerPrefs.h"

void InitialPlayerPrefs::Awake() {
    // Testing presence, not value, preserves a stored 0.
    for (const char* key : {kMusicOn, kSoundOn})
        if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 1);
}
