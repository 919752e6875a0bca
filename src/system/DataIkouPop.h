#pragma once

#include <functional>

#include "dromvel/core/BaseClipClass.h"

class BaseSharedObject;

/// The dialog that moves the save to another device. There is at most one, a child of the main object.
class DataIkouPop : public dromvel::BaseClipClass {
 public:
  /// Puts it on top, on the page that fits the state of the transfer.
  static void show();
  /// Does nothing while a request runs, since its answer must not be lost.
  static void close();

  /// Use show().
  DataIkouPop();

 private:
  static DataIkouPop* shownInstance();
  bool busy() const { return tushinchu.visible(); }
  void onTap(const std::string& path, const std::function<void()>& action);
  void showPage(Clip& page);
  void showCodes(const std::string& savekey, const std::string& rand_id);
  void send();
  void cancel();
  void import();
  bool checkInput(const std::function<bool(const std::string& text, long length)>& isValid);

  BaseSharedObject& so;
  Clip& top_in = clip("top_in");
  Clip& sousin_in = clip("sousin_in");
  Clip& sousin2_in = clip("sousin2_in");
  Clip& jusin_in = clip("jusin_in");
  Clip& jusin2_in = clip("jusin2_in");
  Clip& tushinchu = clip("tushinchu");
  runtime::TextField& savekeyInput = jusin_in.text("input_mc.savekey_txt");
  runtime::TextField& idInput = jusin_in.text("input_mc.rand_id_txt");
};
