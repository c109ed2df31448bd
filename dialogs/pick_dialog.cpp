#include "dialogs/pick_dialog.h"

namespace dialogs {

void RunPickDialog() {}
void ManualPick() {}

}  // namespace dialogs
