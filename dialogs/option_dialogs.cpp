#include "dialogs/option_dialogs.h"

namespace dialogs {

void SpeedDialog() {}
void ListingsDialog() {}
void LeagueTypeDialog() {}
void DraftPositionDialog() {}

}  // namespace dialogs
