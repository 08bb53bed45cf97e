#include "plugin/About.h"

namespace krv {

About* gAbout = nullptr;

void About::installMenu() {}
void About::removeMenu() {}
void About::buildDialog() {}
void About::destroyDialogs() {}

}  // namespace krv
