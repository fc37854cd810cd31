// Reads a screen file (see FORMAT.md) into a node tree: nodes made by the loaders of its
// library, members offered to the assigners, handlers resolved, custom properties handed
// over, node-loaded listeners told, embedded files read as documents of their own, and one
// animation manager per file left in the file's root as its user object.
//
// Names: the file name given is looked up through the file search paths as it stands (".ccbi"
// is appended when it lacks it); pictures, particle descriptions and embedded files named in
// a file are taken from the root path ("ui/" for the game) plus their name. Before it uses a
// text or a picture name the reader posts "check_text_language" or "check_image_language"
// with a temporary node whose user data points at the std::string, and uses what the
// observers left in it.
//
// Numbers: once a file is parsed, every number under a geometry key (position, size, anchor,
// scale, rotation and the kinds' own sizes, in nodes and in key frames) is held to
// [-kMaxGeometry, kMaxGeometry], and every other number to the range of a float, with one
// warning for the file; so no loader or renderer meets a value it cannot convert.
//
// Failures: a file that is missing, larger than `kMaxFileBytes`, not JSON or without a
// "root" node answers null with a log line; so does a file embedding itself or embedded more
// than `kMaxEmbedDepth` deep. Entries that cannot be made are logged and left out with their
// children; nodes nest at most `kMaxNodeDepth` deep.
//
// Ownership: the reader is reference counted; it retains its library, not its assigner,
// resolver, listener or owner. It keeps a reference to the outermost file's animation
// manager of its last read. GL thread only.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/screenfile/TimelineTrack.h"
#include "engine/ui/Control.h"

namespace engine {

class CCBAnimationManager;
class CCBMemberVariableAssigner;
class CCBSelectorResolver;
class Node;
class NodeLoader;
class NodeLoaderLibrary;
class NodeLoaderListener;
class NodeProperties;
struct TimelineSequence;

class CCBReader : public Ref {
 public:
  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr int kMaxNodeDepth = 64;
  static constexpr int kMaxEmbedDepth = 8;
  // The largest magnitude of a geometry number: a million design units is far beyond any screen.
  static constexpr double kMaxGeometry = 1e6;
  // The largest magnitude of any other number: the largest float.
  static constexpr double kMaxNumber = 3.4028234663852886e38;
  static constexpr const char* kTextNotice = "check_text_language";
  static constexpr const char* kImageNotice = "check_image_language";

  // A reader over a library (null makes a default one), autoreleased.
  static CCBReader* create(NodeLoaderLibrary* library,
                           CCBMemberVariableAssigner* assigner = nullptr,
                           CCBSelectorResolver* resolver = nullptr,
                           NodeLoaderListener* listener = nullptr);
  CCBReader(NodeLoaderLibrary* library, CCBMemberVariableAssigner* assigner = nullptr,
            CCBSelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);
  ~CCBReader() override;

  void setCCBRootPath(const std::string& rootPath) { rootPath_ = rootPath; }
  const std::string& getCCBRootPath() const { return rootPath_; }

  // The root of the file's tree (autoreleased), or null (logged). Percent sizes of the root
  // refer to the window's design size, or to the parent size given.
  Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner = nullptr);
  Node* readNodeGraphFromFile(const std::string& fileName, Ref* owner, const Size& parentSize);

  // The animation manager of the outermost file of the last read (null when it failed).
  CCBAnimationManager* getAnimationManager() const { return animationManager_.get(); }
  Ref* getOwner() const { return owner_; }
  NodeLoaderLibrary* getNodeLoaderLibrary() const { return library_.get(); }

  // For loaders: the value after the localisation notice, and names under the root path.
  std::string localizeText(const std::string& text) const;
  std::string localizeImageName(const std::string& name) const;
  std::string resolvePath(const std::string& name) const;
  // The handler of a selector of the file being read; `target` is "root" or "owner".
  Control::Handler resolveControlSelector(const std::string& target,
                                          const std::string& selector) const;

 private:
  struct Document;

  // Reads and parses a file that is not already being read; false (logged) when it is missing,
  // too large, not JSON or without a root node.
  bool parseScreenFile(const std::string& path, rapidjson::Document* json) const;
  // Holds the numbers of a parsed file to their ranges (see Numbers above); logs when any was.
  static void holdNumbersInRange(const std::string& path, rapidjson::Document& json);
  Node* readDocumentFile(const std::string& path, const Size& parentSize);
  // The loader of the entry's class, else of its kind; null (logged) for neither.
  NodeLoader* loaderFor(const NodeProperties& properties) const;
  Node* readNode(const rapidjson::Value& entry, Node* parent, const Size& parentSize,
                 Document& document, int depth);
  Node* readEmbedded(const NodeProperties& properties, const Size& parentSize, Document& document);
  void readChildren(const NodeProperties& properties, NodeLoader* loader, Node* node,
                    Document& document, int depth);
  void finishDocument(const rapidjson::Value& json, Document& document);
  void readTimelines(const rapidjson::Value& json, Document& document) const;
  void readCallbacks(const NodeProperties& timeline, const Document& document,
                     TimelineSequence& sequence) const;
  void readKeyframes(Document& document) const;
  TimelineKeyframe keyframeOf(const NodeProperties& frame, const Node* node,
                              AnimatedProperty property, float duration) const;
  void assignMember(const NodeProperties& properties, Node* node, const Document& document);
  void assignCustomProperties(const NodeProperties& properties, Node* node);
  void notifyLoaded(Node* node, NodeLoader* loader) const;
  Ref* targetOf(const std::string& target, const Document& document) const;
  std::string localized(const char* notice, const std::string& value) const;

  RefPtr<NodeLoaderLibrary> library_;
  CCBMemberVariableAssigner* assigner_;
  CCBSelectorResolver* resolver_;
  NodeLoaderListener* listener_;
  RefPtr<NodeLoader> commonLoader_;
  std::string rootPath_;
  Ref* owner_ = nullptr;
  RefPtr<CCBAnimationManager> animationManager_;
  // The files being read, outermost first.
  std::vector<std::string> fileStack_;
  std::vector<Document*> documents_;
};

}  // namespace engine
