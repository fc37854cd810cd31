// One improvement (a level-up, a strengthen attempt with its refund, a stone fusion, a paid
// offer's grant) takes its price and makes its step in one save transaction, written at once
// even while a battle queues writes: a refused write keeps none of it.
//
//   ImprovementSave save({GoodsDao::kFirstStone + mark});
//   if (!save.run("weapon 10's strengthening", [&] { return pay() && step(); })) { ...undo... }
//
// The scope is made before the step: it keeps the gold and diamond balances and the counts of
// the goods named, and when the step answers false or its transaction does not commit it puts
// them back in memory (the file kept none of the step's writes) and logs an error. The caller
// puts back the fields of its own record. Lives on the stack of one step; GL thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class ImprovementSave {
 public:
  explicit ImprovementSave(const std::vector<int>& goodsIds);

  // Runs the step in the transaction; false (logged as an error naming `what`) when the step
  // answered false or did not commit, and then the balances and goods counts are as before.
  [[nodiscard]] bool run(const char* what, const std::function<bool()>& step) const;

 private:
  void putBack() const;

  std::vector<std::pair<std::string, std::string>> balances_;
  std::vector<std::pair<int, int>> goodsCounts_;
};
