#pragma once

namespace drossmere {

/// The data held by a share server.
enum class SHARE_SERVER_MAP_TYPE {
  RANK = 0,
};

}  // namespace drossmere
