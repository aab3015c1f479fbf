#pragma once

namespace qiv {

/// Tells the scene manager the class of every scene and heads-up panel.
void registerScenes();

}  // namespace qiv
