/*
 * Registers the layer for touches at the given priority on construction, and centres its frame on
 * the visible screen.
 */
#include "ui/WindowLayer.h"

#include "engine/Director.h"

namespace qiv {

WindowLayer::WindowLayer(int priority, int controlPriority) : controlPriority_(controlPriority) {
    Node::setTouchPriority(priority);
    setTouchEnabled(true);
}

void WindowLayer::centerFrame() {
    if (frame()) frame()->place(anchor::center, director().visibleCenter());
}

}  // namespace qiv
