/*
 * Builds edit boxes that fill a node; the scroll view variant sizes its container and then builds
 * on the plain one.
 */
#include "ui/LineEntry.h"

#include "engine/layout/LayoutLoader.h"
#include "util/I18N.h"

namespace qiv {

Ref<EditBox> addLineEntry(Node& holder, int maxLength) {
    const auto box = makeStyled<EditBox>("input", "bare");
    box->setContentSize(holder.contentSize());
    box->place(anchor::bottomLeft, {});
    box->setMaxLength(maxLength);
    holder.addChild(box);
    return box;
}

Ref<EditBox> addTextEntry(ScrollView& view, Size size) {
    constexpr int kFontSize = 30;
    view.setContainerSize(size);
    view.setContentOffset(view.minContainerOffset());
    // The box copies the container's size here, so the container must be sized first. The length
    // limit is the default, 512.
    const Ref<EditBox> box = addLineEntry(view.container());
    box->setBackground(picture("user_touming.png"));
    box->setFont(Font(tr("STRING_FONT_SONG"), kFontSize));
    box->setTextColor(colors::white);
    return box;
}

}  // namespace qiv
