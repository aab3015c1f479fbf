#include "handlers/Handler.h"

namespace qiv {
namespace {

// Replies are handled on the main thread alone.
std::uint64_t droppedReplies = 0;

}  // namespace

std::uint64_t droppedReplyCount() {
    return droppedReplies;
}

void detail::countDroppedReply() {
    ++droppedReplies;
}

}  // namespace qiv
