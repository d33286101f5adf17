#pragma once
// What the app does the moment it leaves (window focus lost, sent to the background): the
// SDK's preferences are written into the store and the store commits at once, instead of at the
// end of a frame that a phone may never run.

namespace engine {
class KeyValueStore;
}

// `store` may be null (then only the SDK's containers are written). Main thread.
void SaveBeforeLeaving(engine::KeyValueStore* store);
