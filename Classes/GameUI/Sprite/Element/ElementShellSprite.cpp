#include "GameUI/Sprite/Element/ElementShellSprite.h"

#include "Util/UtilMath.h"
#include "engine/base/Log.h"

const std::string ElementShellSprite::CLAZZ = "ElementShellSprite";

// The registry's creator: the casing with the one reference its maker owns (the registry
// autoreleases it), or null (logged) when the package has no casing armature.
void* ElementShellSprite::createInstance(const std::string& /*className*/) {
  auto* shell = new ElementShellSprite();
  if (!shell->init(kArmatureName)) {
    LOG_WARNING("no casing armature %s; no casing made", kArmatureName);
    delete shell;
    return nullptr;
  }
  return static_cast<void*>(static_cast<engine::Ref*>(shell));
}

DynamicClass* ElementShellSprite::m_classNamedc =
    new DynamicClass(ElementShellSprite::CLAZZ, &ElementShellSprite::createInstance);

const DropElementVO& ElementShellSprite::thrownFrom(float x, float y, int kind) {
  static auto* description =  // lives as long as the process
      new DropElementVO(CLAZZ, 0.0f, 0.0f, 0, 0, 0, 0, 0, 0.0f, "");
  description->x = x;
  description->y = y;
  description->kind = kind;
  return *description;
}

void ElementShellSprite::resetState(const DropElementVO& description) {
  ElementMoveSprite::resetState(description);
  const float speed = UtilMath::getRandNumber(80, 40) / 10.0f;
  const float vy = UtilMath::getRandNumber(60, 30) / 10.0f;
  setThrow(speed, description.kind == kThrownLeft ? kLeftDirection : kRightDirection, 0.0f, vy);
}
