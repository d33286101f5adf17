/*
 * Has the SDK save its preferences before the store commits, so that this commit can include them.
 */
#include "App/Leaving.h"

#include "Engine/Prefs/KeyValueStore.h"
#include "Runtime/Master/VantorSDK.h"

void SaveBeforeLeaving(engine::KeyValueStore* store) {
    using dorvane::VantorGames::VantorSDK;
    if (VantorSDK::IsInitialized()) VantorSDK::Prefs()->Save();
    if (store) store->Commit();
}
