#pragma once

namespace qiv {

/// What other windows ask of the open synthesis window.
class SynthesisWindow {
public:
    virtual ~SynthesisWindow() = default;

    /// Starts over with the item that `CUserItemManager::composeItemCode` names.
    virtual void Synthesis_Item_Init() = 0;
};

}  // namespace qiv
