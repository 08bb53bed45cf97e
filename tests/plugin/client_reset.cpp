// The tag plug-in is the client of this executable: its settings go back to the built-in
// values between cases, as a freshly loaded module finds them.
#include "plugin/krv/Globals.h"
#include "support/fixtures/fresh_process.h"

void zel_test::resetClient() { gKrvGlobals = krvGlobals(); }
