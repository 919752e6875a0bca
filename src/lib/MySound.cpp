/*
 * Plays one sound on a mixer channel that exists only while it sounds. Starting and resuming both
 * go through open(), which settles the gain before the channel is made. Fades are counters that
 * sound_loop advances and fadeGain turns into a gain, so they move only while sound_loop is being
 * called. Stopping, pausing and the end of a fade-out all meet in _stop(), which also runs the
 * pending callback.
 */
#include "lib/MySound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/audio/Mixer.h"

namespace {

constexpr int SLOT_MS = 100;
constexpr double VOL_SIGNIFICANT_DIGIT = 1000;

}  // namespace

MySound::MySound(runtime::Mixer& output, std::string soundClass, double startMs, int passes, double volume)
    : mixer(output),
      SoundClass(std::move(soundClass)),
      _defVol(volume),
      _currentVol(volume),
      startTime(startMs),
      loops(std::max(passes, 1)) {}

void MySound::_play(int msec) {
  currentPos = 0;
  // The fade must be set up before open(), which then starts the channel at gain 0 instead of at
  // full volume.
  if (msec >= SLOT_MS && !volumeOffFlg) beginFade(FADE_IN, msec, _currentVol);
  open(startTime);
}

void MySound::open(double fromMs) {
  _channel.reset();
  chooseGain();
  // Resuming may begin in mid-sound, but later passes go back to startTime. With 3 loops and 1
  // completed, 2 passes are asked for.
  _channel = mixer.play(SoundClass, {.fromMs = fromMs,
                                     .loopStartMs = startTime,
                                     .passes = std::max(loops - loop_cnt, 1),
                                     .gain = soundTran(),
                                     .onPassEnd = [this] { onPlaybackComplete(); }});
  _lastPlayTime = runtime::Runtime::current().now();
}

void MySound::chooseGain() {
  if (volumeOffFlg) return changeSoundTranVol(0);
  changeSoundTranVol(isFade() ? fadeGain() : _currentVol);
}

void MySound::onPlaybackComplete() {
  if (++loop_cnt >= loops) return _channel.reset();
  // The channel has gone on to the next pass by itself, which is what keeps a loop free of gaps.
  currentPos = 0;
  chooseGain();
  _lastPlayTime = runtime::Runtime::current().now();
}

void MySound::_stop() {
  chudanFlg = false;
  loop_cnt = 0;
  fadeFlg = FADE_NONE;
  // The position has to be read before the channel is released, as _rePlay() starts from it.
  if (_channel) chudan_position = static_cast<int>(_channel->position());
  _channel.reset();
  // The callback is taken out before it runs, so a callback that stops this sound again does not
  // run twice.
  if (const auto completion = std::exchange(fadeCompletionCallback, nullptr)) completion();
}

void MySound::_stop_fade(int msec, std::function<void()> callback) {
  fadeCompletionCallback = std::move(callback);
  if (!_channel || volumeOffFlg || msec < SLOT_MS) return _stop();
  // Fades from the gain in force now, so cutting into a fade-in causes no jump in loudness.
  beginFade(FADE_OUT, msec, _channel->gain());
}

void MySound::_chudan() {
  if (!isPlay()) return;
  const Fade fade = fadeFlg;
  // _stop() clears both flags, so they are set again after it. The fade's counters are untouched,
  // and a resumed sound takes its fade up where it was.
  _stop();
  chudanFlg = true;
  fadeFlg = fade;
}

void MySound::_rePlay() {
  if (std::exchange(chudanFlg, false)) open(chudan_position);
}

void MySound::beginFade(Fade direction, int msec, double gain) {
  fadeFlg = direction;
  fadeVol = gain;
  // Whole slots only: 250 ms gives 2 steps. Both callers demand at least SLOT_MS, which keeps the
  // divisor in fadeGain() above zero.
  fadeLen = msec / SLOT_MS;
  fadeCnt = 0;
}

// With fadeVol 0.8 and 4 steps, step 1 gives 0.2 on the way in and 0.6 on the way out.
double MySound::fadeGain() const { return fadeVol * (fadeFlg == FADE_IN ? fadeCnt : fadeLen - fadeCnt) / fadeLen; }

void MySound::sound_loop() {
  if (!isPlay() || !isFade() || volumeOffFlg) return;
  const int slot = static_cast<int>(std::ceil(_channel->position() / SLOT_MS));
  // Several frames within one slot make one step, so the frame rate does not speed up the fade.
  // Position 250 lies in slot 3.
  if (std::exchange(currentPos, slot) == slot) return;

  if (++fadeCnt < fadeLen) return changeSoundTranVol(fadeGain());
  if (fadeFlg == FADE_OUT) return _stop();
  fadeFlg = FADE_NONE;
  changeSoundTranVol(fadeVol);
}

void MySound::mute(bool mute) {
  _isMuted = mute;
  changeSoundTranVol(_soundTran);
}

void MySound::volumeEnable() {
  volumeOffFlg = false;
  if (isPlay()) changeSoundTranVol(_currentVol);
}

void MySound::volumeDisable() {
  volumeOffFlg = true;
  // sound_loop skips sounds whose volume is off, so a fade-out left pending would not end or run
  // its callback.
  if (fadeFlg == FADE_OUT) return _stop();
  changeSoundTranVol(0);
}

void MySound::changeMasterVol(double vol) {
  // Cuts the product to three decimals: 0.5 * 0.333 = 0.1665 becomes 0.166.
  _currentVol = std::trunc(_defVol * vol * VOL_SIGNIFICANT_DIGIT) / VOL_SIGNIFICANT_DIGIT;
  if (isFade()) fadeVol = _currentVol;
  if (!_isMuted) chooseGain();
}

void MySound::changeSoundTranVol(double vol) {
  _soundTran = vol;
  if (_channel) _channel->setGain(soundTran());
}
