#pragma once

#include "engine/Node.h"

namespace qiv {

class ExpProgress;
class ScenePlayer;
class ScrollBGLayer;
enum class TeamOverlay;

/// The main world: the map, the experience bar, and the heads-up panels that it borrows from the scene manager.
class MainScene final : public Layer {
public:
    MainScene();

    void addScenePlayer(ScenePlayer& figure, bool isSelf);

    void onKey(Key key) override;

private:
    void addExpBar();
    void addTeamOverlay(TeamOverlay which);
    void onEnter() override;
    /// Delivers what was kept for the player while another scene ran.
    void update();

    void onUpdateLevelExp();
    void onPlayerListChange();

    ScrollBGLayer* map_ = nullptr;
    ExpProgress* expBar_ = nullptr;
    Ref<Node> teamOverlay_;
};

}  // namespace qiv
