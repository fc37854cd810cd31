// Told by an edit box when editing begins and ends, when its text changes and when the
// keyboard's return key ends the editing. Not owned by the box. GL thread only.
#pragma once

#include <string>

namespace engine {

class EditBox;

class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
  virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
  virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
  virtual void editBoxReturn(EditBox* /*box*/) {}
};

}  // namespace engine
