#pragma once

#include <string>
#include <vector>

#include "engine/controls/ScrollView.h"

namespace qiv {

/// The latest records of the guild as rich text: they run down from the top while they fit, and once they are
/// higher than the area the newest stands at the bottom, in view.
class GuildRecordList {
public:
    GuildRecordList(ScrollView& view, std::size_t limit) : view_(view), limit_(limit) {}

    /// Lays the last records of `texts` (oldest first) out again, in one step.
    void show(const std::vector<std::string>& texts);
    std::size_t shown() const { return shown_; }

private:
    ScrollView& view_;
    std::size_t limit_;
    std::size_t shown_ = 0;
};

}  // namespace qiv
