#pragma once

#include <functional>
#include <string_view>

#include "runtime/Clip.h"

class Main;

/// A popup over its owner, at the design's origin. Its art follows the `popup` template of art/ui/kit.yaml: it opens
/// from "POP_OPEN" to frame 10 and closes from "POP_CLOSE" to frame 21. The base wires those frames.
///
/// A subclass adds `_open(...)` and a `_loop()` that its owner calls once a frame. Tap handlers only set `btnFlg`.
class BasePop : public runtime::Clip {
 public:
  /// Ignored while the popup is opening or closing.
  void closeCommon();
  /// Closes whatever the clip is doing; for the moment a rewarded video ends.
  void dogaCloseCommon();
  /// Called once a close has ended, when the popup already counts as closed.
  void setCallBackFunction(std::function<void()> function) { callBackFunction = std::move(function); }
  void delateCallBackFunction() { callBackFunction = nullptr; }
  /// The end of the closing animation.
  virtual void frameEnd();
  /// The end of the opening animation.
  virtual void openEnd();
  /// 1 from the opening until the closing animation has ended, else 0.
  int getIsStat() const { return stat; }
  /// Unregisters every button and tap on or inside the popup and takes its children off. It is not used again.
  virtual void _remove();

  /// A request to the owner, who resets it to 0. Each popup gives the values their meaning.
  int openFlg = 0;

 protected:
  using Handler = std::function<void(const runtime::PointerEvent&)>;
  enum class Frames { Standard, Own };
  static constexpr double PRESS_SCALE = 0.9;

  /// The popup starts hidden.
  explicit BasePop(std::string_view symbol, Frames frames = Frames::Standard);

  /// Ignored while the popup is open. Forgets a tap left over from the last closing.
  void openCommon();
  void addCloseButton(runtime::Clip& button, Handler handler, double size = PRESS_SCALE);
  /// Makes `_dialogMC._closeBtn` the close button, storing `code` in `btnFlg`.
  void addCloseButton(int code);
  /// Makes a press-and-shrink button that stores `code` in `btnFlg`.
  void addButton(runtime::Clip& button, int code);
  /// The same without the button sound.
  void addSilentButton(runtime::Clip& button, int code);
  /// A handler that stores `code` in `btnFlg`, and does nothing once the popup is gone.
  Handler storing(int code);
  /// Gives `btnFlg` and resets it to 0.
  int takeButton();

  Main& main;
  int stat = 0;
  int btnFlg = 0;
  std::function<void()> callBackFunction;

 private:
  runtime::Ref<runtime::Clip> closeBtn;
};
