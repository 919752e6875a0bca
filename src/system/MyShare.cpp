/*
 * Opens the share sheet with a text and, if given, a picture and a URL, and pauses the game
 * meanwhile. shareStrImage() deactivates the game; the sheet's closing event, or an error while
 * opening, activates it again. The picture is kept in a member for the notice that the sheet may
 * ask for.
 */
#include "system/MyShare.h"

#include <utility>

#include "Main.h"
#include "platform/Platform.h"
#include "platform/services/ShareSheet.h"
#include "system/MainShori.h"
#include "system/ShareNotice.h"

using platform::ShareSheet;

MyShare::MyShare() : SystemBaseClass("MyShare"), sheet(platform::Platform::current().services.shareSheet.get()) {
  logInfo("MyShare Ver.1.0.2, Share.VERSION:" + versionOf(sheet));
  isSupportedPlatform = sheet != nullptr;
  if (!isSupportedPlatform) {
    logInfo(UNSUPPORTED);
    // Without a sheet there is nothing to connect to, and shareStrImage() stops at the same flag
    // before it pauses the game.
    return;
  }
  const auto logEvent = [this](const ShareSheet::Event& event) {
    logDebug(event.type + "::" + event.activityType + "::" + event.error);
  };
  sheet->onOutcome.connect(life, logEvent);
  sheet->onClosed.connect(life, [logEvent](const ShareSheet::Event& event) {
    logEvent(event);
    // Resumes the game here and not in onOutcome, which is only logged.
    MainShori::instance()->activate();
  });
  sheet->onNotice.connect(life, [this](const std::optional<std::string>& folder) {
    // The exchange hands the picture over to the notice and empties the member, so it is not held
    // longer here.
    main->add<ShareNotice>(folder, std::exchange(picture, nullptr), [this] { sheet->dismiss(); });
  });
}

void MyShare::shareStrImage(const std::string& _msg, runtime::ImagePtr _img, const std::optional<std::string>& _url) {
  constexpr double PIXELS_PER_UNIT = 2;
  logDebug("shareStrImage-------");
  logDebug("msg = " + _msg);
  logDebug(std::string("img = ") + (_img ? "picture" : "null"));
  logDebug("url = " + _url.value_or("null"));
  if (!isSupportedPlatform) return logInfo(UNSUPPORTED);
  // Stored before share(), as a notice raised during that call already needs it.
  picture = std::move(_img);
  MainShori::instance()->deactivate();
  try {
    sheet->share({_msg, picture ? picture->render(PIXELS_PER_UNIT).png() : std::vector<unsigned char>{}, _url});
  } catch (const std::runtime_error& error) {
    logError("toShare でERROR発生");
    logError(error.what());
    // Undoes the pause made before the try, so that a failure to draw the picture or open the
    // sheet does not leave the game standing still.
    MainShori::instance()->activate();
  }
}
