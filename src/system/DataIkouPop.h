#pragma once

/// The dialog that moves the save to another device. There is one, above every scene.
class DataIkouPop {
 public:
  /// Puts it on top, on the page that fits the state of the transfer.
  static void show();
  static void close();
};
