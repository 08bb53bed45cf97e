// The shared holder of one host paragraph inspector (the registry's rule:
// aip/text/TextRegistry.h): per paragraph feature, the list of the values it takes over the
// inspected text, as the host reports them (aip/text/TextInspectorLists.h). Enumerations are
// the host's values.
#pragma once
#include <sdk/ate_inspector_list.h>
#include <sdk/ate_wrappers.h>

#include "aip/text/TextInspectorLists.h"
#include "aip/text/TextRegistry.h"

namespace zel::aip {

class TextParaInspector : public TextHolder<TextParaInspector, ATE::IParaInspector> {
public:
    using TextHolder::TextHolder;

    // A new host wrapper on the inspector (one more host reference).
    ATE::IParaInspector ateParaInspector() const { return ateCopy(); }

#define ZEL_INSPECTOR_GAP(entry, count)
#define ZEL_INSPECTOR_LIST(name, Name, Array, entry, attribute) \
    decltype(inspector_lists::read(std::declval<ATE::I##Array>())) name() const;
    ATE_PARA_INSPECTOR(ZEL_INSPECTOR_LIST, ZEL_INSPECTOR_GAP)
#undef ZEL_INSPECTOR_LIST
#undef ZEL_INSPECTOR_GAP
};

}  // namespace zel::aip
