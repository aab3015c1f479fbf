#pragma once

#include <optional>

#include "engine/Node.h"
#include "engine/layout/Attributes.h"

namespace qiv {

/// What an element of a layout is made from.
struct ElementSource {
    ElementSource(const MarkupElement& element, Size room);

    Attributes attributes;
    /// The area that the parent offers.
    Size room;
    /// The size that the element asks for.
    std::optional<float> width;
    std::optional<float> height;

    Size sizeOr(Size natural) const { return {width.value_or(natural.width), height.value_or(natural.height)}; }
};

/// The node for an element, sized and with the attributes of its kind, but neither placed nor given children.
Ref<Node> makeElement(ElementSource& source);

/// The endless action that a <timeline> describes.
Ref<Action> makeTimeline(const MarkupElement& timeline);

void loadSheet(const MarkupElement& sheet);

}  // namespace qiv
