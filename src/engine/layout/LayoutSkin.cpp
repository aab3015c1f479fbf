/*
 * Reads a skin file into the definitions that all layouts share; the former definitions stay until
 * every sheet has been read without a fault.
 */
#include "engine/layout/LayoutSkin.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/layout/Elements.h"
#include "engine/layout/LayoutLoader.h"

namespace qiv {

bool LayoutSkin::load(const std::string& file) {
    auto root = readMarkup(file);
    if (!root) return false;
    try {
        MarkupDefinitions loaded;
        loaded.takeFrom(*root);
        // takeFrom has moved colours, styles and composites out of the root, so only the rest is
        // seen here.
        for (const MarkupElement& element : root->children) {
            if (element.tag != "sheet") throw MarkupError(element, "does not belong in a skin");
            loadSheet(element);
        }
        definitions = std::move(loaded);
        // The layouts read so far were expanded with the old skin.
        purgeLayouts();
        return true;
    } catch (const MarkupError& error) {
        reportMissing("skin", error.what());
        return false;
    }
}

LayoutSkin& layoutSkin() {
    return singleton<LayoutSkin>();
}

}  // namespace qiv
