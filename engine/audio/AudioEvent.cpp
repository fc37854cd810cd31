/*
 * Maps event kinds and refusal reasons to fixed text through switches over string literals, so the
 * returned pointers stay valid for the whole run and nobody frees them.
 */
#include "engine/audio/AudioEvent.h"

namespace engine {

const char* audioEventKindName(AudioEventKind kind) {
  switch (kind) {
    case AudioEventKind::Started:
      return "start";
    case AudioEventKind::Stopped:
      return "stop";
    case AudioEventKind::Finished:
      return "end";
    case AudioEventKind::Paused:
      return "pause";
    case AudioEventKind::Resumed:
      return "resume";
    case AudioEventKind::VolumeChanged:
      return "volume";
    case AudioEventKind::Refused:
      return "refused";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "";
}

const char* audioRefusalName(AudioRefusal refusal) {
  switch (refusal) {
    case AudioRefusal::None:
      return "";
    case AudioRefusal::NoFile:
      return "no file";
    case AudioRefusal::TooManyInstances:
      return "too many instances";
    case AudioRefusal::TooSoon:
      return "too soon";
  }
  return "";
}

}  // namespace engine
