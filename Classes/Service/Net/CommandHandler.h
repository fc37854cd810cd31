// The handlers of the server replies that the game writes into its databases. A reply record
// of a list (`ArrayBaseNet`) carries its records in its "value" array.
//
// `responseSwitchs`: the feature switches received ("findSwitchs"): each one whose id is a row
// of the configuration table `SwitchsInfo` gives that row its `switchs` text, written at once;
// ids the table lacks are ignored, and so is a reply without a list.
//
// Singleton made on first use, never released. GL thread only.
#pragma once

class ModelBase;

class CommandHandler {
 public:
  [[nodiscard]] static CommandHandler* getInstance();

  void responseSwitchs(ModelBase* reply);

 private:
  CommandHandler() = default;
};
