/*
 * Compares how long a stage takes to become idle on a first play and after a retry.
 */
#include "support/GameTest.h"

namespace {

class OpeningTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  long long framesUntilIdle() {
    const long long begun = frameCount();
    idle();
    return frameCount() - begun;
  }
};

TEST_P(OpeningTest, IsSkippedOnARetry) {
  startInStage(GetParam());
  const long long first = framesUntilIdle();
  // This reference turns empty once the old button is destroyed. Waiting for that keeps untilScene
  // from being satisfied by the first play's scene, which would spoil the second measurement.
  const runtime::Ref<> firstPlay = *find("_menuBtn");
  run("tap _menuBtn; tap _retryBtn");
  waitFor("the first play to go", [&] { return !firstPlay; });
  untilScene(SceneClass::GameScene);
  EXPECT_LT(framesUntilIdle(), first / 2);
}

INSTANTIATE_TEST_SUITE_P(Stages, OpeningTest,
                         testing::Values("KOKUBAN1", "KESHIGOMU", "PEACH", "BADBOY", "DATUGOKU", "KAKURENBO",
                                         "KIMODAMESHI", "MAO", "RUN"),
                         [](const auto& stage) { return stage.param; });

}  // namespace
