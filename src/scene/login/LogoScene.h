#pragma once

#include "engine/Node.h"

namespace qiv {

/// Shows the logo for a moment, then the login scene.
class LogoScene final : public Layer {
public:
    LogoScene();

private:
    void onEnter() override;
};

}  // namespace qiv
