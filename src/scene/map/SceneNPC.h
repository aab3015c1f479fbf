#pragma once

#include <vector>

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

    /// Lifts the name and the task mark clear of the players' names that would cover them (boxes on the screen),
    /// and lets them down again when the players have moved on.
    void keepNameClearOf(const std::vector<Rect>& others);
    /// Where the name lies on the screen when it is not lifted; empty when it shows no name. Lifting moves it
    /// upwards only, so only boxes that share some of its width can ever cover it.
    Rect restingNameBox() const;

private:
    void bind(LayoutBinder& layout) override { layout.member("mroot", mroot); }
    void onLoaded() override;
    void onEnter() override;

    void onUpdateTaskState();
    /// The point that far above the node's top, over the middle of the figure.
    Vec2 overhead(float rise) const;

    Ref<Node> mroot;
    /// Holds the name and the task mark, and rises with them.
    Ref<Node> overhead_ = make<Node>();
    Ref<Label> name_;
    Ref<Sprite> taskMark_ = make<Sprite>();
    int npcId_ = 0;
};

using SceneNPC_Loader = LayoutLoader<SceneNPC>;

}  // namespace qiv
