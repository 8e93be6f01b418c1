#pragma once

namespace drossmere {

/// The bonuses that a legion can hold.
enum class LEGIONBUFFERTYPE {
  ADD_PEOPLE = 1,
};

}  // namespace drossmere
