#pragma once

#include "windows/system/TextPageDialog.h"

namespace qiv {

/// The notice board, whose page is fetched from the web server each time it opens.
class CDialog_Notice final : public TextPageDialog {
public:
    CDialog_Notice() : TextPageDialog(DialogTypeId::Notice) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void OnUpdateNotice(const Payload& page);

    Ref<Node> mLoadEffect;
};

using CDialog_Notice_Loader = LayoutLoader<CDialog_Notice>;

}  // namespace qiv
