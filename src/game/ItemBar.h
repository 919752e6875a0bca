#pragma once

#include <string>
#include <vector>

#include "mc/ItemMC.h"

class Main;
class STAGE_BASE;

/// The five slots at the foot of the game scene, and the item being dragged from them onto the stage. Items stay
/// packed from the left in the order in which they were given.
class ItemBar {
 public:
  /// `saHeight` is how far the visible area reaches below the design.
  ItemBar(Main& main, runtime::Clip& scene, STAGE_BASE& stage, std::string stageTag, int saHeight);

  /// Adds the item and raises the bar. With five items held it does nothing and gives false.
  bool give(int itemNo);
  /// Takes out an item that was combined into another.
  void useUp(int itemNo);
  /// An empty bar stays down.
  void startFooterUp();
  void startFooterDown();
  /// One frame: the slide, a pick-up, and the drag or drop.
  void loop();

  // The scene's pointer. These only remember; the next loop() acts.
  void onDown(runtime::Point finger) { remember(Touch::Press, finger); }
  void onMove(runtime::Point finger) { remember(Touch::Move, finger); }
  void onUp() { mouseFlg = Touch::Release; }
  void onRollOff();

  bool isUp() const { return footerStat == Footer::Up; }
  std::vector<int> items() const;
  const ItemMC* slotOf(int itemNo) const;

  platform::Lifetime lifetime;

 private:
  enum class Footer { Down, Rising, Up, Falling };
  enum class Touch { None, Press, Release, Move };
  static constexpr int ITEM_MAX = 5;

  ItemMC& slot(int number) const { return *ITEM_ARR.at(number - 1); }
  void remember(Touch touch, runtime::Point finger);
  void footerLoop();
  void itemLoop();
  void buttonLoop();
  void drop();
  void putBack();
  void park();
  void itemExchange(int freedSlot);
  void itemAllEnabled(bool on);

  STAGE_BASE& stage;
  runtime::Clip& footerMC;
  const std::string stageTag;
  const double footerTopY, footerBottomY, footerMoveSpeed;
  std::vector<ItemMC*> ITEM_ARR;
  std::shared_ptr<ItemMC> catchItem;
  /// Counts the carried item too.
  int itemNum = 0;
  Footer footerStat = Footer::Down;
  Touch mouseFlg = Touch::None;
  bool rolledOff = false;
  runtime::Point mousePoint;
};
