#pragma once

#include "host/Object.h"
#include "host/tables/Units.h"

// How screens picture a corps.

namespace drossmere {

/// Puts a corps' model under `parent`, in its row's variant and colour; an empty handle when it
/// does not load.
Object AddCorpsModel(Object parent, const CorpsRow& corps);

Color CorpsTint(const CorpsRow& corps);

/// The background of a unit's card: golden once its type has advanced, else white.
Color CorpsCardColor(int baseId);

}  // namespace drossmere
