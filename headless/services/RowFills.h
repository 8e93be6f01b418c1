#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Widgets.h"

namespace drossmere::headless {

/// Grids that are filled a few rows a frame.
class RowFills {
 public:
  struct Batch {
    std::string name;
    Grid grid;  ///< Emptied when the batch is replaced.
    Object rowTemplate;
    std::size_t count = 0;
    int rowsPerFrame = 1;
    std::function<void(Object, std::size_t)> fillRow;
    Action onEnd;
    std::vector<Object> rows{};
    bool done = false;
  };

  /// Replaces the grid's batch of that name, and its rows.
  void Add(Batch batch);
  void Step();
  bool IsBusy() const;
  std::size_t Count() const { return m_Batches.size(); }

 private:
  std::vector<std::shared_ptr<Batch>> m_Batches;
};

}  // namespace drossmere::headless
