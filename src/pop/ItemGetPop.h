#pragma once

#include <string>

#include "pop/BasePop.h"

class ItemMC;

/// Shows the item just found.
class ItemGetPop : public BasePop {
 public:
  ItemGetPop();
  void _open(const std::string& _tag, int _no);
  /// True while open.
  bool _loop() const { return stat > 0; }
  /// The callback receives the number of the item that was shown.
  void setCallBackFunction(std::function<void(int)> function);
  void _remove() override;

 private:
  ItemMC& itemMC;
  int itemNo = 0;
};
