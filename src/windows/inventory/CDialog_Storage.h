#pragma once

#include "windows/inventory/ContainerDialog.h"

namespace qiv {

/// The warehouse. The bag is always open beside it.
class CDialog_Storage final : public ContainerDialog {
public:
    CDialog_Storage();
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
};

using CDialog_Storage_Loader = LayoutLoader<CDialog_Storage>;

}  // namespace qiv
