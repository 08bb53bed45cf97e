#include "plugin/krv/UpdateCheck.h"

namespace krv {

// The update check is not built yet: nothing is asked of the server and no dialog is made.
void startAutoUpdateCheck(krvBasePrefs&) {}
void buildUpdateDialog(krvBasePrefs&) {}

}  // namespace krv
