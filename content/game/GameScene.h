#pragma once
// The game scene: camera, lawn, mower, controllers and the screen's UI.
namespace Content {
void BuildGameScene();
}
