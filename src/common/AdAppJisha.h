#pragma once

#include "common/OwnAdLoader.h"

/// The loader of the own-apps wall, which keeps its page for the next opening.
class AdAppJisha : public OwnAdLoader {
 public:
  AdAppJisha(OwnAdClip& clip, int appID, const std::string& vNo, int pageWidth, int pageHeight)
      : OwnAdLoader(clip, "prof/index_ver3.php",
                    {{"app_id", std::to_string(appID)},
                     {"v_no", vNo},
                     {"width", std::to_string(pageWidth)},
                     {"height", std::to_string(pageHeight)}}) {}
};
