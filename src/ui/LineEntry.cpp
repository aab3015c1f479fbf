#include "ui/LineEntry.h"

#include "engine/layout/LayoutLoader.h"

namespace qiv {

Ref<EditBox> addLineEntry(Node& holder, int maxLength) {
    const auto box = makeStyled<EditBox>("input", "bare");
    box->setContentSize(holder.contentSize());
    box->place(anchor::bottomLeft, {});
    box->setMaxLength(maxLength);
    holder.addChild(box);
    return box;
}

}  // namespace qiv
