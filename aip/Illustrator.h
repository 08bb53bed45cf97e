// The implementation application object: what belongs to the host application as a
// whole rather than to a document. One per plug-in, made by the host plug-in layer's
// constructor and deleted by its shutdown phase.
#pragma once
#include <sdk/ai_handles.h>

#include "core/utils/Vector.h"

namespace zel::aip {

class CurrentDocument;

class Illustrator {
public:
    Illustrator();
    ~Illustrator();
    Illustrator(const Illustrator&) = delete;
    Illustrator& operator=(const Illustrator&) = delete;

    // The object made by create, or null before it and after destroy.
    static Illustrator* instance();
    // Makes the process-wide object when there is none.
    static void create();
    // Deletes the process-wide object and clears the pointer.
    static void destroy();

    // Opens a host application context for a client callback that runs outside a host
    // call; popAppContext closes it. Pairs nest.
    void pushAppContext();
    void popAppContext();

    // The implementation object of the host's current document, rebuilt only when the
    // host's document changed; null when no document is open. Callers keep no copy.
    CurrentDocument* currentDocument();

private:
    CurrentDocument* document_ = nullptr;  // owned
    // One entry per push not yet popped, oldest first; null for a push the host refused,
    // so that every pop ends its own push.
    utils::Vector<_t_AIAppContextOpaque*> contexts_;
};

}  // namespace zel::aip
