#include "screens/screen_state.h"

namespace zet {

ScreenState screens;

}  // namespace zet
