/*
 * Shows one child clip at a time: view points to the current one, which showView hides before it
 * switches.
 */
#include "mc/BonusSuikaMC.h"

#include "lib/Tutility.h"

static const runtime::ClipClass<BonusSuikaMC> registered("BonusSuikaMC");

BonusSuikaMC::BonusSuikaMC() : Clip("BonusSuikaMC") {
  Tutility::toEnabled(*this, false);
  // view starts at _suikaNormalMC, which is hidden here with the rest, so nothing shows before
  // _start.
  for (const auto* name : {"_suikaNormalMC", "_suikaWareMC", "_ballNormalMC", "_ballWareMC"}) clip(name).hide();
  stopAll();
}

void BonusSuikaMC::_start(Kind kind) {
  stat = kind;
  showView(kind == Kind::Suika ? "_suikaNormalMC" : "_ballNormalMC");
}

void BonusSuikaMC::showView(std::string_view name) {
  view->hide();
  view = &clip(name);
  view->show();
}

void BonusSuikaMC::playView(std::string_view name) {
  showView(name);
  view->playAll();
}
