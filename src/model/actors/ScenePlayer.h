#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/Types.h"
#include "ui/animation/OffsetSprite.h"

namespace qiv {

class Label;

/// What a figure's model can show.
enum class FigureAnimation { Stand, Run, Sit, FightStand, FightAttack, FightHurt, FightDie };

/// The name of an animation of a model, such as "3_scene_run".
std::string figureAnimationName(int modelId, FigureAnimation animation);

/// The figure of one user on a map, with its shadow and name. Its position is where its feet are.
class ScenePlayer final : public OffsetSprite {
public:
    using WalkCallback = std::function<void(ScenePlayer&)>;

    ScenePlayer();

    /// The model that walks about.
    void setHeroId(int id);
    /// The fighting model, in which a monster waits for its challengers.
    void setMonseterId(int id);
    void setNickname(int group, std::string_view text);
    void setGuildname(std::string_view text);
    void setTeamLeader(bool leader);
    /// Called at each step, on arrival, and when sitting down ends a walk short of its goal, while `isSelf`, until
    /// `owner` leaves the scene. Any may be empty.
    void setCallback(Node& owner, WalkCallback onMove, WalkCallback onArrive, WalkCallback onBreakOff = {});

    /// Walks there in a straight line. The player's own figure tells the server.
    void runToPlace(Vec2 target);
    /// Walks towards `point` and stops `distance` short of it.
    void moveToTargetPlayerSide(Vec2 point, float distance);
    /// The player's own walk: stands up first, and keeps to the map's walkable area.
    void selfMove(Vec2 point);
    /// The nearest point of the current map's walkable area.
    static Vec2 limit(Vec2 point);
    /// Ends a walk as having arrived.
    void stopRun();
    /// Ends a walk without arriving.
    void halt();
    bool isMoving() const { return moving_; }

    void sitdown();
    void stopSitdown();
    void updateState(ScenePlayerState state);
    ScenePlayerState state() const { return state_; }

    /// Loops it.
    void playAnimation(FigureAnimation animation);
    void onLevelup();
    /// Whether the body holds a point of the parent's space.
    bool hitTest(Vec2 point) const;
    /// Where its name and guild tag lie on the screen; empty when it shows neither.
    Rect labelsBox() const;
    /// The same for a figure whose parent is shown and maps its space to the screen by `parentToScreen`, which a
    /// caller asking of a whole crowd works out once rather than for every label.
    Rect labelsBox(const Transform& parentToScreen) const;
    /// Starts to bring what `labelsBox` reads into the cache, for a caller that will ask it soon.
    void prefetchLabelsBox() const {
        __builtin_prefetch(static_cast<const Node*>(this));
        __builtin_prefetch(&ownLabelsBox_);
    }

    /// True, with a hint, when the player has to follow a team's leader.
    static bool checkInTeamNotMove();
    // The way to another map leads over the world map.
    void findPathTo(int hotspotId);
    void findPathToNpc(int npcId);
    void findPathToMap(int mapId);

    /// The same figure without its names, for the world map.
    Ref<ScenePlayer> clone() const;
    /// Takes the figure off the map, ready for another user.
    void clear();

    /// The player's own figure reports its walks and calls back.
    bool isSelf = false;
    float speed = 400;  ///< Points a second.
    std::int64_t userCode = 0;

private:
    // What each frame reads of a walking crowd lies together at the front: the walk, and the labels' box.
    bool moving_ = false;
    Vec2 start_;
    Vec2 delta_;
    float elapsed_ = 0;
    float duration_ = 0;
    /// Worked out again only once the labels have changed, which only this class does: a crowd's names are asked of
    /// every frame, and the labels' own nodes then stay out of the way.
    mutable std::optional<Rect> ownLabelsBox_;

    struct Callbacks {
        WalkCallback onMove;
        WalkCallback onArrive;
        WalkCallback onBreakOff;
    };

    void onEnter() override;
    void onExit() override;
    void update(float seconds);
    void notify(WalkCallback Callbacks::*which);
    void showModel(const std::string& base);
    void placeOverlays();
    /// The name and the guild tag in the figure's own space; empty when neither shows.
    Rect ownLabelsBox() const;
    void playCurrentAnimation();
    void changePosture(ScenePlayerState state);
    void headFor(int mapId, Vec2 point);
    void removeLevelupEffect();

    Sprite* shadow_ = nullptr;
    Sprite* leaderMark_ = nullptr;
    Label* nameLabel_ = nullptr;
    Label* guildLabel_ = nullptr;
    Node* levelupEffect_ = nullptr;
    /// Shared with their owner, which empties them on leaving the scene.
    std::shared_ptr<Callbacks> callbacks_;

    int modelId_ = 0;  ///< A hero id; 0 for none.
    bool fightMode_ = false;
    bool facingLeft_ = false;
    ScenePlayerState state_ = ScenePlayerState::Standing;
};

}  // namespace qiv
