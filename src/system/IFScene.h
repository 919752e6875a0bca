#pragma once

/// A scene derives from runtime::Clip and from this, and is default-constructible. It runs its own per-frame
/// `play_loop`. It can get _remove() and _delete() without ever having had _start().
class IFScene {
 public:
  virtual ~IFScene() = default;
  /// The cover begins to lift: start the loop and the music.
  virtual void _start() = 0;
  /// A switch begins, with the scene still visible: stop the loop, taps, ads and clips. It may be called from inside
  /// the scene's own loop.
  virtual void _remove() = 0;
  /// The cover is fully on: release popups, buttons and children.
  virtual void _delete() = 0;
  /// The application pauses: stop the loop.
  virtual void _chudan() = 0;
  /// The application resumes: start the loop again.
  virtual void _active() = 0;
};
