/*
 * Fills the shared layout skin: picture folder and translator first, then the skin file itself.
 */
#include "ui/Skin.h"

#include "engine/layout/LayoutSkin.h"
#include "util/I18N.h"

namespace qiv {

void installSkin() {
    LayoutSkin& skin = layoutSkin();
    skin.resourceRoot = "UIRES/ccbResources/";
    skin.translate = [](std::string_view key) { return tr(key); };
    skin.load("UIRES/skin.xml");
}

}  // namespace qiv
