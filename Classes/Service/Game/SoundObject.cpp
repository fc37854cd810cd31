/*
 * Runs the life of a sound mark: the factory calls `onEnter` itself, which starts the timer whose
 * end reaches the callback.
 */
#include "Service/Game/SoundObject.h"

#include <new>

SoundObject* SoundObject::createSoundObject(const std::string& name) {
  auto* object = new (std::nothrow) SoundObject();
  if (!object)
    return nullptr;
  object->autorelease();
  object->setName(name);
  object->onEnter();
  return object;
}

void SoundObject::onEnter() {
  engine::Node::onEnter();
  scheduleOnce(SCHEDULE_SELECTOR(SoundObject::destoryObject), kLifeSeconds);
}

void SoundObject::onExit() {
  unschedule(SCHEDULE_SELECTOR(SoundObject::destoryObject));
  engine::Node::onExit();
}

void SoundObject::destoryObject(float) {
  // The pair defers one release, so `callback_` is not destroyed while it runs.
  retain();
  autorelease();
  if (callback_)
    callback_(this);
}
