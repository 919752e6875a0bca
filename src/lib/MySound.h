#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/audio/Channel.h"

namespace runtime {
class Mixer;
}

/// One registered effect or track: its passes, its gain, its fades and its pause. Fades take one step for each
/// 100 ms slot of the playing position that sound_loop sees.
class MySound {
 public:
  MySound(runtime::Mixer& output, std::string soundClass, double startMs, int passes, double volume);

  /// Starts afresh, fading in over `msec`. Passes completed since the last stop still count.
  void _play(int msec = 0);
  void _stop();
  /// The callback runs when the sound next stops or pauses. That is at once if it is not playing, if its volume is
  /// off, or if the fade is shorter than a slot.
  void _stop_fade(int msec, std::function<void()> callback);
  /// Pause and resume. The passes are counted anew afterwards.
  void _chudan();
  void _rePlay();
  /// Steps the fade of a playing sound.
  void sound_loop();

  /// Fades go on underneath a mute.
  void mute(bool mute);
  void volumeEnable();
  /// A fade-in stands still while the volume is off; a fade-out ends at once.
  void volumeDisable();
  /// Scales the catalogue volume.
  void changeMasterVol(double vol);

  /// Null unless playing.
  const runtime::Channel* channel() const { return _channel.get(); }
  /// The effective gain.
  double soundTran() const { return _isMuted ? 0 : _soundTran; }
  long long lastPlayTime() const { return _lastPlayTime; }
  bool isPlay() const { return _channel != nullptr; }
  bool isChudan() const { return chudanFlg; }
  bool isFade() const { return fadeFlg != FADE_NONE; }

 private:
  enum Fade { FADE_NONE, FADE_OUT, FADE_IN };

  void open(double fromMs);
  void chooseGain();
  void onPlaybackComplete();
  void beginFade(Fade direction, int msec, double gain);
  double fadeGain() const;
  void changeSoundTranVol(double vol);

  runtime::Mixer& mixer;
  std::string SoundClass;
  std::unique_ptr<runtime::Channel> _channel;
  double _soundTran = 0;
  double _defVol;
  double _currentVol;
  bool _isMuted = false;
  bool volumeOffFlg = false;
  /// The last slot seen.
  int currentPos = 0;
  double startTime;
  long long _lastPlayTime = 0;
  bool chudanFlg = false;
  int chudan_position = 0;
  int loops;
  int loop_cnt = 0;
  Fade fadeFlg = FADE_NONE;
  /// The loud end of the fade.
  double fadeVol = 0;
  int fadeLen = 0;
  int fadeCnt = 0;
  std::function<void()> fadeCompletionCallback;
};
