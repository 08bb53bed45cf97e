// Every suite the host offers: one line per suite (and version). Each names the function,
// defined in a file of its own in this folder, that returns the suite's SuiteDef.
// Order matters only for listings.
AIHOST_SUITE(basicSuite)          // "SP Basic Suite" 4
AIHOST_SUITE(pluginsSuite)        // "SP Plug-ins Suite" 6
AIHOST_SUITE(accessSuite)         // "SP Access Suite" 3
AIHOST_SUITE(unicodeStringSuite)  // "AI Unicode String Suite" 10
