#pragma once

namespace drossmere {

/// The job of a share server.
enum class SHARE_SERVER_TYPE {
  GLO_BAL = 0,
  LEGION = 1,
};

}  // namespace drossmere
