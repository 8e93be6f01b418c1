#pragma once

#include <cstdint>
#include <string>

#include "host/Component.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

/// One member's row of the member list.
class LegionPeopleItem final : public Component {
 public:
  /// Shows the member, and names the row by the post and the name that it was made with, so that
  /// posts sort first.
  void Init(const LegionMemberRef& member);

  // Each gives the row its name for one order of the list.
  void Sort_Level() const;
  void Sort_Contribute() const;
  void Sort_Job() const;
  void Sort_Rank() const;

  std::int64_t Id() const { return m_Id; }

 private:
  void OnStart() override;
  void OnClickItem();

  LegionMemberRef m_Info;
  std::int64_t m_Id = 0;
  std::string m_Name;
  std::string m_RowName;  ///< The row object's name before any sort key.
};

/// A name that sorts larger values first: the base less the value in `digits` digits while the
/// value is within the base; beyond it a "-" and a complement of a fixed width, so that those keys
/// come before all others and still put larger values first.
std::string DescendingKey(std::int64_t base, int digits, std::int64_t value);

}  // namespace drossmere
