#include <aihost/ledger.h>

#include <algorithm>

#include <aihost/utf.h>

namespace aihost {

Ledger::Kind* Ledger::find(std::string_view kind) {
    for (Kind& k : kinds_)
        if (k.name == kind) return &k;
    return nullptr;
}

Ledger::Kind& Ledger::intern(std::string_view kind) {
    if (Kind* known = find(kind)) return *known;
    kinds_.push_back(Kind{std::string(kind), {}, false, 0, {}});
    // Suites and accesses are taken again and again under one key, and tests ask how often;
    // every other key is a handle that is never reused, so its entry goes with its last
    // reference and the table does not grow with every object a run ever made.
    kinds_.back().keepsHistory = kind == ledger_kind::kSuite || kind == ledger_kind::kAccess;
    return kinds_.back();
}

void Ledger::add(std::string_view kind, std::string_view key, std::string_view detail) {
    Kind& k = intern(kind);
    auto it = k.entries.find(key);
    if (it == k.entries.end()) it = k.entries.emplace(std::string(key), Entry{}).first;
    Entry& e = it->second;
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

bool Ledger::remove(std::string_view kind, std::string_view key) {
    Kind* k = find(kind);
    if (!k) return false;
    const auto it = k->entries.find(key);
    if (it == k->entries.end() || it->second.count == 0) return false;
    if (--it->second.count == 0) {
        if (k->keepsHistory)
            it->second.detail.clear();
        else
            k->entries.erase(it);
    }
    --k->outstanding;
    --total_;
    return true;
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
                std::string detail = e.detail.empty() && k.describer ? k.describer(key) : e.detail;
                sorted.push_back({e.order, LedgerEntry{k.name, key, e.count, std::move(detail)}});
            }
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
