// Every suite the host offers: one line per suite (and version). Each names the function,
// defined in a file of its own in this folder, that returns the suite's SuiteDef.
// Order matters only for listings.
AIHOST_SUITE(basicSuite)          // "SP Basic Suite" 4
AIHOST_SUITE(pluginsSuite)        // "SP Plug-ins Suite" 6
AIHOST_SUITE(accessSuite)         // "SP Access Suite" 3
AIHOST_SUITE(unicodeStringSuite)  // "AI Unicode String Suite" 10
AIHOST_SUITE(contextSuite)        // "AI Context Suite" 10
AIHOST_SUITE(notifierSuite)       // "AI Notifier Suite" 4
AIHOST_SUITE(timerSuite)          // "AI Timer Suite" 5
AIHOST_SUITE(menuSuite)           // "AI Menu Suite" 11
AIHOST_SUITE(documentSuite)       // "AI Document Suite" 21
AIHOST_SUITE(artboardSuite)       // "AI Artboard Suite" 9
