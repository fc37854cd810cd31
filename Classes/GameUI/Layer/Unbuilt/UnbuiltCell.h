// The stand-in of a list cell that a later build replaces in place: a fixed-size panel that
// shows the cell's class name, its arguments and "not built yet", so that the list that holds
// it can be laid out and looked at before the cell itself exists. Its arguments can be
// rewritten when the cell is filled (`setArguments`).
//
// A stand-in cell derives from it and makes itself with `make`:
//
//   class ExchangeCell : public UnbuiltCell {
//    public:
//     CREATE_FUNC(ExchangeCell)
//     [[nodiscard]] static ExchangeCell* createInstance() {
//       return make<ExchangeCell>("ExchangeCell", engine::Size(560, 90));
//     }
//    protected:
//     ExchangeCell() = default;
//   };
//
// Owned through reference counting (autoreleased by `make`); the list holds it. GL thread only.
#pragma once

#include <string>

#include "GameUI/Layer/CCBLayer.h"
#include "engine/base/Geometry.h"

namespace engine {
class Label;
}  // namespace engine

class UnbuiltCell : public CCBLayer {
 public:
  static constexpr float kFontSize = 16.0f;

  // A new X of the size with its panel and notice; null when X cannot be made.
  template <typename X>
  [[nodiscard]] static X* make(const char* className, const engine::Size& size) {
    X* cell = X::create();
    if (cell)
      cell->build(className, size);
    return cell;
  }

  // Rewrites the arguments the notice shows.
  void setArguments(const std::string& arguments);
  [[nodiscard]] const std::string& getArguments() const { return arguments_; }

 protected:
  UnbuiltCell() = default;

 private:
  void build(const char* className, const engine::Size& size);

  std::string className_;
  std::string arguments_;
  engine::Label* notice_ = nullptr;  // a child of the cell
};
