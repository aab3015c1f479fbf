#pragma once

#include <string>

#include "engine/Label.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"

namespace qiv {

class CDialog_Instance_Panel;
struct INSTANCE_INFO;
struct INSTANCEFLOOR_INFO;

/// The floors of the instance that the server last described, and its rating. The cards are named "floor0",
/// "floor1" and so on by their floor, and "rating".
class CDialog_Instance final : public CDialog {
public:
    CDialog_Instance() : CDialog(DialogTypeId::Instance) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void updateFloorList();
    void addOpenFuBenPanel(const INSTANCEFLOOR_INFO& row);
    void addCloseFuBenPanel(const INSTANCEFLOOR_INFO& row);
    void addPingJiaBenPanel(const INSTANCE_INFO& instance);
    // Both add a blank card, and answer null when its layout is damaged.
    CDialog_Instance_Panel* addFloorCell(const INSTANCEFLOOR_INFO& row);
    CDialog_Instance_Panel* addCell(std::string name);
    /// Four to a row, from the top down; the first row lies `topMargin` below the top.
    void arrange(float topMargin);

    Ref<Label> mTitle;
    Ref<ScrollView> mFuBenList;
};

using CDialog_Instance_Loader = LayoutLoader<CDialog_Instance>;

}  // namespace qiv
