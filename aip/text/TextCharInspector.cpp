/*
 * Expands the host's character inspector list into one method per attribute. Each method reads the
 * host's array getter through `inspector_lists::readList`, and gap entries expand to nothing.
 */
#include "aip/text/TextCharInspector.h"

namespace zel::aip {

#define ZEL_INSPECTOR_GAP(entry, count)
#define ZEL_INSPECTOR_LIST(name, Name, Array, entry, attribute)                     \
    decltype(inspector_lists::read(std::declval<ATE::I##Array>())) TextCharInspector::name() const { \
        return inspector_lists::readList(ate, &ATE::ICharInspector::Get##Name);     \
    }
ATE_CHAR_INSPECTOR(ZEL_INSPECTOR_LIST, ZEL_INSPECTOR_GAP)
#undef ZEL_INSPECTOR_LIST
#undef ZEL_INSPECTOR_GAP

}  // namespace zel::aip
