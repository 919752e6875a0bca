#pragma once

#include "common/OwnAdLoader.h"

/// The loader of the own full-screen ad, which drops its page at every stop.
class AdZengamen : public OwnAdLoader {
 public:
  static constexpr int WIDTH = 480, HEIGHT = 400;

  AdZengamen(OwnAdClip& clip, int appID, const std::string& vNo, int displayHeight, int displayWidth)
      : OwnAdLoader(clip, "app_cm/300x250_disp_ver2.php",
                    {{"app_id", std::to_string(appID)},
                     {"d_h", std::to_string(displayHeight)},
                     {"d_w", std::to_string(displayWidth)},
                     {"v_no", vNo}}) {}

  void _stop() override {
    verdict = Verdict::None;
    OwnAdLoader::_stop();
  }
};
