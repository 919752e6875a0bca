#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "drive/Outcome.h"
#include "drive/Session.h"
#include "system/SceneClass.h"

namespace drive {

/// A step that is malformed, or that has waited in vain.
struct StepError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Plays the game through pointer events, in the steps that docs/driver.md describes.
///
/// A `name` is an instance name, a dotted tail of a path (whose earlier parts may be class names, as in
/// "MenuPop._closeBtn"), or "X,Y" in design units. A step that waits throws StepError after PATIENCE frames.
class Driver : public Session {
 public:
  static constexpr int PATIENCE = 3000;

  Driver();

  /// Starts the game in a stage, with the tutorial done and the row open, and runs past the cut-in. `whenTitled` is
  /// called on the title screen, before the stage is entered.
  void startInStage(const std::string& tag, const std::function<void()>& whenTitled = {});
  /// Starts the game with the tutorial done and runs until the scene has started and its cover has lifted.
  void startInScene(SceneClass scene);

  /// Steps separated by semicolons or line ends. None is run if one is malformed.
  void run(const std::string& steps);
  /// The step that run() is at.
  const std::string& currentStep() const { return step; }
  long long framesInStep() const { return frameCount() - stepStart; }
  /// The latest play's ending and the stickers newly won in it, as "ending=BAD2 stickers=1,4".
  std::string summary() const { return outcome.summary(); }

  void tap(const std::string& name);
  void drag(int item, const std::string& name, double lower = 0);
  void idle();
  void until(const std::string& name, const std::string& label);
  void finish();
  void shot(const std::string& file);
  /// Runs until the scene has started and its cover has lifted.
  void untilScene(SceneClass scene);
  /// Runs frames until the test passes, which it may at once. `what` goes into the error.
  void waitFor(const std::string& what, const std::function<bool()>& done);

  /// The topmost shown object of the name, else a hidden one, else null.
  runtime::DisplayObject* find(const std::string& name);
  bool isShown(const std::string& name);

 private:
  struct Aim {
    runtime::Ref<> object;
    runtime::Point point;
  };

  void waitFor(const std::function<bool()>& done, const std::function<std::string()>& complaint);
  bool inScene(SceneClass scene);
  std::optional<Aim> aimAt(runtime::DisplayObject& object, bool thorough = false);
  std::optional<Aim> aimAt(const std::string& name, bool thorough);
  std::optional<Aim> dropPlace(const std::string& name);
  void touch(const Aim& aim);
  void carry(runtime::Point from, const Aim& to, double lower);
  bool closeItemPopup();
  bool itemPopupHides(const std::string& name);
  bool scrollTowards(const std::string& name);
  std::string whyUnreachable(const std::string& name);
  std::string whyNoDrop(const std::string& name);

  Outcome outcome;
  std::string step;
  long long stepStart = 0;
  platform::Lifetime life;
};

}  // namespace drive
