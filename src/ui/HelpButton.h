#pragma once

#include "ui/PanelSlot.h"

namespace qiv {

class LayoutBinder;

/// Makes the layout's help button open that help tip beside itself.
void bindHelpButton(LayoutBinder& layout, HelpTipId id);

}  // namespace qiv
