/*
 * Declares the window that the bag and the warehouse derive from, with their differences held as
 * data in `Figures` instead of in overridden methods.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/Label.h"
#include "ui/CDialog.h"
#include "ui/Pager.h"
#include "windows/common/CHero_Goods_Panel.h"

namespace qiv {

class CItemContainer;
class CUserItemManager;

/// One of the player's item containers as pages of cells: what the bag and the warehouse share.
class ContainerDialog : public CDialog {
public:
    /// All that tells the two apart.
    struct Figures {
        DialogTypeId type;
        ItemContext context;
        // Pointers to members, not to objects: the container is looked up in the current player's
        // items at each use.
        CItemContainer CUserItemManager::*container;
        int CUserItemManager::*capacity;
        int columns;
        // These are views and the window keeps them, so the text behind them must outlive it, as
        // literals do.
        std::string_view memberPrefix;
        std::string_view itemChange;
        std::string_view capacityChange;
    };

protected:
    // The type is read from the parameter because `figures_` is not yet set while the base is
    // built.
    explicit ContainerDialog(const Figures& figures) : CDialog(figures.type), figures_(figures) {}

    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    /// By position.
    const std::vector<Ref<CHero_Goods_Panel>>& cells() const { return cells_; }

private:
    // Also the size of `mPageIds`, so the layout needs one mark for each page.
    static constexpr int kPageCount = 6;
    static constexpr int kRows = 3;

    const CItemContainer& container() const;
    void updatePanel();
    void updateItem(const Payload& payload);
    void updateBoxNum();
    void updateItemSelect(const Payload& payload);
    void markPage(int page);

    Ref<ScrollView> mScrollView;
    Ref<Label> mUseNum;
    Ref<Sprite> mSelectedId;
    std::array<Ref<Sprite>, kPageCount> mPageIds;

    const Figures figures_;
    Pager pager_;
    std::vector<Ref<CHero_Goods_Panel>> cells_;
};

}  // namespace qiv
