// "AI Unicode String Suite" 10: host strings held as code points. Encodings: 0 the
// platform's narrow encoding (UTF-8 here), 1 UTF-8, 2 UTF-16 as bytes in the host's
// byte order (little-endian).
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include <aihost/application.h>
#include <aihost/suite.h>
#include <aihost/unicode_strings.h>
#include <aihost/utf.h>

namespace aihost {

// ---- the string store --------------------------------------------------------------

UnicodeStrings::UnicodeStrings(Application& app) : app_(app) {
    // Registers a describer so the ledger can show a live string's text by its label. The lambda
    // captures this, which is why the destructor unregisters it.
    app_.ledger().describeKind(ledger_kind::kUnicodeString, [this](std::string_view key) { return describe(key); });
}

// Replaces the describer with an empty function, so the ledger does not call back into this store
// after it is gone.
UnicodeStrings::~UnicodeStrings() { app_.ledger().describeKind(ledger_kind::kUnicodeString, {}); }

AIUnicodeStringRef UnicodeStrings::create(std::u32string text) {
    // The entry is added empty and recorded in the ledger before setText fills it, so setText's
    // lookup finds it here.
    AIUnicodeStringRef ref = table_.add<AIUnicodeStringRef>(HostString{});
    app_.ledger().add(ledger_kind::kUnicodeString, handles::label(ref));
    setText(ref, std::move(text));
    return ref;
}

AIUnicodeStringRef UnicodeStrings::createUtf8(std::string_view utf8) { return create(utf::decodeUtf8(utf8)); }

void UnicodeStrings::setText(AIUnicodeStringRef ref, std::u32string text) {
    HostString* s = table_.find(ref);
    // An unknown handle is ignored silently. Callers that need an error check the handle
    // themselves first.
    if (!s) return;
    s->text = std::move(text);
    // Only the flag is cleared; the next utf16() call rebuilds the encoding from the code points.
    s->utf16Current = false;
}

bool UnicodeStrings::destroy(AIUnicodeStringRef ref) {
    // The table removal runs first, so an unknown or already destroyed handle returns false
    // without touching the ledger.
    if (!table_.remove(ref)) return false;
    app_.ledger().remove(ledger_kind::kUnicodeString, handles::label(ref));
    return true;
}

const std::u16string& UnicodeStrings::utf16(HostString& s) {
    // A new encoding is made when the text changed since the last one, or when none exists yet. It
    // is appended rather than replacing the last, and the answer is always the newest entry.
    if (!s.utf16Current || s.utf16.empty()) {
        s.utf16.push_back(utf::encodeUtf16(s.text));
        s.utf16Current = true;
    }
    return s.utf16.back();
}

std::string UnicodeStrings::traced(AIUnicodeStringRef ref) {
    const HostString* s = find(ref);
    // A live string is shown quoted as UTF-8. An unknown handle falls back to its label, so traces
    // still name it.
    return s ? utf::quote(utf::encodeUtf8(s->text)) : handles::label(ref);
}

std::string UnicodeStrings::describe(std::string_view key) const {
    // Keys are the handles' labels, "string#<id>".
    const std::size_t hash = key.rfind('#');
    // The id is the number after the last '#': "string#12" gives id 12. A key without '#', or
    // whose tail does not begin with digits, gives an empty description.
    std::uint64_t id = 0;
    if (hash == std::string_view::npos ||
        std::from_chars(key.data() + hash + 1, key.data() + key.size(), id).ec != std::errc{}) {
        return {};
    }
    // handleOf maps the id back to a handle. A string destroyed since the label was recorded gives
    // an empty description.
    const HostString* s = table_.find(table_.handleOf(id));
    if (!s) return {};
    constexpr std::size_t kShown = 60;
    // The cut is by code points, not bytes, so no character is split. A 61-character text shows
    // its first 60 characters, quoted, followed by "...".
    std::string shown = utf::quote(utf::encodeUtf8(std::u32string_view(s->text).substr(0, kShown)));
    if (s->text.size() > kShown) shown += "...";
    return shown;
}

// ---- the suite ---------------------------------------------------------------------

namespace {

bool knownEncoding(std::int32_t encoding) {
    return encoding == kAIPlatformCharacterEncoding || encoding == kAIUTF8CharacterEncoding ||
           encoding == kAIUTF16CharacterEncoding;
}

std::string codePointLabel(std::uint32_t cp) {
    char buffer[16];
    // %04X pads to at least four hex digits: 0x41 shows as U+0041 and 0x1F600 as U+1F600.
    std::snprintf(buffer, sizeof buffer, "U+%04X", cp);
    return buffer;
}

// UTF-16 text given as bytes in the host's byte order; count < 0 reads to the first NUL unit.
std::u32string decodeUtf16Bytes(const char* bytes, std::int32_t count) {
    std::u16string units;
    // Bytes are read unsigned, so a high byte is not sign-extended when shifted.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    bool oddTail = false;
    if (count < 0) {
        for (std::size_t i = 0;; i += 2) {
            // The low byte comes first: bytes 0x41 0x00 form unit 0x0041. Only a whole zero unit
            // ends the read, so bytes 0x00 0x01 are unit 0x0100 and the loop goes on.
            const char16_t u = static_cast<char16_t>(b[i] | (b[i + 1] << 8));
            if (u == 0) break;
            units += u;
        }
    } else {
        // With a count of 5, units are read from bytes 0-1 and 2-3. The condition i + 1 < count
        // stops before the lone fifth byte.
        for (std::int32_t i = 0; i + 1 < count; i += 2) units += static_cast<char16_t>(b[i] | (b[i + 1] << 8));
        // An odd count leaves one byte unread; it is represented by one replacement character
        // appended after decoding.
        oddTail = count % 2 != 0;
    }
    // Surrogates are paired by utf::decodeUtf16 over the whole unit string, so a pair still
    // combines although the loop reads one unit at a time.
    std::u32string text = utf::decodeUtf16(units);
    if (oddTail) text += utf::kReplacement;
    return text;
}

// The string's text in an encoding, as bytes without terminator, with the byte offsets at
// which characters end (for cutting at a character boundary).
std::string encodeAs(const std::u32string& text, std::int32_t encoding, std::vector<std::size_t>* ends) {
    std::string out;
    // Each code point is encoded on its own so that the byte offset after it can be recorded.
    for (char32_t c : text) {
        if (encoding == kAIUTF16CharacterEncoding) {
            // A code point above U+FFFF becomes two units, four bytes. For example, U+1F600
            // becomes units D83D and DE00, each written low byte first.
            for (char16_t u : utf::encodeUtf16(std::u32string_view(&c, 1))) {
                out += static_cast<char>(u & 0xFF);
                out += static_cast<char>(u >> 8);
            }
        } else {
            // The platform encoding (0) also takes this branch, so it gives the same bytes as
            // UTF-8.
            out += utf::encodeUtf8(std::u32string_view(&c, 1));
        }
        // ends must be non-null. Each entry is the byte length up to and including that character.
        ends->push_back(out.size());
    }
    return out;
}

std::string shown(const std::u32string& text) { return utf::quote(utf::encodeUtf8(text)); }

AIErr Initialize(HostCall& call, AIUnicodeStringRef* out, const char* text, std::int32_t byteCount,
                 std::int32_t encoding) {
    // A byteCount of -1 means the text is NUL-terminated. A null text is accepted only with a
    // count of 0 or -1, and gives an empty string.
    if (!out || !knownEncoding(encoding) || byteCount < -1 || (!text && byteCount > 0)) return kBadParameterErr;
    std::u32string decoded;
    if (text) {
        if (encoding == kAIUTF16CharacterEncoding)
            decoded = decodeUtf16Bytes(text, byteCount);
        else
            decoded = utf::decodeUtf8(byteCount < 0 ? std::string_view(text) : std::string_view(text, byteCount));
    }
    *out = UnicodeStrings::of(call.app()).create(std::move(decoded));
    call.outHandle(*out);
    return kNoErr;
}

// UTF-16 units, `count` of them or (count -1) to the first zero unit; none for a null
// pointer and count 0. Nothing for a count the units cannot have.
std::optional<std::u32string> decodeUnits(const ASUnicode* units, std::int32_t count) {
    if (count < -1 || (!units && count > 0)) return std::nullopt;
    // A null pointer with a count of 0 or -1 gives an empty string.
    if (!units) return std::u32string();
    std::size_t n = count >= 0 ? static_cast<std::size_t>(count) : 0;
    if (count < 0)
        while (units[n] != 0) ++n;
    return utf::decodeUtf16(units, n);
}

AIErr InitializeUTF16(HostCall& call, AIUnicodeStringRef* out, const ASUnicode* units, std::int32_t count) {
    // Nothing is created when decodeUnits refuses the units or when out is null.
    std::optional<std::u32string> decoded = decodeUnits(units, count);
    if (!out || !decoded) return kBadParameterErr;
    *out = UnicodeStrings::of(call.app()).create(std::move(*decoded));
    call.outHandle(*out);
    return kNoErr;
}

AIErr InitializeCodePoint(HostCall& call, AIUnicodeStringRef* out, std::uint32_t codePoint) {
    if (!out) return kBadParameterErr;
    // A value that is not a Unicode scalar, such as the surrogate 0xD800 or anything above
    // 0x10FFFF, becomes utf::kReplacement rather than being refused.
    const char32_t c = utf::isScalar(codePoint) ? static_cast<char32_t>(codePoint) : utf::kReplacement;
    *out = UnicodeStrings::of(call.app()).create(std::u32string(1, c));
    call.outHandle(*out);
    return kNoErr;
}

AIErr Duplicate(HostCall& call, AIUnicodeStringRef source, AIUnicodeStringRef* out) {
    auto& strings = UnicodeStrings::of(call.app());
    const HostString* s = strings.find(source);
    if (!s || !out) return kBadParameterErr;
    *out = strings.create(s->text);
    call.outHandle(*out);
    return kNoErr;
}

AIErr Destroy(HostCall& call, AIUnicodeStringRef string) {
    if (!UnicodeStrings::of(call.app()).destroy(string)) return kBadParameterErr;
    return kNoErr;
}

AIErr Append(HostCall& call, AIUnicodeStringRef string, AIUnicodeStringRef tail) {
    auto& strings = UnicodeStrings::of(call.app());
    HostString* s = strings.find(string);
    const HostString* t = strings.find(tail);
    if (!s || !t) return kBadParameterErr;
    // The joined text is built before setText, so string and tail may be the same handle:
    // appending "ab" to itself gives "abab".
    std::u32string text = s->text + t->text;
    call.outStr(utf::encodeUtf8(text));
    // setText also marks the cached UTF-16 stale, so GetUTF16Buffer re-encodes the string on its
    // next call.
    strings.setText(string, std::move(text));
    return kNoErr;
}

AIErr Length(HostCall& call, AIUnicodeStringRef string, std::int32_t* characters) {
    const HostString* s = UnicodeStrings::of(call.app()).find(string);
    if (!s || !characters) return kBadParameterErr;
    *characters = static_cast<std::int32_t>(s->text.size());
    call.outNum(*characters);
    return kNoErr;
}

AIErr CodePointAt(HostCall& call, AIUnicodeStringRef string, std::int32_t index, std::uint32_t* codePoint) {
    const HostString* s = UnicodeStrings::of(call.app()).find(string);
    // The index is in code points, from 0 to Length - 1.
    if (!s || !codePoint || index < 0 || static_cast<std::size_t>(index) >= s->text.size()) return kBadParameterErr;
    *codePoint = s->text[static_cast<std::size_t>(index)];
    // The label is formatted only when tracing is on.
    if (call.tracing()) call.out(codePointLabel(*codePoint));
    return kNoErr;
}

AIErr GetAs(HostCall& call, AIUnicodeStringRef string, std::int32_t encoding, char* buffer, std::int32_t capacity,
            std::int32_t* needed) {
    const HostString* s = UnicodeStrings::of(call.app()).find(string);
    // At least one of buffer and needed must be given. The capacity is checked only when there is
    // a buffer.
    if (!s || !knownEncoding(encoding) || (!buffer && !needed) || (buffer && capacity < 0)) return kBadParameterErr;
    std::vector<std::size_t> ends;
    const std::string bytes = encodeAs(s->text, encoding, &ends);
    // needed is the full byte length without a terminator, whatever the capacity.
    if (needed) *needed = static_cast<std::int32_t>(bytes.size());
    call.out("needed " + std::to_string(bytes.size()));
    if (buffer) {
        // Whole characters only, then the terminator (1 zero byte, 2 for UTF-16) when it fits.
        std::size_t written = 0;
        for (std::size_t end : ends) {
            // The loop stops at the first character that would not fit, so a multi-byte character
            // is never split. For "aé" in UTF-8, ends are 1 and 3, and a capacity of 2 writes only
            // "a".
            if (end > static_cast<std::size_t>(capacity)) break;
            written = end;
        }
        std::memcpy(buffer, bytes.data(), written);
        const std::size_t terminator = encoding == kAIUTF16CharacterEncoding ? 2 : 1;
        // A terminator is written only if room remains after the whole characters. With capacity 3
        // for "aé", the three bytes fill the buffer and no terminator is written.
        if (written + terminator <= static_cast<std::size_t>(capacity)) std::memset(buffer + written, 0, terminator);
        call.out("wrote " + std::to_string(written));
        // UTF-16 output is not traced as text, since those bytes are not UTF-8.
        if (encoding != kAIUTF16CharacterEncoding) call.outStr(std::string_view(buffer, written));
    }
    return kNoErr;
}

AIErr Compare(HostCall& call, AIUnicodeStringRef a, AIUnicodeStringRef b, std::int32_t* result) {
    auto& strings = UnicodeStrings::of(call.app());
    const HostString* sa = strings.find(a);
    const HostString* sb = strings.find(b);
    if (!sa || !sb || !result) return kBadParameterErr;
    // Strings are compared code point by code point, not by locale, so "B" (U+0042) sorts before
    // "a" (U+0061).
    const int c = sa->text.compare(sb->text);
    *result = c < 0 ? -1 : (c > 0 ? 1 : 0);
    call.outNum(*result);
    return kNoErr;
}

AIErr GetUTF16Buffer(HostCall& call, AIUnicodeStringRef string, const ASUnicode** units, std::int32_t* count) {
    auto& strings = UnicodeStrings::of(call.app());
    HostString* s = strings.find(string);
    if (!s || !units) return kBadParameterErr;
    // The units are the string's cached UTF-16, built on demand by utf16().
    const std::u16string& u = strings.utf16(*s);
    *units = reinterpret_cast<const ASUnicode*>(u.c_str());
    if (count) *count = static_cast<std::int32_t>(u.size());
    call.outNum(static_cast<std::int64_t>(u.size()));
    return kNoErr;
}

// The trace shows the text to be (UTF-16 decoded), the count and the encoding.
void recordInitialize(HostCall& call, AIUnicodeStringRef*, const char* text, std::int32_t byteCount,
                      std::int32_t encoding) {
    // For UTF-16 with a count of -1 or more, the trace decodes the bytes the same way Initialize
    // will. Otherwise the raw text is shown, with a count below -1 shown as 0.
    if (encoding == kAIUTF16CharacterEncoding && text && byteCount >= -1)
        call.arg(shown(decodeUtf16Bytes(text, byteCount)));
    else
        call.text(text, byteCount < -1 ? 0 : byteCount);
    call.num(byteCount).num(encoding);
}

// The trace shows the text to be, or the pointer when the units are no text.
void recordInitializeUTF16(HostCall& call, AIUnicodeStringRef*, const ASUnicode* units, std::int32_t count) {
    const std::optional<std::u32string> decoded = decodeUnits(units, count);
    // Units that decodeUnits would refuse are traced only as a pointer.
    if (units && decoded)
        call.arg(shown(*decoded));
    else
        call.handle(units);
    call.num(count);
}

void recordInitializeCodePoint(HostCall& call, AIUnicodeStringRef*, std::uint32_t codePoint) {
    call.arg(codePointLabel(codePoint));
}

// The trace shows whether a buffer was given.
void recordGetAs(HostCall& call, AIUnicodeStringRef string, std::int32_t encoding, char* buffer, std::int32_t capacity,
                 std::int32_t*) {
    // Only whether a buffer was given is traced, because the buffer's contents are output rather
    // than input.
    call.handle(string).num(encoding).arg(buffer ? "buffer" : "null").num(capacity);
}

}  // namespace

namespace suites {
const SuiteDef& unicodeStringSuite() {
    using T = AIUnicodeStringSuite;
    static T table{};
    static const SuiteDef def =
        SuiteBuilder(table, kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion)
            .fn<&T::Initialize, &Initialize, &recordInitialize>("Initialize")
            .fn<&T::InitializeUTF16, &InitializeUTF16, &recordInitializeUTF16>("InitializeUTF16")
            .fn<&T::InitializeCodePoint, &InitializeCodePoint, &recordInitializeCodePoint>("InitializeCodePoint")
            .fn<&T::Duplicate, &Duplicate>("Duplicate")
            .fn<&T::Destroy, &Destroy>("Destroy")
            .releases(ledger_kind::kUnicodeString)
            .fn<&T::Append, &Append>("Append")
            .fn<&T::Length, &Length>("Length")
            .fn<&T::CodePointAt, &CodePointAt>("CodePointAt")
            .fn<&T::GetAs, &GetAs, &recordGetAs>("GetAs")
            .fn<&T::Compare, &Compare>("Compare")
            .fn<&T::GetUTF16Buffer, &GetUTF16Buffer>("GetUTF16Buffer")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
