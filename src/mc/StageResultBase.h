#pragma once

#include <initializer_list>
#include <string>

#include "runtime/Clip.h"

class Main;

/// What the two layouts of the result screen share.
class StageResultBase : public runtime::Clip {
 public:
  /// Starts the layout's own animations.
  virtual void startTitleLogoAnim(const std::string& stageTag) = 0;
  /// Closes up the space of the advertisement, which store-review mode does not show.
  virtual void sinsaMode();
  /// Plays the sound that this frame of the animations calls for.
  virtual void soundLabelCheck() {}
  virtual void btnVisible() = 0;
  void _remove() { removeChildren(); }

  /// The holder of the ending's picture.
  runtime::Clip& shMC = clip("_shMC");

 protected:
  static constexpr int FIRST_PLAYED_FRAME = 2;

  explicit StageResultBase(std::string_view symbol);

  /// Stops a decoration where it will start from.
  static void prepare(runtime::Clip& decoration);
  static void start(runtime::Clip& decoration);
  void shift(double down, std::initializer_list<std::string_view> parts);
  void reveal(std::initializer_list<std::string_view> parts);

  Main& main;

 private:
  runtime::Clip& adWakuMC = clip("_adwakuMC");
};
