// How the host defines its suites. Each suite is one file under host/src/suites/ that
// builds a SuiteDef with SuiteBuilder, plus one line in host/src/suites/suite_list.h.
// Example (the Unicode string suite):
//
//   AIErr Length(HostCall& call, AIUnicodeStringRef s, std::int32_t* n) {
//       const HostString* string = UnicodeStrings::of(call.app()).find(s);
//       if (!string || !n) return kBadParameterErr;
//       *n = ...;
//       call.outNum(*n);                          // the outputs the trace line shows
//       return kNoErr;
//   }
//   const SuiteDef& unicodeStringSuite() {
//       using T = AIUnicodeStringSuite;
//       static T table{};
//       static const SuiteDef def = SuiteBuilder(table, kAIUnicodeStringSuite, 10)
//           .fn<&T::Length, &Length>("Length")
//           ...
//           .build();
//       return def;
//   }
//
// An implementation holds only the function's logic: it takes the entry's arguments after
// a HostCall& and answers an error code. SuiteBuilder puts a generated noexcept
// trampoline (aihost/trampoline.h) in the table in its place, which finds the
// application, records the arguments by their types, answers injected faults, writes the
// trace line and turns an exception into kThrewErr. Variations:
// - a function that answers a value instead of an error code returns Answer<T> (or
//   Answer<T, kWhenBlocked>);
// - a function whose arguments the type rules do not trace as wanted names a recorder,
//   `void record(HostCall&, <the entry's arguments>)`: .fn<&T::F, &F, &record>("F");
// - a function that takes Application& instead of HostCall& traces itself and checks its
//   own faults (AcquireSuite and ReleaseSuite, whose lines are "acquire" and "release");
//   the trampoline only finds the application and catches;
// - a function that takes back a counted reference says so after its .fn:
//   .fn<&T::Destroy, &Destroy>("Destroy").releases(ledger_kind::kUnicodeString).
//
// Every table entry no .fn names is filled with a placeholder that answers
// kSPUnimplementedError, traces "call <suite>.#<entry>() -> '!IMP' unimplemented" and is
// noted in Application::unimplementedCalls().
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <sdk/sp_basic.h>

#include <aihost/host_call.h>
#include <aihost/trampoline.h>

namespace aihost {

struct SuiteFunction {
    std::size_t entry;  // position in the table, counted from 1
    const char* name;
    // The ledger kind of the reference the function takes back (ReleaseSuite, Destroy ...),
    // empty for other functions: a release the host refuses leaves its reference counted.
    std::string_view releases;
};

struct SuiteDef {
    const char* name = nullptr;
    std::int32_t version = 0;
    void* table = nullptr;  // handed to the plug-in by AcquireSuite
    std::size_t entries = 0;
    std::vector<SuiteFunction> functions;  // the implemented entries

    const SuiteFunction* function(std::string_view name) const;
    bool hasFunction(std::string_view name) const { return function(name) != nullptr; }
};

// Every suite the host offers, in the order of host/src/suites/suite_list.h.
const std::vector<const SuiteDef*>& allSuites();
const SuiteDef* findSuite(std::string_view name, std::int32_t version);
// Whether some version of a suite of this name exists.
bool suiteNameKnown(std::string_view name);
// The implemented function of that name in some version of the suite, or null.
const SuiteFunction* findFunction(std::string_view suite, std::string_view function);

// The answer of a placeholder entry; see the top of this file.
SPErr unimplementedEntry(const char* suite, std::size_t entry) noexcept;

namespace detail {
template <class Table, std::size_t Slot>
SPErr placeholder() noexcept {
    return unimplementedEntry(suiteName<Table>, Slot + 1);
}

template <class Table, std::size_t... Slot>
void fillPlaceholders(void** slots, std::index_sequence<Slot...>) {
    ((slots[Slot] = slots[Slot] ? slots[Slot] : reinterpret_cast<void*>(&placeholder<Table, Slot>)), ...);
}
}  // namespace detail

// Fills a suite's function table; see the top of this file. One table type per suite
// (and version): the trampolines and placeholders know their suite by the table type.
template <class Table>
class SuiteBuilder {
    static_assert(std::is_trivially_copyable_v<Table>);
    static_assert(sizeof(Table) % sizeof(void*) == 0, "a suite table is a sequence of pointers");

public:
    SuiteBuilder(Table& table, const char* name, std::int32_t version) : table_(table) {
        std::memset(static_cast<void*>(&table_), 0, sizeof(Table));
        def_.name = name;
        def_.version = version;
        def_.table = &table_;
        def_.entries = sizeof(Table) / sizeof(void*);
        detail::suiteName<Table> = name;
    }

    // Puts the trampoline of Impl (and of Recorder, when given) in the entry Member; see
    // the top of this file.
    template <auto Member, auto Impl, auto Recorder = nullptr>
    SuiteBuilder& fn(const char* name) {
        using Entry = std::remove_cvref_t<decltype(table_.*Member)>;
        detail::functionName<Table, Member> = name;
        table_.*Member = detail::trampolineFor<Table, Member, Impl, Recorder>(Entry{});
        const auto offset = reinterpret_cast<const char*>(&(table_.*Member)) - reinterpret_cast<const char*>(&table_);
        def_.functions.push_back({static_cast<std::size_t>(offset) / sizeof(void*) + 1, name, {}});
        return *this;
    }

    // Marks the function named last as one that takes back a reference of a ledger kind.
    SuiteBuilder& releases(std::string_view ledgerKind) {
        def_.functions.back().releases = ledgerKind;
        return *this;
    }

    SuiteDef build() {
        detail::fillPlaceholders<Table>(reinterpret_cast<void**>(&table_),
                                        std::make_index_sequence<sizeof(Table) / sizeof(void*)>());
        return def_;
    }

private:
    Table& table_;
    SuiteDef def_;
};

}  // namespace aihost
