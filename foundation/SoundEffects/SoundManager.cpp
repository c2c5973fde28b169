#include "foundation/SoundEffects/SoundManager.h"

#include "engine/core/GameObject.h"

Ref<SoundManager> SoundManager::Instance;

void SoundManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
}
