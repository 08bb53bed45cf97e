// The ledger of every reference-counted host object a plug-in holds: suite
// acquisitions by (name, version), access references, Unicode strings, memory blocks, app
// contexts, artboard lists and properties, file paths, data filters. Tests and the aihost
// tool ask it what is still outstanding after a session.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace aihost {

// Kinds of ledger entries.
namespace ledger_kind {
constexpr std::string_view kSuite = "suite";               // key: "<name>" <version>
constexpr std::string_view kAccess = "access";             // key: access#<id>
constexpr std::string_view kUnicodeString = "unicode string";  // key: string#<id>
constexpr std::string_view kBlock = "block";               // key: block#<n>
constexpr std::string_view kArtboardList = "artboard list";              // key: artboard-list#<id>
constexpr std::string_view kArtboardProperties = "artboard properties";  // key: artboard-properties#<id>
constexpr std::string_view kAppContext = "app context";    // key: context#<id>
constexpr std::string_view kFilePath = "file path";        // key: path#<id>
constexpr std::string_view kDataFilter = "data filter";    // key: data filter#<id>
constexpr std::string_view kStyleParser = "style parser";  // key: style parser#<id>
constexpr std::string_view kPanel = "panel";              // key: panel#<id>
constexpr std::string_view kFlyoutMenu = "flyout menu";  // key: flyout menu#<id>
}  // namespace ledger_kind

struct LedgerEntry {
    std::string kind;
    std::string key;
    std::int64_t count = 0;  // outstanding (always above 0 in outstanding())
    std::string detail;      // what the object is, for people (may be empty)
};

class Ledger {
public:
    // One more reference to (kind, key); detail replaces the entry's description when not empty.
    void add(std::string_view kind, std::string_view key, std::string_view detail = {});
    // One reference fewer; false (and no change) when (kind, key) has none outstanding.
    bool remove(std::string_view kind, std::string_view key);
    // The same, answering the references of (kind, key) left; none when it had none outstanding.
    std::optional<std::int64_t> removeOne(std::string_view kind, std::string_view key);
    void setDetail(std::string_view kind, std::string_view key, std::string_view detail);
    // Describes the outstanding entries of a kind that have no detail of their own when they
    // are reported, for owners whose description would cost more to keep current than to
    // make on demand; an empty function ends it.
    using Describer = std::function<std::string(std::string_view key)>;
    void describeKind(std::string_view kind, Describer describer);

    // Outstanding references of (kind, key), of a whole kind, of everything.
    std::int64_t count(std::string_view kind, std::string_view key) const;
    std::int64_t count(std::string_view kind) const;
    std::int64_t total() const { return total_; }
    // How many times (kind, key) was ever added: the whole history for suites and accesses,
    // whose keys are taken again and again; for the other kinds, whose keys are handles that
    // are never reused, since the key last had no references.
    std::int64_t added(std::string_view kind, std::string_view key) const;

    // Entries with references outstanding, in the order of their first outstanding add.
    std::vector<LedgerEntry> outstanding() const;
    std::vector<LedgerEntry> outstanding(std::string_view kind) const;
    bool clean() const { return total_ == 0; }

    // "ledger: clean", or "ledger: N outstanding" followed by one line per entry:
    // "  <kind> <key> x<count>" plus " <detail>" when there is one. Every line ends in "\n".
    std::string report() const;

    // The ledger key of a suite: its name in double quotes, a space, its version.
    static std::string suiteKey(std::string_view name, std::int32_t version);

private:
    // Keys are looked up by the views the suites pass, without making strings of them.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    template <class V>
    using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

    struct Entry {
        std::uint64_t order = 0;  // of the add that made count leave 0
        std::int64_t count = 0;   // outstanding; 0 once every reference went back
        std::int64_t added = 0;
        std::string detail;
    };
    // The entries of one kind: suites add and remove references on most of their calls, so
    // each kind is found once by name and its keys by hash.
    struct Kind {
        std::string name;
        // The keys with references outstanding (every key ever added when the kind keeps its
        // history), so that an add and its remove find one entry by one hash.
        TextMap<Entry> entries;
        bool keepsHistory = false;
        std::int64_t outstanding = 0;
        Describer describer;
    };
    Kind* find(std::string_view kind);
    const Kind* find(std::string_view kind) const { return const_cast<Ledger*>(this)->find(kind); }
    Kind& intern(std::string_view kind);
    // The entry of (kind, key) while it has references outstanding, else null.
    Entry* live(std::string_view kind, std::string_view key);

    std::vector<Kind> kinds_;  // in the order first used
    // Suites name a kind by a view of one constant on every call: the kind last found through
    // each such address is tried first (by address, then by name), before the walk through
    // every kind.
    struct RecentKind {
        const char* name = nullptr;
        std::size_t kind = 0;  // in kinds_
    };
    std::array<RecentKind, 64> recentKinds_{};
    static std::size_t recentSlot(const char* name);
    std::int64_t total_ = 0;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace aihost
