#pragma once

#include <gtest/gtest.h>

#include "drive/Driver.h"

/// A test of the real game, with its art and its save store, on a fake machine with a fresh save folder.
///
///     TEST_F(MenuTest, KeepsTheSoundOff) {
///       machine.setOs(platform::Os::Ios);  // The game has not started yet.
///       startInStage("KOKUBAN1");          // Or start(), or startInScene(SceneClass::SelectScene).
///       run("tap _soundBtn");
///       restart();
///       EXPECT_EQ(main().soundFlg, 1);
///     }
///
/// See drive::Session and drive::Driver for all that a test can do.
class GameTest : public testing::Test, public drive::Driver {};
