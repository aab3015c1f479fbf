/*
 * Moves one lifted piece and remembers its place and order for the way back.
 */
#include "ui/DragAndDrop.h"

namespace qiv {

void DragAndDrop::lift(Node& piece, Source source, Vec2 point) {
    // Ends an unfinished drag first; otherwise its piece would stay raised, with its home
    // overwritten.
    if (isDragging()) goHome();
    piece_ = &piece;
    source_ = source;
    home_ = piece.position();
    homeZOrder_ = piece.zOrder();
    piece.setZOrder(liftedZOrder_);
    piece.setPosition(point);
}

void DragAndDrop::follow(Vec2 point) {
    if (piece_) piece_->setPosition(point);
}

void DragAndDrop::goHome() {
    if (!piece_) return;
    piece_->setPosition(home_);
    piece_->setZOrder(homeZOrder_);
    release();
}

void DragAndDrop::release() {
    piece_ = nullptr;
    source_ = {};
}

}  // namespace qiv
