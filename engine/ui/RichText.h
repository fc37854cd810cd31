// A text block made of a list of elements (text runs, pictures, any node, line breaks) laid out
// left to right; a line break starts a new line below. Each element keeps a tag, a colour and
// an opacity; text takes a font and a size. `formatText` (run after every change of the list)
// makes one child per element: lines stack down from the top, the elements of a line share its
// bottom, and the content size is the widest line by the lines' total height.
//
// Elements are reference counted; the list holds one reference to each. GL thread only.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/base/Vector.h"
#include "engine/scene/Node.h"

namespace engine {

class RichElement : public Ref {
 public:
  enum class Type { TEXT, IMAGE, CUSTOM, NEWLINE };

  Type getType() const { return type_; }
  int getTag() const { return tag_; }
  const Color3B& getColor() const { return color_; }
  std::uint8_t getOpacity() const { return opacity_; }

 protected:
  RichElement(Type type, int tag, const Color3B& color, std::uint8_t opacity)
      : type_(type), tag_(tag), color_(color), opacity_(opacity) {}

 private:
  Type type_;
  int tag_;
  Color3B color_;
  std::uint8_t opacity_;
};

class RichElementText : public RichElement {
 public:
  static RichElementText* create(int tag, const Color3B& color, std::uint8_t opacity,
                                 const std::string& text, const std::string& fontName,
                                 float fontSize);
  const std::string& getText() const { return text_; }
  const std::string& getFontName() const { return fontName_; }
  float getFontSize() const { return fontSize_; }

 private:
  RichElementText(int tag, const Color3B& color, std::uint8_t opacity, std::string text,
                  std::string fontName, float fontSize);
  std::string text_;
  std::string fontName_;
  float fontSize_;
};

class RichElementImage : public RichElement {
 public:
  static RichElementImage* create(int tag, const Color3B& color, std::uint8_t opacity,
                                  const std::string& filePath);
  const std::string& getFilePath() const { return filePath_; }

 private:
  RichElementImage(int tag, const Color3B& color, std::uint8_t opacity, std::string filePath);
  std::string filePath_;
};

class RichElementCustomNode : public RichElement {
 public:
  static RichElementCustomNode* create(int tag, const Color3B& color, std::uint8_t opacity,
                                       Node* node);
  Node* getCustomNode() const { return node_.get(); }

 private:
  RichElementCustomNode(int tag, const Color3B& color, std::uint8_t opacity, Node* node);
  RefPtr<Node> node_;
};

class RichElementNewLine : public RichElement {
 public:
  static RichElementNewLine* create(int tag, const Color3B& color, std::uint8_t opacity);

 private:
  RichElementNewLine(int tag, const Color3B& color, std::uint8_t opacity)
      : RichElement(Type::NEWLINE, tag, color, opacity) {}
};

class RichText : public Node {
 public:
  CREATE_FUNC(RichText)

  void pushBackElement(RichElement* element);
  void insertElement(RichElement* element, int index);
  void removeElement(int index);
  void removeElement(RichElement* element);
  int getElementCount() const { return static_cast<int>(elements_.size()); }
  RichElement* getElement(int index) const { return elements_.at(index); }
  // Makes the children anew from the element list.
  void formatText();

 protected:
  RichText() = default;

 private:
  [[nodiscard]] Node* makeRenderer(const RichElement& element) const;

  Vector<RichElement*> elements_;
  Vector<Node*> renderers_;
};

}  // namespace engine
