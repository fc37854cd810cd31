// The creator of the drop pool: makes a drop element by class name, autoreleased and with no
// life yet (the pool starts one when it hands the element out), or answers null for a name it
// cannot make.
//
// A name registered in the class registry (`ElementShellSprite`, the prop kinds) is made by its
// registered creator. The per-row names of the debris ("ElementBodySprite_" + a debris name,
// "ElementBloodSprite_" + a blood name) and of the props ("Prop_" + a `GoodsDropInfo` id) are
// made here from their prefix by the kind's `create`, with the name or id the rest of the class
// name names, so that the pool can make them before
// the battle's start-up registration enters them in the registry.
//
// GL thread only.
#pragma once

#include <string>

class DropElementSprite;

[[nodiscard]] DropElementSprite* createDropElement(const std::string& className);
// Whether the name is one `createDropElement` tries to make: registered, or a per-row name of a
// kind it knows. Making it may still fail (a debris without an armature).
[[nodiscard]] bool isDropElementName(const std::string& className);
