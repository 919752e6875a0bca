#pragma once

#include <string>

class Main;

enum class StageExit { Retry, StageSelect, Next };

/// Begins the change of scene, which also ends every tap on the game scene. `timing` tells the music rules where the
/// player chose: "menu" or "result".
void leaveStage(Main& main, StageExit exit, const std::string& timing);
