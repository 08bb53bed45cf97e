/*
 * Defines one list getter per entry of the paragraph inspector list. Each returns what the
 * matching inspector_lists::read overload returns, through readList, while gap entries expand to
 * nothing.
 */
#include "aip/text/TextParaInspector.h"

namespace zel::aip {

#define ZEL_INSPECTOR_GAP(entry, count)
#define ZEL_INSPECTOR_LIST(name, Name, Array, entry, attribute)                     \
    decltype(inspector_lists::read(std::declval<ATE::I##Array>())) TextParaInspector::name() const { \
        return inspector_lists::readList(ate, &ATE::IParaInspector::Get##Name);     \
    }
ATE_PARA_INSPECTOR(ZEL_INSPECTOR_LIST, ZEL_INSPECTOR_GAP)
#undef ZEL_INSPECTOR_LIST
#undef ZEL_INSPECTOR_GAP

}  // namespace zel::aip
