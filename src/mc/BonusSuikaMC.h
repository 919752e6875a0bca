#pragma once

#include "runtime/Clip.h"

/// One place on the watermelon conveyor. It shows nothing until it is dealt a kind.
class BonusSuikaMC : public runtime::Clip {
 public:
  enum class Kind { None, Suika, Ball };

  BonusSuikaMC();
  void _start(Kind kind);
  Kind getStat() const { return stat; }
  void suikaWareAnimStart() { playView("_suikaWareMC"); }
  void ballWareAnimStart() { playView("_ballWareMC"); }

 private:
  void showView(std::string_view name);
  void playView(std::string_view name);

  Kind stat = Kind::None;
  Clip* view = &clip("_suikaNormalMC");
};
