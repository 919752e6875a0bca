/*
 * Gives the menu scenes their frame loop, button wiring and two-step ending: _remove() stops the
 * loop, listeners and ads, and _delete() drops the children. A registered Main must exist before
 * such a scene is built.
 */
#include "MenuScene.h"

#include "ButtonManager.h"
#include "Main.h"
#include "system/Ad/AdManager.h"

MenuScene::MenuScene(std::string_view symbol) : Clip(symbol), main(*Main::getInstance()) {}

void MenuScene::_remove() {
  loop.stop();
  main.buttonManager->removeEventListenerAll(*this);
  main.adManager->closeAllAdsAndJisha();
  stopAll();
}

void MenuScene::_delete() {
  stopAll();
  main.buttonManager->removeEventListenerAll(*this);
  removeChildren();
}

void MenuScene::startLoop() {
  loop.start([this] { play_loop(); });
}

void MenuScene::addButton(runtime::Clip& button, const std::function<void()>& handler) {
  main.buttonManager->addEventListenerDownUp(
      button, [handler](const auto&) { handler(); }, ButtonManager::PRESS_SCALE, ButtonManager::NO_KEY, lifetime());
}
