// One row of a loader's table of keys: a key of a screen-file entry (see FORMAT.md) and the
// function that applies its value to the loader's node of type T. `applyPropertySetters`
// walks a table in its order and runs the setter of every key the entry has, so keys the
// entry lacks leave the node as its class made it.
//
// The common shapes have ready setters: `setBool<T, &T::setX, fallback>` and the like read
// the key as one value and hand it to the node's setter. A value of the wrong type is logged
// by NodeProperties; the bool, int and float setters then pass the fallback, the others
// leave the node as it is. A key with its own rule gets a function of its own.
//
//   constexpr PropertySetter<ScrollView> kSetters[] = {
//       {"containerSize", &setSize<ScrollView, &ScrollView::setContainerSize>},
//       {"bounces", &setBool<ScrollView, &ScrollView::setBounceable, true>}};
//   applyPropertySetters(*view, properties, kSetters, context);
//
// Plain values and functions. GL thread only.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Types.h"
#include "engine/screenfile/CCBReader.h"
#include "engine/screenfile/NodeProperties.h"

namespace engine {

class NodeLoader;

// What a setter may need besides the node and the entry.
struct PropertyContext {
  NodeLoader* loader;  // the loader applying the keys
  CCBReader* reader;   // the reader of the file; null while the keys every node has apply
  Size parentSize;     // what percent sizes and positions refer to; zero for a kind's own keys
};

template <typename T>
struct PropertySetter {
  using Apply = void (*)(T& node, const NodeProperties& properties, const char* key,
                         const PropertyContext& context);

  const char* key;
  Apply apply;
};

template <typename T, std::size_t N>
void applyPropertySetters(T& node, const NodeProperties& properties,
                          const PropertySetter<T> (&setters)[N], const PropertyContext& context) {
  for (const PropertySetter<T>& setter : setters) {
    if (properties.has(setter.key))
      setter.apply(node, properties, setter.key, context);
  }
}

template <typename T, auto Set, bool kFallback>
void setBool(T& node, const NodeProperties& properties, const char* key, const PropertyContext&) {
  (node.*Set)(properties.getBool(key, kFallback));
}

template <typename T, auto Set, int kFallback>
void setInt(T& node, const NodeProperties& properties, const char* key, const PropertyContext&) {
  (node.*Set)(properties.getInt(key, kFallback));
}

// Float fallbacks are whole numbers (a template argument cannot be a float).
template <typename T, auto Set, int kFallback>
void setFloat(T& node, const NodeProperties& properties, const char* key, const PropertyContext&) {
  (node.*Set)(properties.getFloat(key, static_cast<float>(kFallback)));
}

template <typename T, auto Set>
void setText(T& node, const NodeProperties& properties, const char* key, const PropertyContext&) {
  (node.*Set)(properties.getString(key));
}

// The text after the reader's localisation notice.
template <typename T, auto Set>
void setLocalizedText(T& node, const NodeProperties& properties, const char* key,
                      const PropertyContext& context) {
  (node.*Set)(context.reader->localizeText(properties.getString(key)));
}

template <typename T, auto Set>
void setVec2(T& node, const NodeProperties& properties, const char* key, const PropertyContext&) {
  Vec2 value;
  if (properties.getVec2(key, &value))
    (node.*Set)(value);
}

template <typename T, auto Set>
void setSize(T& node, const NodeProperties& properties, const char* key, const PropertyContext&) {
  Size value;
  if (properties.getSize(key, &value))
    (node.*Set)(value);
}

template <typename T, auto Set>
void setColor3B(T& node, const NodeProperties& properties, const char* key,
                const PropertyContext&) {
  Color3B value;
  if (properties.getColor3B(key, &value))
    (node.*Set)(value);
}

}  // namespace engine
