#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"

namespace qiv {

/// A resident of a map, under its name and the mark of its tasks. A tap walks the player to it.
///
/// The node lies half its width left of its place, and is hit from its own middle on. A layout therefore puts its
/// figure, "mroot", half a width to the right.
class SceneNPC final : public Node, public LayoutTarget {
public:
    /// Null for an unknown NPC, and for one whose layout cannot be read.
    static Ref<SceneNPC> createNPC(int npcId);

    void setNPCId(int npcId);
    /// Takes the place that the table gives.
    void setOldPosition(Vec2 point);

    bool onTouchBegan(const Touch& touch) override;

private:
    void bind(LayoutBinder& layout) override { layout.member("mroot", mroot); }
    void onLoaded() override;
    void onEnter() override;

    void onUpdateTaskState();
    /// The point that far above the node's top, over the middle of the figure.
    Vec2 overhead(float rise) const;

    Ref<Node> mroot;
    Ref<Label> name_;
    Ref<Sprite> taskMark_ = make<Sprite>();
    int npcId_ = 0;
};

using SceneNPC_Loader = LayoutLoader<SceneNPC>;

}  // namespace qiv
