// The implementation application object: what belongs to the host application as a
// whole rather than to a document. One per plug-in, made by the host plug-in layer's
// constructor and deleted by its shutdown phase.
#pragma once
#include <sdk/ai_handles.h>

#include <cstdint>
#include <string>

#include "aip/ui/Color.h"
#include "core/utils/Map.h"
#include "core/utils/Vector.h"

namespace zel::aip {

class CurrentDocument;
class Font;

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
    // The host is about to close the document: the cached object goes now, giving back
    // what it holds while the host still knows it, and the objects made for the document
    // until it has gone keep no host reference (the host drops them with the document).
    void documentClosing(AIDocumentHandle document);

    // The font list by lower-cased name: built and cleared only on request; the first of
    // several fonts whose names differ only in case is kept.
    void buildFontList();
    void clearFontList();
    // The font of a name in any letter case, with one use for the caller; without a built
    // list the host's fonts are scanned. Null when none matches.
    Font* fontNamed(const std::string& name);
    // The host's default font for the user interface, with one use for the caller, or null.
    Font* defaultFont() const;

    // The path of a host folder kind, UTF-8; empty when the host has none.
    std::string folderPath(std::int32_t hostKind) const;
    // Opens the address in the user's browser; false when there is none or the host failed.
    bool openUrl(const std::string& url) const;

    std::int32_t majorVersion() const;
    std::int32_t minorVersion() const;
    // "major.minor", or "major.minor.revision".
    std::string versionText(bool withRevision) const;
    std::string userName() const;
    std::string organization() const;
    // The host's language code of its user interface; 0 when the host cannot say.
    std::int32_t uiLanguage() const;
    // The user interface's scale factor; 1 while the host has no usable one, which is
    // asked for again next time.
    double appScaleFactor();

    bool isDarkTheme() const;
    // The colour of a user-interface role (10 background, 20 text, 30 disabled text,
    // 40, 60, 70 host colours, 80 and 90 greys) in a state (10 the normal one, or 20).
    Color uiThemeColor(std::int32_t state, std::int32_t role) const;
    // The mean of the red, green and blue of the normal background.
    double uiBrightness() const;

private:
    // One entry per push not yet popped, oldest first; null for a push the host refused,
    // so that every pop ends its own push.
    utils::Vector<_t_AIAppContextOpaque*> contexts_;
    CurrentDocument* document_ = nullptr;  // owned
    AIDocumentHandle closing_ = nullptr;
    utils::Map<std::string, Font*> fonts_;  // each value holds one use
    bool scaleCached_ = false;
    double scaleFactor_ = 1.0;
};

}  // namespace zel::aip
