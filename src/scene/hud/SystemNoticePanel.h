#pragma once

#include "engine/Node.h"

namespace qiv {

/// A holder for system notices, with no content of its own.
class SystemNoticePanel final : public Node {
public:
    static Ref<SystemNoticePanel> createPanel() { return make<SystemNoticePanel>(); }
};

}  // namespace qiv
