/*
 * Counts outstanding references per kind and key, so a run can report what it never released. Each
 * kind owns a map of entries; add raises an entry's count, removeOne lowers it, and at zero the
 * entry is erased unless the kind keeps history, in which case its added total survives for tests
 * to read. outstanding lists every entry with a positive count in the order it was first added
 * since its count was last zero, filling empty details from the kind's describer. Kind lookups go
 * through a 64-slot cache keyed by the address of the kind name's characters.
 */
#include <aihost/ledger.h>

#include <algorithm>

#include <aihost/utf.h>

namespace aihost {

// A cache hit needs the stored address, an index still inside kinds_ and an equal name, so a
// different string at a recycled address falls through to the linear scan, which then refills the
// slot.
Ledger::Kind* Ledger::find(std::string_view kind) {
    RecentKind& recent = recentKinds_[recentSlot(kind.data())];
    if (recent.name == kind.data() && recent.kind < kinds_.size() && kinds_[recent.kind].name == kind)
        return &kinds_[recent.kind];
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i].name == kind) {
            recent = {kind.data(), i};
            return &kinds_[i];
        }
    return nullptr;
}

// The top six bits of the 64-bit product pick one of the 64 slots.
std::size_t Ledger::recentSlot(const char* name) {
    // Fibonacci hashing: the address's bits spread over the slots.
    constexpr int kSlotBits = 6;
    static_assert(std::tuple_size_v<decltype(recentKinds_)> == std::size_t{1} << kSlotBits);
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(name) * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
}

Ledger::Kind& Ledger::intern(std::string_view kind) {
    if (Kind* known = find(kind)) return *known;
    // push_back can reallocate kinds_, so a Kind reference from an earlier call must not be held
    // across this; cached indexes stay valid.
    kinds_.push_back(Kind{std::string(kind), {}, false, 0, {}});
    // Suites and accesses are taken again and again under one key, and tests ask how often;
    // every other key is a handle that is never reused, so its entry goes with its last
    // reference and the table does not grow with every object a run ever made.
    kinds_.back().keepsHistory = kind == ledger_kind::kSuite || kind == ledger_kind::kAccess;
    return kinds_.back();
}

void Ledger::add(std::string_view kind, std::string_view key, std::string_view detail) {
    Kind& k = intern(kind);
    // Most keys are handles added for the first time: one hash finds or makes the entry.
    Entry& e = k.entries.try_emplace(std::string(key)).first->second;
    // An order is given only while the count is zero, so a key released and added again sorts as
    // new.
    if (e.count == 0) e.order = nextOrder_++;
    ++e.count;
    ++e.added;
    if (!detail.empty()) e.detail.assign(detail);
    ++k.outstanding;
    ++total_;
}

Ledger::Entry* Ledger::live(std::string_view kind, std::string_view key) {
    Kind* k = find(kind);
    if (!k) return nullptr;
    const auto it = k->entries.find(key);
    return it == k->entries.end() || it->second.count == 0 ? nullptr : &it->second;
}

bool Ledger::remove(std::string_view kind, std::string_view key) { return removeOne(kind, key).has_value(); }

// Returns the count left, or nothing when the key has none outstanding: a key added twice gives 1,
// then 0, then nothing.
std::optional<std::int64_t> Ledger::removeOne(std::string_view kind, std::string_view key) {
    Kind* k = find(kind);
    if (!k) return std::nullopt;
    const auto it = k->entries.find(key);
    if (it == k->entries.end() || it->second.count == 0) return std::nullopt;
    const std::int64_t left = --it->second.count;
    if (left == 0) {
        if (k->keepsHistory)
            it->second.detail.clear();
        else
            k->entries.erase(it);
    }
    --k->outstanding;
    --total_;
    return left;
}

void Ledger::setDetail(std::string_view kind, std::string_view key, std::string_view detail) {
    if (Entry* e = live(kind, key)) e->detail.assign(detail);
}

void Ledger::describeKind(std::string_view kind, Describer describer) { intern(kind).describer = std::move(describer); }

std::int64_t Ledger::count(std::string_view kind, std::string_view key) const {
    const Entry* e = const_cast<Ledger*>(this)->live(kind, key);
    return e ? e->count : 0;
}

std::int64_t Ledger::count(std::string_view kind) const {
    const Kind* k = find(kind);
    return k ? k->outstanding : 0;
}

std::int64_t Ledger::added(std::string_view kind, std::string_view key) const {
    const Kind* k = find(kind);
    if (!k) return 0;
    const auto it = k->entries.find(key);
    return it == k->entries.end() ? 0 : it->second.added;
}

std::vector<LedgerEntry> Ledger::outstanding() const {
    std::vector<std::pair<std::uint64_t, LedgerEntry>> sorted;
    for (const Kind& k : kinds_)
        for (const auto& [key, e] : k.entries)
            if (e.count > 0) {
                // A stored detail wins; the describer is asked only for keys without one.
                std::string detail = e.detail.empty() && k.describer ? k.describer(key) : e.detail;
                sorted.push_back({e.order, LedgerEntry{k.name, key, e.count, std::move(detail)}});
            }
    // Orders are unique, so sorting by them alone gives a total order.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<LedgerEntry> out;
    out.reserve(sorted.size());
    for (auto& [order, entry] : sorted) out.push_back(std::move(entry));
    return out;
}

std::vector<LedgerEntry> Ledger::outstanding(std::string_view kind) const {
    std::vector<LedgerEntry> out;
    for (auto& e : outstanding())
        if (e.kind == kind) out.push_back(std::move(e));
    return out;
}

std::string Ledger::report() const {
    if (clean()) return "ledger: clean\n";
    const auto entries = outstanding();
    std::string out = "ledger: " + std::to_string(entries.size()) + " outstanding\n";
    for (const auto& e : entries) {
        out += "  " + e.kind + " " + e.key + " x" + std::to_string(e.count);
        if (!e.detail.empty()) out += " " + e.detail;
        out += "\n";
    }
    return out;
}

std::string Ledger::suiteKey(std::string_view name, std::int32_t version) {
    return utf::quote(name) + " " + std::to_string(version);
}

}  // namespace aihost
