/*
 * Creates a web view off the screen and converts the design rectangles it is given into screen
 * pixels. The conversion scales by the side on which the display fits the screen, then adds the
 * margins around the centred design. Android and the other platforms take different ways to those
 * margins.
 */
#include "system/Ad/NativeWebViewPackage.h"

#include <cmath>

#include "Main.h"
#include "dromvel/utility/Device.h"
#include "platform/Platform.h"
#include "system/Ad/WebPanel.h"
#include "system/MainShori.h"

using platform::Platform;
using Frame = platform::WebView::Frame;

NativeWebViewPackage::NativeWebViewPackage() : isAndroid(dromvel::Device::isAndroid()) {
  constexpr Frame OFF_SCREEN{-2000, -2000, 600, 500};
  view = Platform::current().webViews().create(OFF_SCREEN);
  if (!view) view = std::make_unique<WebPanel>(OFF_SCREEN);
  if (isAndroid) view->setVisible(false);
}

void NativeWebViewPackage::setViewPort(const runtime::Rect& rect) {
  // A parked rectangle goes through unscaled, as it only has to stay off the screen. On Android
  // the view is hidden as well.
  const bool parked = rect.y < 0;
  if (isAndroid) view->setVisible(!parked);
  view->setFrame(parked ? Frame{rect.x, rect.y, rect.width, rect.height} : toPixels(rect));
}

Frame NativeWebViewPackage::toPixels(const runtime::Rect& rect) const {
  constexpr double SW = Main::stageWidth, SH = Main::stageHeight, DENSE_DPI = 400;
  const platform::DeviceFacts& device = Platform::current().device;
  const double RX = device.screen.width, RY = device.screen.height;
  const double DW = Main::getInstance()->displayWidth, DH = Main::getInstance()->displayHeight;
  const bool tall = DW == SW;
  const double k = tall ? RX / DW : RY / DH;
  Frame frame{rect.x * k, rect.y * k, rect.width * k, rect.height * k};

  if (isAndroid) {
    // The design is centred in the window, which the system bars make smaller than the screen.
    const MainShori& shori = *MainShori::instance();
    if (tall) {
      // The two halves of RY cancel out, which leaves the margin inside the window. With a screen
      // of 1000 by 2000, a window 1900 high and a design 1.5 times as high as wide, this is 250 -
      // 50 = 200.
      frame.y += (RY - RX * SH / SW) / 2 - (RY - shori.STAGE_HEIGHT) / 2;
    } else {
      frame.x += (RX - RY * SW / SH) / 2 - (RX - shori.STAGE_WIDTH) / 2;
    }
    return frame;
  }
  // What the scaled display leaves free of the screen's height, halved. It is zero when k is RY /
  // DH.
  frame.y += (RY - DH * k) / 2;
  if (tall) {
    const bool oneUnitLower = RY / RX > 2 && device.dpi < DENSE_DPI;
    frame.y += std::round((DH - SH) / 2 * k + (oneUnitLower ? k : 0));
  } else {
    frame.x += std::round((DW - SW) / 2 * k);
  }
  return frame;
}
