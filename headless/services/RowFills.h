#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/Widgets.h"

namespace drossmere::headless {

/// Grids that are filled a few rows a frame. A frame costs the rows that arrive in it: a row goes
/// straight to its place in a sorted grid, and the grid's positions are worked out only once
/// something reads or changes them, or the fill ends, as they would have been at the frame's end.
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

  /// Before the position of `object` is read or set.
  void BeforePositionOf(Object object) {
    if (!m_Owed.empty()) LayOutIf(Owes(ParentOf(object)));
  }
  /// Before a child of `grid` is added or removed. The fill's own rows wait for its frame's end.
  void BeforeChildrenChange(Object grid) {
    if (!m_Owed.empty()) LayOutIf(grid != m_Filling && Owes(grid));
  }
  /// Before `object` is shown or hidden, which moves the rows after it in a grid that hides them.
  void BeforeActivityOf(Object object) {
    if (m_Owed.empty()) return;
    const Object grid = ParentOf(object);
    LayOutIf(grid != m_Filling && HidesInactive(grid) && Owes(grid));
  }
  /// Before `original` is copied, with the positions that it holds.
  void BeforeCopy(Object original);
  /// Before positions are looked at from outside the game.
  void LayOutAll() { LayOutIf(true); }
  /// The grid is being laid out whole.
  void Forget(Grid grid) {
    if (!m_Owed.empty()) std::erase(m_Owed, grid);
  }

 private:
  static Object ParentOf(Object object);
  static bool HidesInactive(Object grid);
  bool Owes(Object grid) const;
  void LayOutIf(bool needed);
  void Advance(Batch& batch);

  /// The rows of a sorted grid that is being filled, by name and in their order, so that a new
  /// row finds its place without a walk along the rows. It is taken as it stands only while the
  /// grid's rows around the new one agree with it; else it is made again, once, if the rows are
  /// still in order, and otherwise dropped until the next batch sorts the grid, rows being placed
  /// by a walk in the meantime.
  struct NameIndex {
    Grid grid;
    std::multimap<std::string, Object> rows;
    bool valid = false;
    bool retry = false;  ///< Found out of step, and not yet made again.
  };
  NameIndex* IndexOf(Grid grid);
  /// Indexes the rows of `grid` but `besides`, and says whether they were in order.
  bool Index(Grid grid, Object besides = {});
  /// Moves `row`, the last of a sorted grid, to where sorting would put it.
  void Place(Grid grid, Object row);

  std::vector<std::shared_ptr<Batch>> m_Batches;
  /// Grids whose rows have arrived since they were last laid out.
  std::vector<Grid> m_Owed;
  Grid m_Filling;  ///< The grid whose rows are being added now.
  std::vector<NameIndex> m_Indexes;
};

}  // namespace drossmere::headless
