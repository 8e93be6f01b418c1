#pragma once

#include <string>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A head picture that a new commander can take.
struct HeadRow {
  int index = 0;
  std::string Head;
};
FIELDS(HeadRow, index, Head);

/// One frame of the intro story: a picture, or a text when `Image` is empty.
struct StoryRow {
  enum class Ending { Nothing = 0, Page = 1, Story = 2 };

  int index = 0;
  int Page = 0;
  std::string Image;
  std::string Text;
  int Depth = 0;
  Int2 StartPosition{0, 0};
  Int2 EndPosition{0, 0};
  double Time = 0;
  double Delay = 0;
  Ending Type = Ending::Nothing;  ///< What is over once this frame has faded in.
};
FIELDS(StoryRow, index, Page, Image, Text, Depth, StartPosition, EndPosition, Time, Delay, Type);

namespace TableManager {

inline constexpr auto& TableHead = Table<HeadRow>;
inline constexpr auto& TableStory = Table<StoryRow>;

}  // namespace TableManager

}  // namespace drossmere
