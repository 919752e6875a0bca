#pragma once

#include <optional>

#include "jp/korvandell/tenjin/TenjinExtension.h"
#include "system/Utils/ApiHelper.h"

/// Install attribution. It starts once the maker's server has switched it on and the player's choice is known, in
/// whichever order they come.
class MyTenjin : public SystemBaseClass {
 public:
  MyTenjin();

  void setOptInOut(bool optIn);
  /// Counts launches on iOS, up to 63. The SDK gets the count when it is set up.
  void updatePostbackConversionValue();
  void onActivate() override;

 private:
  void takeServerSwitch(const std::string& reply);
  /// False if a call to the extension failed.
  bool attempt(void (MyTenjin::*step)());
  void initialize();
  void connect();

  jp::korvandell::tenjin::TenjinExtension extension;
  ApiHelper apiHelper{"Tenjin_API"};
  bool isInitialized = false;
  std::optional<bool> isEnabled, isOptIn;
  std::optional<int> conversionValue;
};
