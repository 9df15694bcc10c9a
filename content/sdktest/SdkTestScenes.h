#pragma once
// The two SDK test screens ("KestrovaAdsTestScene", "KestrovaAdsTestScene2"): a column of buttons,
// each bound to one operation of the test screen's controller, over an output text. Not in the
// game's scene chain: reached with --sdk-test once the SDK has started.
namespace Content::SdkTest {

void BuildFirstTestScene();
void BuildSecondTestScene();

}  // namespace Content::SdkTest
