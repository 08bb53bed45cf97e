#include <aihost/ledger.h>

#include <algorithm>

#include <aihost/utf.h>

namespace aihost {

namespace {
std::pair<std::string, std::string> makeKey(std::string_view kind, std::string_view key) {
    return {std::string(kind), std::string(key)};
}
}  // namespace

void Ledger::add(std::string_view kind, std::string_view key, std::string_view detail) {
    auto k = makeKey(kind, key);
    auto [it, inserted] = entries_.try_emplace(k);
    if (inserted) it->second.order = nextOrder_++;
    ++it->second.count;
    if (!detail.empty()) it->second.detail = std::string(detail);
    ++added_[k];
}

bool Ledger::remove(std::string_view kind, std::string_view key) {
    auto it = entries_.find(makeKey(kind, key));
    if (it == entries_.end()) return false;
    if (--it->second.count == 0) entries_.erase(it);
    return true;
}

void Ledger::setDetail(std::string_view kind, std::string_view key, std::string_view detail) {
    auto it = entries_.find(makeKey(kind, key));
    if (it != entries_.end()) it->second.detail = std::string(detail);
}

std::int64_t Ledger::count(std::string_view kind, std::string_view key) const {
    auto it = entries_.find(makeKey(kind, key));
    return it == entries_.end() ? 0 : it->second.count;
}

std::int64_t Ledger::count(std::string_view kind) const {
    std::int64_t n = 0;
    for (const auto& [k, e] : entries_)
        if (k.first == kind) n += e.count;
    return n;
}

std::int64_t Ledger::total() const {
    std::int64_t n = 0;
    for (const auto& [k, e] : entries_) n += e.count;
    return n;
}

std::int64_t Ledger::added(std::string_view kind, std::string_view key) const {
    auto it = added_.find(makeKey(kind, key));
    return it == added_.end() ? 0 : it->second;
}

std::vector<LedgerEntry> Ledger::outstanding() const {
    std::vector<std::pair<std::uint64_t, LedgerEntry>> sorted;
    for (const auto& [k, e] : entries_) sorted.push_back({e.order, LedgerEntry{k.first, k.second, e.count, e.detail}});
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
