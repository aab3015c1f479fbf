/*
 * Gives windows their touch priorities, opening sound and way to close. Closing goes through
 * CDialogManager, which records what is open.
 */
#include "ui/CDialog.h"

#include "services/SoundManager.h"
#include "ui/CDialogManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

/// Hides the navigation menu without sliding.
constexpr int kHideNavigationAtOnce = 10;

}  // namespace

CDialog::CDialog(DialogTypeId type, Modality modality)
    : WindowLayer(touchPriority::kDialog, touchPriority::kDialogControl),
      dialogType(type),
      isModal(modality == Modality::Modal) {}

void CDialog::setChildrenTouchPriority(Node& node, int priority) {
    // Goes through plain nodes too, so that layers nested inside them are reached; `node` itself
    // keeps its priority.
    for (const Ref<Node>& child : node.children()) {
        setChildrenTouchPriority(*child, priority);
        if (nodeCast<Layer>(child.get())) child->setTouchPriority(priority);
    }
}

void CDialog::close() {
    CDialogManager::getInstance().closeDialog(dialogType);
}

void CDialog::onEnter() {
    WindowLayer::onEnter();
    // Covers the layers present by now; one added later is not touched by this pass.
    setChildrenTouchPriority(*this, controlPriority());
    SoundManager::sharedManager().playEffect(Sound::DialogOpen);
    if (isModal) post(note::NAVMENU_SHOW, kHideNavigationAtOnce);
}

}  // namespace qiv
