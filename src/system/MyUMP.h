#pragma once

#include "jp/korvandell/ump/UMP.h"
#include "runtime/Timer.h"
#include "system/SystemBaseClass.h"

/// The consent service. Every query asks the extension anew.
class MyUMP : public SystemBaseClass {
 public:
  MyUMP();

  /// An unknown status is neither of these two.
  bool isConsentObtained();
  bool isConsentRequired();
  jp::korvandell::ump::ConsentStatus consentStatus() { return ump.getConsentStatus(); }
  bool canRequestAds() { return ump.canRequestAds(); }

  /// Retries for as long as the network is down, and then reports whether it worked.
  void requestConsentInfoUpdate(std::function<void(bool success)> callback);
  /// Calls back once, when the form has closed or could not be shown.
  void showConsentForm(std::function<void()> callback);

 private:
  using Outcome = jp::korvandell::ump::UMP::Outcome;

  jp::korvandell::ump::ConsentStatus knownStatus();
  void takeInfoUpdate(const Outcome& error);
  void takeFormLoad(const Outcome& error);
  void takeDismissal(const Outcome& error);
  void logStatus();

  jp::korvandell::ump::UMP ump;
  int _retryCount = 0;
  runtime::Timer _retryTimer;
  std::function<void(bool)> _setupCompletionCallback;
  std::function<void()> _formDismissedCallback;
};
