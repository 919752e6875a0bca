#pragma once

#include "support/BonusTest.h"
#include "support/Routes.h"

/// A player who finds his own way through the menus, by pointer events alone.
class Tourist : public BonusTest {
 public:
  /// From an empty save folder: tutorial, every row as the rules open it, every sticker, with restarts on the way.
  void playEverything();

  void startAtSelect();
  void playTutorial();
  /// From stage select to the first frame after the cut-in.
  void enterRow(int row);
  void leaveResult();
  /// Closes whatever advertisement or question comes up, until stage select has been quiet for a while.
  void settleOnSelect();
  /// From the first frame after the cut-in to the result, with the first trophy.
  void earnTrophy(const std::string& tag, int row);
  /// The first of the stage's routes that ends in its clear.
  static const Route& clearRoute(const std::string& tag);

 private:
  void playRow(int row);
  void playRoute(int row, const Route& route);
  bool addsSticker(int row, const Route& route);
  bool dismissSomething();
};
