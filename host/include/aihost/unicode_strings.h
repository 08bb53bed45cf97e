// The host's Unicode strings ("AI Unicode String Suite"): text held as code points under
// opaque AIUnicodeStringRef handles. Every string is counted in the ledger (kind
// "unicode string", key string#<id>) from its creation to its Destroy. Other suites that
// hand strings to the plug-in create them here.
#pragma once
#include <deque>
#include <string>
#include <string_view>

#include <sdk/ai_unicode_string.h>

#include <aihost/application.h>
#include <aihost/handles.h>

namespace aihost {

struct HostString {
    std::u32string text;
    // UTF-16 forms handed out by GetUTF16Buffer, NUL-terminated; all stay valid until the
    // string is destroyed (a change of the text makes a new one, the old ones remain).
    std::deque<std::u16string> utf16;
    bool utf16Current = false;
};

class UnicodeStrings : public Application::Component {
public:
    explicit UnicodeStrings(Application& app);
    ~UnicodeStrings() override;
    static UnicodeStrings& of(Application& app) { return app.component<UnicodeStrings>(); }

    // A new counted string.
    AIUnicodeStringRef create(std::u32string text);
    AIUnicodeStringRef createUtf8(std::string_view utf8);
    HostString* find(AIUnicodeStringRef ref) { return table_.find(ref); }
    // Replaces the text.
    void setText(AIUnicodeStringRef ref, std::u32string text);
    // Ends a live string and takes it off the ledger; false for a dead or unknown handle.
    bool destroy(AIUnicodeStringRef ref);
    // The UTF-16 units of a live string, valid until the string is destroyed.
    const std::u16string& utf16(HostString& string);
    std::size_t live() const { return table_.size(); }
    // How the trace shows a string argument by its text: the text quoted, or the handle's
    // label when it names no live string.
    std::string traced(AIUnicodeStringRef ref);

private:
    // The ledger's description of a string by its key: its text quoted, cut after 60
    // characters. Made when the ledger reports, not on every change of the text.
    std::string describe(std::string_view key) const;

    Application& app_;
    HandleTable<HostString> table_{"string"};
};

}  // namespace aihost
