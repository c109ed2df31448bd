/*
 * Holds one pointer to the application's hooks and forwards manual picks and roster redraws
 * through it, doing nothing while it is null.
 */
#include "draft/pick_hooks.h"

namespace draft {

namespace {

TPickHooks* installedHooks = nullptr;

}  // namespace

void InstallPickHooks(TPickHooks* hooks) {
    installedHooks = hooks;
}

TPickHooks* InstalledPickHooks() {
    return installedHooks;
}

void CallManualPick() {
    if (installedHooks) installedHooks->ManualPick();
}

void RedrawRoster(int16_t team) {
    if (installedHooks) installedHooks->RedrawRoster(team);
}

}  // namespace draft
