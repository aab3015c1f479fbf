/*
 * Numbers the scenes; createScene() accepts Login to Logo as one range, so their order matters.
 */
#pragma once

namespace qiv {

enum class SceneTypeId { None = 0, Login = 1, CreateCharacter = 2, Main = 3, Fight = 4, Escort = 5, Logo = 6 };

}  // namespace qiv
