// The desktop host's pictures: after every N-th frame step (frames N, 2N ...; not frame 0,
// whose scene has not put up its content yet), and at the input script's marks, it draws the
// running scene (engine/render) over the design window, one pixel a design unit, and writes it
// as "frame-NNNNNN.png" (a mark: "mark-NNNNNN.png", taken before the frame's step) into the
// snapshot folder, so that a person can look at what the game shows. Off when no folder is
// given. Main thread (the game's GL thread) only.
#pragma once

#include <string>

class FrameLog;

class SceneSnapshots {
 public:
  // Every frame's picture is taken when `every` is 1; a folder of "" turns the pictures off.
  SceneSnapshots(std::string folder, long every);

  // Makes the folder; false (with a message on standard error) when it cannot be made.
  [[nodiscard]] bool prepare() const;
  // Writes the picture of the running scene when the frame is due; logs each file written
  // and each failure.
  void afterFrame(long frame, const FrameLog& log) const;
  // Writes the picture of a mark of the input script now; refused (logged) without a folder.
  void writeMark(long frame, const FrameLog& log) const;

 private:
  void write(const std::string& path, const FrameLog& log) const;

  std::string folder_;
  long every_;
};
