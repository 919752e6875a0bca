#pragma once

#include <string_view>

namespace runtime {

enum class Ease { Smooth, Linear, In, Out, Back, Bounce, Elastic };

/// How far a change has come after the share `t` (0 to 1) of its time.
double eased(Ease ease, double t);

/// The frames over which a key acts: it leaves the old value at `from` and has the new one at `to`.
struct Span {
  int from = 1, to = 1;
  Ease ease = Ease::Smooth;

  bool contains(int frame) const { return frame >= from && frame <= to; }
  /// 0 up to `from`, 1 from `to` on.
  double share(int frame) const { return frame >= to ? 1 : frame <= from ? 0 : 1.0 * (frame - from) / (to - from); }
  double progress(int frame) const { return eased(ease, share(frame)); }
};

}  // namespace runtime
