/*
 * A text page that needs no request, since its content is set as soon as the layout has loaded.
 */
#pragma once

#include "windows/system/TextPageDialog.h"

namespace qiv {

class CDialog_About final : public TextPageDialog {
public:
    CDialog_About() : TextPageDialog(DialogTypeId::About) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void onLoaded() override;
};

using CDialog_About_Loader = LayoutLoader<CDialog_About>;

}  // namespace qiv
