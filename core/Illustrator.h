// zel::core::Illustrator: the client's view of the host application as a whole. A
// singleton made on first use and destroyed with the module; most operations forward to the
// implementation application object and give an empty result while there is none
// (before start-up and after shutdown).
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace zel::core {

class CurrentDocument;
class HostPreferences;
class MenuGroup;
struct __IntIllustratorData;

class Illustrator {
public:
    static Illustrator* instance();
    Illustrator(const Illustrator&) = delete;
    Illustrator& operator=(const Illustrator&) = delete;

    std::int32_t architectureBits() const;
    // The host's font list by name; see zel::aip::Illustrator.
    void buildFontList();
    void clearFontList();
    // Null when the host has no document open.
    CurrentDocument* currentDocument() const;
    std::int32_t documentCount() const;
    // The folder of a folder code (10 to 1060 in steps of 10), UTF-8; empty when unknown.
    std::string folderPath(std::int32_t folderCode) const;
    std::int32_t majorVersion() const;
    std::int32_t menuGroupCount() const;
    // A new handle of the host's menu group at an index, or null.
    std::unique_ptr<MenuGroup> menuGroupAtIndex(std::int32_t index) const;
    bool openUrl(const std::string& url) const;
    HostPreferences* hostPreferences() const;
    std::string userName() const;
    std::string organization() const;
    std::string versionText(bool withRevision) const;

    // Shift 1, alt 2, control 4.
    static std::int32_t modifierKeys();
    // The Windows version code, or 0 for a code outside the known versions.
    static std::int32_t windowsVersionCode();

private:
    Illustrator();
    ~Illustrator();
    __IntIllustratorData* data_;
};

}  // namespace zel::core
