#pragma once

namespace drossmere {

/// How wide a ranking reaches; the numbers are the server's `Proto_RankingForm`.
enum class RANKING_FORM {
  GLOBAL1 = 1,
  REGION = 2,
  SERVER = 3,
};

}  // namespace drossmere
