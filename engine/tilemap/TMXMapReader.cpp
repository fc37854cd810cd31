/*
 * Turns the XML text of a tiled map into plain structs, refusing the whole map at the first fault
 * that matters. Control runs from the file through the text to readMap, which checks the grid and
 * the element counts and then hands each tileset, layer and object group to its own reader. These
 * readers share one ReadContext: a failing step records its reason there and returns false, each
 * caller passes that false up, and readText logs the reason once. Tilesets are the exception,
 * since their faults only cost them their picture.
 */
#include "engine/tilemap/TMXMapReader.h"

#include <tinyxml2.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/tilemap/TMXValueText.h"

namespace engine {
namespace {

using tinyxml2::XMLElement;

// Tiled keeps the flip and rotation of a cell in the top bits of its id.
constexpr std::uint32_t kFlipBits = 0xF0000000u;

// One read: the file's name for log lines and the first fault met.
struct ReadContext {
  std::string fileName;
  std::string fault;

  // Always returns false, so that a reader can record the reason and leave in one statement. A
  // later reason does not replace the first.
  bool fail(std::string reason) {
    if (fault.empty())
      fault = std::move(reason);
    return false;
  }
};

std::string attributeText(const XMLElement* element, const char* name) {
  const char* text = element->Attribute(name);
  return text ? text : "";
}

int intAttribute(const XMLElement* element, const char* name, int fallback = 0) {
  // The fallback stands in only for an absent attribute; one that is present goes through the
  // parser and is clamped to the int range, whatever its text.
  const char* text = element->Attribute(name);
  return text ? clampToInt(parseLeadingInteger(text)) : fallback;
}

float floatAttribute(const XMLElement* element, const char* name) {
  const char* text = element->Attribute(name);
  return text ? clampToFloat(parseLeadingDouble(text)) : 0.0f;
}

std::size_t countChildren(const XMLElement* parent, const char* name) {
  std::size_t count = 0;
  for (const XMLElement* child = parent->FirstChildElement(name); child;
       child = child->NextSiblingElement(name)) {
    ++count;
  }
  return count;
}

// The folder part of a file name, ending in '/', or "" for a bare name.
std::string folderOf(const std::string& fileName) {
  // "maps/level.tmx" gives "maps/", so a picture named "tiles.png" in it becomes "maps/tiles.png".
  const std::size_t slash = fileName.rfind('/');
  return slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
}

// Adds the <properties> of an element to `properties` (later names win).
bool readProperties(const XMLElement* owner, ValueMap& properties, ReadContext& context) {
  const XMLElement* list = owner->FirstChildElement("properties");
  if (!list)
    return true;
  // Counted before the first insertion, so a list over the cap adds nothing to the map. Repeated
  // names count too, although they end up sharing one entry.
  if (countChildren(list, "property") > TMXMapReader::kMaxProperties)
    return context.fail(formatText("more than %zu properties", TMXMapReader::kMaxProperties));
  for (const XMLElement* property = list->FirstChildElement("property"); property;
       property = property->NextSiblingElement("property")) {
    const char* value = property->Attribute("value");
    const char* body = property->GetText();
    // The value may stand in the attribute or as the element's text; the attribute wins, even when
    // it is empty. With neither, the value is read from an empty text.
    const std::string text = value ? value : (body ? body : "");
    properties[attributeText(property, "name")] =
        valueOfMapText(text, attributeText(property, "type"));
  }
  return true;
}

bool readObject(const XMLElement* element, float mapHeight, ValueMap& object,
                ReadContext& context) {
  const float x = floatAttribute(element, "x");
  const float y = floatAttribute(element, "y");
  const float width = floatAttribute(element, "width");
  const float height = floatAttribute(element, "height");
  // Tiled measures y down from the map's top to the object's top edge (a tile object's bottom
  // edge); the map's objects are placed from the lower-left corner up.
  const bool tileObject = element->Attribute("gid") != nullptr;
  object["x"] = Value(x);
  // In a map 320 points high, an object at y 64 with height 32 gets 320 - 64 - 32 = 224. A tile
  // object with the same numbers gets 256, because its y already marks the bottom edge.
  object["y"] = Value(mapHeight - y - (tileObject ? 0.0f : height));
  object["width"] = Value(width);
  object["height"] = Value(height);
  if (const char* name = element->Attribute("name"))
    object["name"] = valueOfMapText(name);
  const char* type = element->Attribute("type");
  // Either attribute may carry the type; "class" is looked at only when "type" is absent.
  if (!type)
    type = element->Attribute("class");
  if (type)
    object["type"] = valueOfMapText(type);
  // Must come last: a custom property named "x" or "type" then overwrites the value stored above.
  return readProperties(element, object, context);
}

bool readObjectGroup(const XMLElement* element, float mapHeight, TMXObjectGroupInfo& group,
                     ReadContext& context) {
  group.name = attributeText(element, "name");
  // The cap is checked before any object is converted, so an oversized group costs only the
  // counting.
  if (countChildren(element, "object") > TMXMapReader::kMaxObjectsPerGroup) {
    return context.fail(formatText("object group %s holds more than %zu objects",
                                   group.name.c_str(), TMXMapReader::kMaxObjectsPerGroup));
  }
  if (!readProperties(element, group.properties, context))
    return false;
  for (const XMLElement* object = element->FirstChildElement("object"); object;
       object = object->NextSiblingElement("object")) {
    ValueMap properties;
    if (!readObject(object, mapHeight, properties, context))
      return false;
    group.objects.emplace_back(std::move(properties));
  }
  return true;
}

bool readCsvCells(const char* text, std::vector<std::uint32_t>& gids, std::size_t cells,
                  ReadContext& context) {
  // GetText gives null for an element without text; it is read as an empty list, which the
  // caller's count check then refuses.
  const char* cursor = text ? text : "";
  while (*cursor) {
    while (*cursor == ' ' || *cursor == '\n' || *cursor == '\r' || *cursor == '\t' ||
           *cursor == ',')
      ++cursor;
    if (!*cursor)
      break;
    // The cursor moves over digits only. Any other character, such as a minus sign, leaves an
    // empty span here, which has to be refused as no number: the cursor would otherwise stay on
    // that character forever.
    const char* start = cursor;
    while (*cursor >= '0' && *cursor <= '9') ++cursor;
    const auto gid = parseWholeInteger(std::string_view(start, cursor - start));
    if (!gid || *gid > 0xFFFFFFFFll || gids.size() >= cells)
      return context.fail("tile data is not a list of as many tile ids as cells");
    // The range check above makes the narrowing to 32 bits lossless. The mask then leaves the
    // plain id: 0x80000005, a flipped tile, becomes 5.
    gids.push_back(static_cast<std::uint32_t>(*gid) & ~kFlipBits);
  }
  return true;
}

bool readLayerData(const XMLElement* data, TMXLayerInfo& layer, ReadContext& context) {
  // The grid must have passed validGrid by now, as a negative side would turn into a huge count.
  // The cast comes first so that the product is not formed in int.
  const std::size_t cells = static_cast<std::size_t>(layer.width) * layer.height;
  const std::string encoding = attributeText(data, "encoding");
  if (encoding == "csv") {
    if (!readCsvCells(data->GetText(), layer.gids, cells, context))
      return false;
  } else if (encoding.empty()) {
    for (const XMLElement* tile = data->FirstChildElement("tile"); tile;
         tile = tile->NextSiblingElement("tile")) {
      if (layer.gids.size() >= cells)
        return context.fail("tile data holds more tiles than cells");
      // A <tile> without a gid reads as 0, an empty cell, so it still takes up its place in the
      // grid.
      layer.gids.push_back(static_cast<std::uint32_t>(tile->UnsignedAttribute("gid")) & ~kFlipBits);
    }
  } else {
    return context.fail("tile data encoding " + encoding + " is not read; save it as csv");
  }
  // Too many ids were refused while reading; this catches too few. TMXLayer computes its index
  // from the grid size alone and depends on this match.
  if (layer.gids.size() != cells)
    return context.fail(formatText("layer %s has %zu tiles for %zu cells", layer.name.c_str(),
                                   layer.gids.size(), cells));
  return true;
}

bool validGrid(int width, int height) {
  // The side limits do not imply the cell limit: 4096 x 256 is exactly 1048576 cells and passes,
  // while 4096 x 4096 is refused. The product is formed in long long, so it cannot overflow.
  return width > 0 && height > 0 && width <= TMXMapReader::kMaxGridSide &&
         height <= TMXMapReader::kMaxGridSide &&
         static_cast<long long>(width) * height <= TMXMapReader::kMaxGridCells;
}

bool readLayer(const XMLElement* element, TMXLayerInfo& layer, ReadContext& context) {
  layer.name = attributeText(element, "name");
  layer.width = intAttribute(element, "width");
  layer.height = intAttribute(element, "height");
  layer.visible = intAttribute(element, "visible", 1) != 0;
  const char* opacity = element->Attribute("opacity");
  if (opacity) {
    const double share = parseLeadingDouble(opacity);
    // Clamped before the cast, since converting a double outside the target's range is undefined.
    // The fraction is cut off: 0.5 gives 127.
    layer.opacity = static_cast<std::uint8_t>(share <= 0.0 ? 0 : share >= 1.0 ? 255 : share * 255);
  }
  // Comes before the tile data is read, because the cell count that bounds that data is computed
  // from these two sides.
  if (!validGrid(layer.width, layer.height))
    return context.fail("layer " + layer.name + " has a grid size out of range");
  if (!readProperties(element, layer.properties, context))
    return false;
  const XMLElement* data = element->FirstChildElement("data");
  if (!data)
    return context.fail("layer " + layer.name + " has no tile data");
  return readLayerData(data, layer, context);
}

void readTileset(const XMLElement* element, const std::string& folder, TMXTilesetInfo& tileset,
                 const ReadContext& context) {
  // Set before the early return below, so that even a tileset without a picture claims its range
  // of ids and they do not fall to the tileset before it.
  tileset.firstGid = intAttribute(element, "firstgid", 1);
  tileset.name = attributeText(element, "name");
  if (element->Attribute("source")) {
    LOG_WARNING("map %s: the tileset file %s is not read; its tiles draw as boxes",
                context.fileName.c_str(), attributeText(element, "source").c_str());
    return;
  }
  tileset.tileSize =
      Size(floatAttribute(element, "tilewidth"), floatAttribute(element, "tileheight"));
  tileset.spacing = intAttribute(element, "spacing");
  tileset.margin = intAttribute(element, "margin");
  if (const XMLElement* image = element->FirstChildElement("image")) {
    const std::string source = attributeText(image, "source");
    if (!source.empty())
      tileset.imageSource = FileUtils::isAbsolutePath(source) ? source : folder + source;
  }
  // The picture's columns of tiles lie a tile width plus the spacing apart: a step of 0 or
  // less finds no tile in it, so the tileset is kept without its picture.
  if (!tileset.imageSource.empty() && !(tileset.columnStep() > 0.0f)) {
    LOG_WARNING(
        "map %s: the tileset %s steps %g points from one tile to the next (tile width %g, "
        "spacing %d); its picture is not used and its tiles draw as boxes",
        context.fileName.c_str(), tileset.name.c_str(), tileset.columnStep(),
        tileset.tileSize.width, tileset.spacing);
    tileset.imageSource.clear();
  }
}

bool withinCount(const XMLElement* map, const char* name, std::size_t cap, ReadContext& context) {
  if (countChildren(map, name) <= cap)
    return true;
  return context.fail(formatText("more than %zu <%s> elements", cap, name));
}

bool readMap(const XMLElement* map, const std::string& fileName, TMXMapInfo& info,
             ReadContext& context) {
  info.width = intAttribute(map, "width");
  info.height = intAttribute(map, "height");
  info.tileSize = Size(floatAttribute(map, "tilewidth"), floatAttribute(map, "tileheight"));
  // The checks come before the loop over the children because object positions are computed from
  // the map's height, the product of both values tested here.
  if (!validGrid(info.width, info.height))
    return context.fail("the map's grid size is out of range");
  if (!(info.tileSize.width > 0.0f && info.tileSize.height > 0.0f))
    return context.fail("the map's tile size is not positive");
  if (intAttribute(map, "infinite") != 0)
    return context.fail("infinite maps are not read");
  // All counts are checked before any child is converted, so a map over a cap is refused early.
  // Only direct children of <map> are counted, the same ones the loop below visits.
  if (!withinCount(map, "tileset", TMXMapReader::kMaxTilesets, context) ||
      !withinCount(map, "layer", TMXMapReader::kMaxLayers, context) ||
      !withinCount(map, "objectgroup", TMXMapReader::kMaxObjectGroups, context) ||
      !readProperties(map, info.properties, context))
    return false;
  const std::string folder = folderOf(fileName);
  const float mapHeight = info.sizeInPoints().height;
  for (const XMLElement* child = map->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    // Elements with other names are passed over without a fault. Each entry is added first and
    // filled in place, so a failure leaves a partial `info`, which readText discards.
    const char* kind = child->Name();
    if (std::strcmp(kind, "tileset") == 0) {
      info.tilesets.emplace_back();
      readTileset(child, folder, info.tilesets.back(), context);
    } else if (std::strcmp(kind, "layer") == 0) {
      info.layers.emplace_back();
      if (!readLayer(child, info.layers.back(), context))
        return false;
    } else if (std::strcmp(kind, "objectgroup") == 0) {
      info.objectGroups.emplace_back();
      if (!readObjectGroup(child, mapHeight, info.objectGroups.back(), context))
        return false;
    }
  }
  return true;
}

}  // namespace

bool TMXMapReader::readFile(const std::string& fileName, TMXMapInfo* info) {
  FileUtils* files = FileUtils::getInstance();
  const std::string fullPath = files->fullPathForFilename(fileName);
  if (fullPath.empty()) {
    LOG_ERROR("map %s not found", fileName.c_str());
    return false;
  }
  // Checked before reading, so that a huge file is never held in memory.
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(fullPath, error);
  // If the size cannot be determined, the read goes ahead and readText applies the same limit to
  // the text it gets.
  if (!error && bytes > kMaxFileBytes) {
    LOG_ERROR("map %s is larger than %zu bytes", fileName.c_str(), kMaxFileBytes);
    return false;
  }
  // The name as asked for is passed on, not the full path, so tileset pictures are named relative
  // to it and can be found through the search paths as well.
  return readText(files->getStringFromFile(fullPath), fileName, info);
}

bool TMXMapReader::readText(const std::string& text, const std::string& fileName,
                            TMXMapInfo* info) {
  if (text.size() > kMaxFileBytes) {
    LOG_ERROR("map %s is larger than %zu bytes", fileName.c_str(), kMaxFileBytes);
    return false;
  }
  // Owns every element the readers look at, so it has to outlive the readMap call; the results
  // hold copies of the texts.
  tinyxml2::XMLDocument document;
  if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    LOG_ERROR("map %s is not XML: %s", fileName.c_str(), document.ErrorStr());
    return false;
  }
  const XMLElement* map = document.RootElement();
  if (!map || std::strcmp(map->Name(), "map") != 0) {
    LOG_ERROR("map %s has no <map> element at its top", fileName.c_str());
    return false;
  }
  ReadContext context{fileName, ""};
  // Filled apart from the caller's struct and moved over only on success, so after a failure
  // `*info` still holds what it held before.
  TMXMapInfo read;
  if (!readMap(map, fileName, read, context)) {
    LOG_ERROR("map %s is not read: %s", fileName.c_str(), context.fault.c_str());
    return false;
  }
  *info = std::move(read);
  return true;
}

}  // namespace engine
