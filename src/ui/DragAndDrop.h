#pragma once

#include "engine/Node.h"

namespace qiv {

/// Carries one piece at a time between the slots of a board, in the board's own space. The owner finds the slot
/// under the finger and decides what a drop does; a piece that is not placed anew goes back where it was lifted
/// from, as after a cancelled touch.
class DragAndDrop {
public:
    /// Whatever the owner uses to name where the piece came from: a slot and its kind.
    struct Source {
        int kind = 0;
        int index = -1;
    };

    /// `liftedZOrder` keeps the piece above the others while it is carried.
    explicit DragAndDrop(int liftedZOrder) : liftedZOrder_(liftedZOrder) {}

    bool isDragging() const { return piece_ != nullptr; }
    const Source& source() const { return source_; }

    /// Raises the piece and moves it to `point` of the board's space.
    void lift(Node& piece, Source source, Vec2 point);
    void follow(Vec2 point);
    /// Ends the drag with the piece back where it was lifted from, at its own order.
    void goHome();
    /// Ends the drag; the owner has put the piece where it belongs.
    void release();

private:
    Ref<Node> piece_;
    Source source_;
    Vec2 home_;
    int homeZOrder_ = 0;
    int liftedZOrder_;
};

}  // namespace qiv
