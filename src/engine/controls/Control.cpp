#include "engine/controls/Control.h"

namespace qiv {

Control::Control(int priority) {
    Node::setContentSize({});
    Node::setTouchPriority(priority);
    setTouchEnabled(true);
}

void Control::setTouchPriority(int priority) {
    hasOwnPriority_ = true;
    Node::setTouchPriority(priority);
}

void Control::onEnter() {
    Layer::onEnter();
    if (hasOwnPriority_) return;
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
        if (const auto* owner = dynamic_cast<const ControlOwner*>(ancestor)) {
            return Node::setTouchPriority(owner->controlPriority());
        }
    }
}

}  // namespace qiv
