/*
 * Builds a node tree and its animation manager from a JSON screen file. A file is parsed, its
 * numbers are held to bounds, and its nodes are read depth first; finishDocument then reads the
 * timelines, attaches the key frames noted on the way and announces the root. An embedded file
 * takes the same path as a document of its own, with fileStack_ and documents_ growing and
 * shrinking together. Entries that cannot be used are logged and left out while their siblings are
 * still read. Members, callbacks and control handlers are offered to the target object first, then
 * to the reader's own helpers.
 */
#include "engine/screenfile/CCBReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <memory>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/MakeAutoreleased.h"
#include "engine/base/Value.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/screenfile/CCBAnimationManager.h"
#include "engine/screenfile/CCBMemberVariableAssigner.h"
#include "engine/screenfile/CCBSelectorResolver.h"
#include "engine/screenfile/NamedValue.h"
#include "engine/screenfile/NodeLoader.h"
#include "engine/screenfile/NodeLoaderLibrary.h"
#include "engine/screenfile/NodeLoaderListener.h"
#include "engine/screenfile/NodeProperties.h"

namespace engine {

// The state of one file while it is read.
struct CCBReader::Document {
  RefPtr<CCBAnimationManager> manager;
  // Null until the first node is made; readNode and readEmbedded take that to mean the node in
  // hand is the root.
  Node* root = nullptr;
  // Kept for finishDocument, which announces the root only after the timelines are read. It is the
  // common loader when the root is itself an embedded file.
  NodeLoader* rootLoader = nullptr;
  // Nodes with key frames and their "keyframes" object.
  std::vector<std::pair<Node*, const rapidjson::Value*>> animated;
};

namespace {

constexpr const char* kExtension = ".ccbi";

std::string withExtension(const std::string& name) {
  // The length test keeps the subtraction from wrapping on short names. "menu" becomes
  // "menu.ccbi", while "menu.ccbi" stays as it is.
  bool hasIt = name.size() >= 5 && name.compare(name.size() - 5, 5, kExtension) == 0;
  return hasIt ? name : name + kExtension;
}

const std::map<std::string, AnimatedProperty>& propertyNames() {
  static const std::map<std::string, AnimatedProperty> names = {
      {"position", AnimatedProperty::POSITION}, {"scale", AnimatedProperty::SCALE},
      {"rotation", AnimatedProperty::ROTATION}, {"opacity", AnimatedProperty::OPACITY},
      {"color", AnimatedProperty::COLOR},       {"visible", AnimatedProperty::VISIBLE},
      {"image", AnimatedProperty::IMAGE},       {"frame", AnimatedProperty::FRAME}};
  return names;
}

// "linear" has no entry here, because keyframeOf passes LINEAR as the fallback.
constexpr NamedValue<TimelineEasing> kEasings[] = {{"instant", TimelineEasing::INSTANT},
                                                   {"in", TimelineEasing::CUBIC_IN},
                                                   {"out", TimelineEasing::CUBIC_OUT},
                                                   {"inOut", TimelineEasing::CUBIC_IN_OUT}};

// A custom property's JSON value as a Value; false for lists and objects.
bool customValueOf(const rapidjson::Value& json, Value* out) {
  // IsInt is asked before IsNumber, which is true for whole numbers too: 3 becomes an int and 3.5
  // a double. A whole number too large for an int also becomes a double.
  if (json.IsBool()) {
    *out = Value(json.GetBool());
  } else if (json.IsInt()) {
    *out = Value(json.GetInt());
  } else if (json.IsNumber()) {
    *out = Value(json.GetDouble());
  } else if (json.IsString()) {
    *out = Value(std::string(json.GetString(), json.GetStringLength()));
  } else {
    return false;
  }
  return true;
}

// The keys whose numbers place, size or turn a node, in node entries and in key frames.
bool isGeometryKey(const char* key) {
  static const char* const kKeys[] = {"position", "size",          "anchor",     "scale",
                                      "rotation", "preferredSize", "dimensions", "capInsets",
                                      "itemSize", "containerSize", "fontSize",   "outline",
                                      "midpoint", "barChangeRate"};
  return std::any_of(std::begin(kKeys), std::end(kKeys),
                     [key](const char* name) { return std::strcmp(key, name) == 0; });
}

// How many numbers were held, and the key of the first.
struct HeldNumbers {
  int count = 0;
  std::string firstKey;
};

// Holds every number under `json` to [-limit, limit]; under a geometry key the limit becomes
// CCBReader::kMaxGeometry. A held whole number stays a whole number. `key` names the key the
// numbers belong to, for the warning.
void holdNumbers(rapidjson::Value& json, double limit, const char* key, HeldNumbers& held) {
  if (json.IsObject()) {
    for (auto member = json.MemberBegin(); member != json.MemberEnd(); ++member) {
      const char* name = member->name.GetString();
      if (isGeometryKey(name)) {
        // Nothing below resets this limit, so it holds for the whole subtree: the "time" of a key
        // frame under "position" is held to the geometry bound as well.
        holdNumbers(member->value, CCBReader::kMaxGeometry, name, held);
      } else {
        // Within a geometry key (a key frame's "value") the message keeps naming that key.
        const bool inGeometry = limit == CCBReader::kMaxGeometry;
        holdNumbers(member->value, limit, inGeometry ? key : name, held);
      }
    }
  } else if (json.IsArray()) {
    for (rapidjson::Value& item : json.GetArray()) holdNumbers(item, limit, key, held);
  } else if (json.IsNumber() && std::fabs(json.GetDouble()) > limit) {
    // The sign is kept: with a limit of 100, -250 becomes -100.
    const double bound = std::copysign(limit, json.GetDouble());
    // Keeping the number's kind matters to later readers such as customValueOf, which tells whole
    // numbers from fractions by it.
    if (json.IsInt() || json.IsInt64() || json.IsUint() || json.IsUint64()) {
      json.SetInt64(static_cast<int64_t>(bound));
    } else {
      json.SetDouble(bound);
    }
    if (held.count++ == 0)
      held.firstKey = key;
  }
}

}  // namespace

CCBReader* CCBReader::create(NodeLoaderLibrary* library, CCBMemberVariableAssigner* assigner,
                             CCBSelectorResolver* resolver, NodeLoaderListener* listener) {
  return makeAutoreleased<CCBReader>(library, assigner, resolver, listener);
}

// Without a library the default one is used. The assigner, resolver and listener may be null and
// are tested before use. The common loader serves the entries that embed a file, whose root was
// already made by a loader of that file.
CCBReader::CCBReader(NodeLoaderLibrary* library, CCBMemberVariableAssigner* assigner,
                     CCBSelectorResolver* resolver, NodeLoaderListener* listener)
    : library_(library ? library : NodeLoaderLibrary::createDefault()),
      assigner_(assigner),
      resolver_(resolver),
      listener_(listener),
      commonLoader_(NodeLoader::create()) {}

CCBReader::~CCBReader() = default;

Node* CCBReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner) {
  return readNodeGraphFromFile(fileName, owner, Director::getInstance()->getWinSize());
}

Node* CCBReader::readNodeGraphFromFile(const std::string& fileName, Ref* owner,
                                       const Size& parentSize) {
  // What an earlier read left is dropped first, so a reader can be used again and holds no manager
  // when this read fails.
  animationManager_.reset();
  owner_ = owner;
  fileStack_.clear();
  documents_.clear();
  Node* root = readDocumentFile(withExtension(fileName), parentSize);
  if (root)
    animationManager_ = dynamic_cast<CCBAnimationManager*>(root->getUserObject());
  return root;
}

bool CCBReader::parseScreenFile(const std::string& path, rapidjson::Document* json) const {
  // The stack holds the files still being read, without this one. If the limit were 3, the
  // outermost file would be checked at size 0, a file embedded three deep would pass at size 3,
  // and the next level would be refused at 4.
  if (static_cast<int>(fileStack_.size()) > kMaxEmbedDepth) {
    LOG_NOTE("screen file %s is embedded more than %d deep; left out", path.c_str(),
             kMaxEmbedDepth);
    return false;
  }
  // Only files still open are on the stack, so a screen may embed the same file twice side by
  // side. What is refused is a circle, such as A embedding B embedding A.
  if (std::find(fileStack_.begin(), fileStack_.end(), path) != fileStack_.end()) {
    LOG_NOTE("screen file %s embeds itself; left out", path.c_str());
    return false;
  }
  FileUtils* files = FileUtils::getInstance();
  std::string fullPath = files->fullPathForFilename(path);
  if (fullPath.empty()) {
    LOG_NOTE("screen file %s not found", path.c_str());
    return false;
  }
  std::string text = files->getStringFromFile(fullPath);
  if (text.size() > kMaxFileBytes) {
    LOG_NOTE("screen file %s is larger than %zu bytes", path.c_str(), kMaxFileBytes);
    return false;
  }
  // The iterative parser keeps its nesting state on the heap and not on the call stack.
  json->Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  if (json->HasParseError()) {
    LOG_NOTE("screen file %s does not parse (error %d at byte %zu)", path.c_str(),
             static_cast<int>(json->GetParseError()), json->GetErrorOffset());
    return false;
  }
  // IsObject has to come first, since members may only be looked up on an object.
  bool hasRoot = json->IsObject() && json->HasMember("root") && (*json)["root"].IsObject();
  if (!hasRoot) {
    LOG_NOTE("screen file %s has no root node", path.c_str());
    return false;
  }
  // Done once before anything reads the tree, so loaders, timelines and custom properties all see
  // the held numbers.
  holdNumbersInRange(path, *json);
  return true;
}

void CCBReader::holdNumbersInRange(const std::string& path, rapidjson::Document& json) {
  HeldNumbers held;
  holdNumbers(json, kMaxNumber, "", held);
  if (held.count > 0) {
    LOG_WARNING(
        "screen file %s: %d number(s) out of range were held to the nearest bound "
        "(the first at key \"%s\")",
        path.c_str(), held.count, held.firstKey.c_str());
  }
}

Node* CCBReader::readDocumentFile(const std::string& path, const Size& parentSize) {
  // document.animated points into this JSON, so it has to live until finishDocument has read the
  // key frames.
  rapidjson::Document json;
  if (!parseScreenFile(path, &json))
    return nullptr;
  Document document;
  document.manager = CCBAnimationManager::create();
  fileStack_.push_back(path);
  documents_.push_back(&document);
  Node* root = readNode(json["root"], nullptr, parentSize, document, 0);
  if (root)
    finishDocument(json, document);
  // Popped also when no root was made: documents_ points at a local of this call, and a file left
  // on fileStack_ would later be taken for one that embeds itself.
  documents_.pop_back();
  fileStack_.pop_back();
  return root;
}

// The custom class is tried first, then the kind, so a node whose class has no loader still
// appears as its plain kind. Null makes the caller drop the entry with its children.
NodeLoader* CCBReader::loaderFor(const NodeProperties& properties) const {
  std::string kind = properties.getString("kind");
  std::string className = properties.getString("class");
  NodeLoader* loader = className.empty() ? nullptr : library_->getNodeLoader(className);
  if (!className.empty() && !loader) {
    LOG_NOTE("custom class %s has no loader; loaded as %s", className.c_str(), kind.c_str());
  }
  if (!loader)
    loader = library_->getNodeLoader(kind);
  if (!loader)
    LOG_NOTE("unknown node kind \"%s\"; left out with its children", kind.c_str());
  return loader;
}

// Makes the node, then reads its children, binds its member and custom properties, and announces
// it last, so a listener finds all of these in place. The node has no parent from here yet: the
// caller adds it after this returns. Depth is counted within one file and starts at 0 again in an
// embedded one.
Node* CCBReader::readNode(const rapidjson::Value& entry, Node* parent, const Size& parentSize,
                          Document& document, int depth) {
  if (depth >= kMaxNodeDepth) {
    LOG_NOTE("screen file nodes nest deeper than %d; the rest is left out", kMaxNodeDepth);
    return nullptr;
  }
  if (!entry.IsObject()) {
    LOG_NOTE("a screen file node is not an object; left out");
    return nullptr;
  }
  NodeProperties properties(entry);
  // Such an entry makes no node of its own; the root of the embedded file takes its place in the
  // tree.
  if (properties.getString("kind") == "File")
    return readEmbedded(properties, parentSize, document);
  NodeLoader* loader = loaderFor(properties);
  if (!loader)
    return nullptr;
  Node* node = loader->loadNode(parent, properties, parentSize, this);
  if (!node)
    return nullptr;
  // The root must be known before its children are read, because they bind members to it by
  // default and would otherwise be taken for the root themselves.
  bool isRoot = !document.root;
  if (isRoot) {
    document.root = node;
    document.rootLoader = loader;
  }
  if (const rapidjson::Value* keyframes = properties.find("keyframes")) {
    // Only noted here, since the timelines that the key frames name are read after the whole tree.
    document.animated.emplace_back(node, keyframes);
  }
  readChildren(properties, loader, node, document, depth);
  assignMember(properties, node, document);
  assignCustomProperties(properties, node);
  // finishDocument announces the root later, when its manager and timelines are ready.
  if (!isRoot)
    notifyLoaded(node, loader);
  return node;
}

void CCBReader::readChildren(const NodeProperties& properties, NodeLoader* loader, Node* node,
                             Document& document, int depth) {
  const rapidjson::Value* children = properties.find("children");
  if (!children)
    return;
  if (!children->IsArray()) {
    LOG_NOTE("screen file \"children\" is not a list; ignored");
    return;
  }
  // The loader may choose another node than the one it made to hold the children. Both the size
  // they are laid out against and addChild go by that node.
  Node* parent = loader->getChildrenParent(node);
  for (const rapidjson::Value& entry : children->GetArray()) {
    if (Node* child = readNode(entry, parent, parent->getContentSize(), document, depth + 1)) {
      parent->addChild(child);
    }
  }
}

Node* CCBReader::readEmbedded(const NodeProperties& properties, const Size& parentSize,
                              Document& document) {
  std::string file = properties.getString("file");
  if (file.empty()) {
    LOG_NOTE("an embedded screen file entry names no file; left out");
    return nullptr;
  }
  // The root path goes in front and the extension at the end: with "ui/" as root path, "popup" is
  // read from "ui/popup.ccbi". The name given to readNodeGraphFromFile gets only the extension.
  Node* root = readDocumentFile(withExtension(resolvePath(file)), parentSize);
  if (!root)
    return nullptr;
  // Applied after the embedded file has set up its root, so the entry's properties, such as its
  // position, are laid over the file's own.
  commonLoader_->applyCommonProperties(root, properties, parentSize);
  if (!document.root) {
    document.root = root;
    document.rootLoader = commonLoader_.get();
  }
  // Key frames and the member of the entry belong to the embedding file, so they go to its
  // document and not to the embedded file's manager. The root needs no announcement here, as
  // finishDocument made it for the embedded file.
  if (const rapidjson::Value* keyframes = properties.find("keyframes")) {
    document.animated.emplace_back(root, keyframes);
  }
  assignMember(properties, root, document);
  return root;
}

// The order matters: key frames look their timelines up by name, the start values need all tracks,
// and autoplay changes the nodes, so it comes last.
void CCBReader::finishDocument(const rapidjson::Value& json, Document& document) {
  CCBAnimationManager* manager = document.manager.get();
  manager->setRootNode(document.root);
  document.root->setUserObject(manager);
  readTimelines(json, document);
  readKeyframes(document);
  // Reading key frames does not move the nodes, so they still have the file's values here.
  manager->captureBaseValues();
  auto autoplay = json.FindMember("autoplay");
  std::string autoPlayName;
  if (autoplay != json.MemberEnd() && autoplay->value.IsString()) {
    autoPlayName = autoplay->value.GetString();
    if (!manager->hasSequence(autoPlayName)) {
      LOG_NOTE("autoplay names no timeline of the file: %s", autoPlayName.c_str());
      autoPlayName.clear();
    }
  }
  manager->setAutoPlaySequenceName(autoPlayName);
  // Listeners are told before autoplay starts, so they can find the manager in the root and set a
  // delegate or call functions before the first callback fires.
  notifyLoaded(document.root, document.rootLoader);
  // Embedded files have at least two documents on the stack, so the reader's own listener hears of
  // the outermost root only.
  if (documents_.size() == 1 && listener_) {
    listener_->onNodeLoaded(document.root, document.rootLoader);
  }
  if (!autoPlayName.empty())
    manager->runAnimationsForSequenceNamed(autoPlayName.c_str());
}

void CCBReader::readTimelines(const rapidjson::Value& json, Document& document) const {
  auto timelines = json.FindMember("timelines");
  if (timelines == json.MemberEnd())
    return;
  if (!timelines->value.IsArray()) {
    LOG_NOTE("screen file \"timelines\" is not a list; ignored");
    return;
  }
  for (const rapidjson::Value& entry : timelines->value.GetArray()) {
    NodeProperties timeline(entry);
    std::string name = timeline.getString("name");
    // Timelines are found by name, so the first one with a name is kept and later ones are
    // dropped.
    if (name.empty() || document.manager->hasSequence(name)) {
      LOG_NOTE("a timeline without a name or with a name used twice (%s); ignored", name.c_str());
      continue;
    }
    auto sequence = std::make_unique<TimelineSequence>();
    sequence->name = name;
    // A negative length becomes 0. The clamps on callback and key frame times need this, as their
    // upper bound must not lie below 0.
    sequence->duration = std::max(timeline.getFloat("length", 0.0f), 0.0f);
    sequence->chainedTo = timeline.getString("chainedTo");
    readCallbacks(timeline, document, *sequence);
    document.manager->addSequence(std::move(sequence));
  }
}

void CCBReader::readCallbacks(const NodeProperties& timeline, const Document& document,
                              TimelineSequence& sequence) const {
  const rapidjson::Value* callbacks = timeline.find("callbacks");
  if (!callbacks)
    return;
  if (!callbacks->IsArray()) {
    LOG_NOTE("timeline %s: \"callbacks\" is not a list; ignored", sequence.name.c_str());
    return;
  }
  for (const rapidjson::Value& item : callbacks->GetArray()) {
    NodeProperties callback(item);
    TimelineCallback made;
    // Times outside the timeline move to its nearest end so that they are still reached: with a
    // length of 2, a time of 3 becomes 2 and -1 becomes 0.
    made.time = std::clamp(callback.getFloat("time", 0.0f), 0.0f, sequence.duration);
    made.selectorName = callback.getString("selector");
    Ref* target = targetOf(callback.getString("target", "root"), document);
    if (auto* resolver = dynamic_cast<CCBSelectorResolver*>(target)) {
      made.handler = resolver->onResolveCCBCCCallFuncSelector(target, made.selectorName.c_str());
    }
    // Asked only when the target gave no function. If this gives none either, the callback is kept
    // with its selector name, and the manager looks for a function set by setCallFunc when it
    // fires.
    if (!made.handler && resolver_) {
      made.handler = resolver_->onResolveCCBCCCallFuncSelector(target, made.selectorName.c_str());
    }
    sequence.callbacks.push_back(std::move(made));
  }
}

void CCBReader::readKeyframes(Document& document) const {
  for (const auto& [node, keyframes] : document.animated) {
    if (!keyframes->IsObject())
      continue;
    for (auto timeline = keyframes->MemberBegin(); timeline != keyframes->MemberEnd(); ++timeline) {
      TimelineSequence* sequence = document.manager->findSequence(timeline->name.GetString());
      if (!sequence || !timeline->value.IsObject()) {
        LOG_NOTE("key frames of an unknown timeline %s; ignored", timeline->name.GetString());
        continue;
      }
      for (auto track = timeline->value.MemberBegin(); track != timeline->value.MemberEnd();
           ++track) {
        auto property = propertyNames().find(track->name.GetString());
        if (property == propertyNames().end() || !track->value.IsArray()) {
          LOG_NOTE("key frames of an unknown property %s; ignored", track->name.GetString());
          continue;
        }
        std::vector<TimelineKeyframe> frames;
        for (const rapidjson::Value& item : track->value.GetArray()) {
          frames.push_back(
              keyframeOf(NodeProperties(item), node, property->second, sequence->duration));
        }
        // The flag is false for the root. The root holds the manager, so a track that held the
        // root in turn would keep both alive for good.
        sequence->tracks.push_back(std::make_unique<TimelineTrack>(
            node, node != document.root, property->second, std::move(frames)));
      }
    }
  }
}

TimelineKeyframe CCBReader::keyframeOf(const NodeProperties& frame, const Node* node,
                                       AnimatedProperty property, float duration) const {
  TimelineKeyframe made;
  made.time = std::clamp(frame.getFloat("time", 0.0f), 0.0f, duration);
  made.easing = valueNamed(kEasings, frame.getString("easing", "linear"), TimelineEasing::LINEAR);
  // Starting from the node's present value gives defaults: an opacity frame without a "value"
  // keeps the opacity the file gave the node.
  made.value = TimelineValue::readFrom(node, property);
  switch (property) {
    case AnimatedProperty::POSITION:
      frame.getVec2("value", &made.value.pair);
      break;
    case AnimatedProperty::SCALE:
      frame.getScale("value", &made.value.pair);
      break;
    case AnimatedProperty::ROTATION:
    case AnimatedProperty::OPACITY:
      made.value.number = frame.getFloat("value", made.value.number);
      break;
    case AnimatedProperty::COLOR:
      frame.getColor3B("value", &made.value.color);
      break;
    case AnimatedProperty::VISIBLE:
      made.value.flag = frame.getBool("value", made.value.flag);
      break;
    case AnimatedProperty::IMAGE:
      // The name is localized before the root path is added, so listeners see it as written in the
      // file. A FRAME name gets no path at all.
      made.value.text = resolvePath(localizeImageName(frame.getString("value")));
      break;
    case AnimatedProperty::FRAME:
      made.value.text = localizeImageName(frame.getString("value"));
      break;
  }
  return made;
}

// The owner may be null, and callers have to allow for that. A target that is neither "owner" nor
// "root" is logged and falls back to the root.
Ref* CCBReader::targetOf(const std::string& target, const Document& document) const {
  if (target == "owner")
    return owner_;
  if (target != "root")
    LOG_NOTE("unknown target \"%s\"; the file's root is used", target.c_str());
  return document.root;
}

void CCBReader::assignMember(const NodeProperties& properties, Node* node,
                             const Document& document) {
  std::string member = properties.getString("member");
  if (member.empty())
    return;
  Ref* target = targetOf(properties.getString("memberOf", "root"), document);
  if (!target) {
    LOG_NOTE("member %s has nothing to be bound to", member.c_str());
    return;
  }
  auto* assigner = dynamic_cast<CCBMemberVariableAssigner*>(target);
  // The reader's assigner is asked only when the target does not take members or answers false, so
  // the target has the first say.
  bool taken = assigner && assigner->onAssignCCBMemberVariable(target, member.c_str(), node);
  if (!taken && assigner_)
    assigner_->onAssignCCBMemberVariable(target, member.c_str(), node);
}

void CCBReader::assignCustomProperties(const NodeProperties& properties, Node* node) {
  const rapidjson::Value* custom = properties.find("customProperties");
  if (!custom)
    return;
  if (!custom->IsObject()) {
    LOG_NOTE("screen file \"customProperties\" is not an object; ignored");
    return;
  }
  // Unlike members, custom properties go to the node that carries them and not to the file's root
  // or the owner. A node that is no assigner leaves them to the reader's one.
  auto* assigner = dynamic_cast<CCBMemberVariableAssigner*>(node);
  for (auto item = custom->MemberBegin(); item != custom->MemberEnd(); ++item) {
    Value value;
    if (!customValueOf(item->value, &value)) {
      LOG_NOTE("custom property %s is not a number, text or true/false", item->name.GetString());
      continue;
    }
    bool taken =
        assigner && assigner->onAssignCCBCustomProperty(node, item->name.GetString(), value);
    if (!taken && assigner_)
      assigner_->onAssignCCBCustomProperty(node, item->name.GetString(), value);
  }
}

void CCBReader::notifyLoaded(Node* node, NodeLoader* loader) const {
  if (auto* listener = dynamic_cast<NodeLoaderListener*>(node))
    listener->onNodeLoaded(node, loader);
}

Control::Handler CCBReader::resolveControlSelector(const std::string& target,
                                                   const std::string& selector) const {
  // The target is looked up in the innermost file being read, so outside a read there is nothing
  // to resolve against.
  if (documents_.empty())
    return nullptr;
  Ref* targetObject = targetOf(target, *documents_.back());
  Control::Handler handler;
  if (auto* resolver = dynamic_cast<CCBSelectorResolver*>(targetObject)) {
    handler = resolver->onResolveCCBCCControlSelector(targetObject, selector.c_str());
  }
  if (!handler && resolver_) {
    handler = resolver_->onResolveCCBCCControlSelector(targetObject, selector.c_str());
  }
  return handler;
}

// Lets listeners replace a text in place: the carrier node's user data points at the local copy,
// which is returned as they left it, or unchanged when nobody touched it. This relies on the
// listeners having run when postNotification returns.
std::string CCBReader::localized(const char* notice, const std::string& value) const {
  std::string text = value;
  Node* carrier = Node::create();
  carrier->setUserData(&text);
  NotificationCenter::getInstance()->postNotification(notice, carrier);
  // The carrier can outlive this call, while the text it points at cannot.
  carrier->setUserData(nullptr);
  return text;
}

std::string CCBReader::localizeText(const std::string& text) const {
  return localized(kTextNotice, text);
}

std::string CCBReader::localizeImageName(const std::string& name) const {
  return localized(kImageNotice, name);
}

std::string CCBReader::resolvePath(const std::string& name) const {
  // Joined as they are, with no separator added, so the root path has to end in its own slash:
  // "ui/" and "a.png" give "ui/a.png".
  return rootPath_ + name;
}

}  // namespace engine
