#pragma once
#include "app/edition.h"

namespace zet {

/// ZETFILE: the older data layout, five commands, values as written.
extern const Edition kCompactEdition;

}  // namespace zet
