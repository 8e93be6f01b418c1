/*
 * Holds the inbox's shared rules for naming rows and for showing signed amounts.
 */
#include "UI/Anchor/InboxRules.h"

#include "host/Text.h"

namespace drossmere {

namespace {

constexpr std::int64_t kNewestFirst = 1000000000;
constexpr int kRowNameDigits = 10;

}  // namespace

// Larger ids give smaller names: 42 becomes 0999999958 and 43 becomes 0999999957, which sorts
// first. The fixed width keeps text order equal to number order.
std::string InboxRowName(std::int64_t id) { return ZeroPadded(kNewestFirst - id, kRowNameDigits); }

void ShowChange(Checkbox mark, Label amount, std::int64_t change) {
  mark.SetChecked(change > 0);
  amount.SetLabelText(change < 0 ? -change : change);
}

}  // namespace drossmere
