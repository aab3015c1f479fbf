#pragma once

#include <string>
#include <string_view>

#include "engine/layout/LayoutBinder.h"

namespace qiv {

/// Builds the layout's nodes inside `root` and, if that is a LayoutTarget, binds them. The root element must be
/// `loaderName` (empty: the file's name without folder and ending). A fault is reported and gives false.
bool readLayout(Node& root, const std::string& file, std::string_view loaderName = {});
/// Forgets the layouts read so far.
void purgeLayouts();
/// Has each layout read so far compared with its file when it is next asked for, and read anew if the file has
/// changed; until then it is taken as it is, as a list's cells take it.
void recheckLayouts();

/// Makes objects of class T from layout files.
template <class T>
struct LayoutLoader {
    /// Null when the file is missing or damaged. `arguments` go to T's constructor.
    template <class... Arguments>
    static Ref<T> load(const std::string& file, std::string_view loaderName = {}, Arguments&&... arguments) {
        Ref<T> root = make<T>(std::forward<Arguments>(arguments)...);
        if (!readLayout(*root, file, loaderName)) return nullptr;
        return root;
    }
};

/// One element in the skin's look, for what a window makes in code; null only when the skin lacks the style.
Ref<Node> buildStyled(std::string_view tag, std::string_view style);

/// For example `makeStyled<Button>("button", "small")`.
template <class T>
Ref<T> makeStyled(std::string_view tag, std::string_view style = {}) {
    const Ref<Node> node = buildStyled(tag, style);
    const Ref<T> styled = dynamic_cast<T*>(node.get());
    return styled ? styled : make<T>();
}

}  // namespace qiv
