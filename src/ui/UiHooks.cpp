/*
 * Gives every caller the same UiHooks object, held by the singleton helper.
 */
#include "ui/UiHooks.h"

#include "engine/Singleton.h"

namespace qiv {

UiHooks& uiHooks() {
    return singleton<UiHooks>();
}

}  // namespace qiv
