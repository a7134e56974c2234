#pragma once

#include <QtGlobal>

namespace app {

// Window variables are 16-bit integers; those that hold true or false use -1 and 0.
using Integer = qint16;
inline constexpr Integer vbTrue = -1;
inline constexpr Integer vbFalse = 0;

} // namespace app
