#include "GameUI/Sprite/Element/DropElementCreator.h"

#include <string_view>

#include "GameUI/Sprite/Element/ElementBloodSprite.h"
#include "GameUI/Sprite/Element/ElementBodySprite.h"
#include "GameUI/Sprite/Prop/Prop.h"
#include "Model/Base/ClassFactory.h"

namespace {

using PerRowCreator = DropElementSprite* (*)(const std::string& className);

struct PerRowKind {
  std::string_view prefix;
  PerRowCreator create;
};

[[nodiscard]] DropElementSprite* makeBlood(const std::string& className) {
  return ElementBloodSprite::create(className);
}

[[nodiscard]] DropElementSprite* makeBody(const std::string& className) {
  return ElementBodySprite::create(className);
}

[[nodiscard]] DropElementSprite* makeProp(const std::string& className) {
  return Prop::create(className);
}

// The prefixes of the per-row class names, each with the creator of its kind.
constexpr PerRowKind kPerRowKinds[] = {
    {ElementBloodSprite::CLAZZ, &makeBlood},
    {ElementBodySprite::CLAZZ, &makeBody},
    {Prop::kClassPrefix, &makeProp},
};

// The per-row kind the class name begins with, or null.
[[nodiscard]] const PerRowKind* perRowKindOf(const std::string& className) {
  const std::string_view name = className;
  for (const PerRowKind& kind : kPerRowKinds) {
    if (name.substr(0, kind.prefix.size()) == kind.prefix)
      return &kind;
  }
  return nullptr;
}

[[nodiscard]] DropElementSprite* makeByName(const std::string& className) {
  ClassFactory* registry = ClassFactory::getInstance();
  if (registry->isRegistered(className))
    return registry->getClassByName<DropElementSprite>(className);
  const PerRowKind* kind = perRowKindOf(className);
  return kind ? kind->create(className) : nullptr;
}

}  // namespace

[[nodiscard]] DropElementSprite* createDropElement(const std::string& className) {
  DropElementSprite* element = makeByName(className);
  if (element)
    element->endLife();  // no life while idle in the pool: the pool hands it a new one
  return element;
}

[[nodiscard]] bool isDropElementName(const std::string& className) {
  return ClassFactory::getInstance()->isRegistered(className) || perRowKindOf(className);
}
