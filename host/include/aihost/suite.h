// How the host defines its suites. Each suite is one file under host/src/suites/ that
// builds a SuiteDef with SuiteBuilder, plus one line in host/src/suites/suite_list.h.
// Example (the Unicode string suite):
//
//   static AIErr Length(AIUnicodeStringRef s, std::int32_t* n) {
//       HostCall call(kAIUnicodeStringSuite, "Length");
//       call.handle(s);
//       if (auto blocked = call.blocked()) return *blocked;   // no host, or an injected fault
//       ...
//       call.out(std::to_string(*n));
//       return call.done(kNoErr);                             // traces and answers
//   }
//   const SuiteDef& unicodeStringSuite() {
//       static AIUnicodeStringSuite table{};
//       static const SuiteDef def = SuiteBuilder(table, kAIUnicodeStringSuite, 10)
//           .fn(&AIUnicodeStringSuite::Length, "Length", &Length)
//           ...
//           .build();
//       return def;
//   }
//
// Every table entry no .fn names is filled with a placeholder that answers
// kSPUnimplementedError, traces "call <suite>.#<entry>() -> '!IMP' unimplemented" and is
// noted in Application::unimplementedCalls().
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <sdk/sp_basic.h>

namespace aihost {

class Application;

struct SuiteFunction {
    std::size_t entry;  // position in the table, counted from 1
    const char* name;
};

struct SuiteDef {
    const char* name = nullptr;
    std::int32_t version = 0;
    void* table = nullptr;  // handed to the plug-in by AcquireSuite
    std::size_t entries = 0;
    std::vector<SuiteFunction> functions;  // the implemented entries

    bool hasFunction(std::string_view function) const;
};

// Every suite the host offers, in the order of host/src/suites/suite_list.h.
const std::vector<const SuiteDef*>& allSuites();
const SuiteDef* findSuite(std::string_view name, std::int32_t version);
// Whether some version of a suite of this name exists.
bool suiteNameKnown(std::string_view name);

// The answer of a placeholder entry; see the top of this file.
SPErr unimplementedEntry(const char* suite, std::size_t entry);

namespace detail {
template <class Table>
inline const char* placeholderSuite = nullptr;

template <class Table, std::size_t Slot>
SPErr placeholder() {
    return unimplementedEntry(placeholderSuite<Table>, Slot + 1);
}

template <class Table, std::size_t... Slot>
void fillPlaceholders(void** slots, std::index_sequence<Slot...>) {
    ((slots[Slot] = slots[Slot] ? slots[Slot] : reinterpret_cast<void*>(&placeholder<Table, Slot>)), ...);
}
}  // namespace detail

// Fills a suite's function table; see the top of this file. One table type per suite
// (and version): the placeholders know their suite by the table type.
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
    }

    template <class Fn>
    SuiteBuilder& fn(Fn Table::*member, const char* name, Fn function) {
        table_.*member = function;
        const auto offset = reinterpret_cast<const char*>(&(table_.*member)) - reinterpret_cast<const char*>(&table_);
        def_.functions.push_back({static_cast<std::size_t>(offset) / sizeof(void*) + 1, name});
        return *this;
    }

    SuiteDef build() {
        detail::placeholderSuite<Table> = def_.name;
        detail::fillPlaceholders<Table>(reinterpret_cast<void**>(&table_),
                                        std::make_index_sequence<sizeof(Table) / sizeof(void*)>());
        return def_;
    }

private:
    Table& table_;
    SuiteDef def_;
};

// One call of a suite function by the plug-in: finds the application, checks for an
// injected fault and writes the trace line
//   call <suite>.<function>(<args>) -> <code>[ <out>...]
// Arguments and results are only formatted while the application traces.
class HostCall {
public:
    HostCall(std::string_view suite, std::string_view function);
    HostCall(const HostCall&) = delete;
    HostCall& operator=(const HostCall&) = delete;

    Application* app() const { return app_; }
    bool tracing() const { return tracing_; }

    HostCall& arg(std::string_view formatted);
    HostCall& num(std::int64_t value);
    HostCall& real(double value);
    HostCall& str(const char* text);                        // to the first NUL; null as null
    HostCall& text(const char* bytes, std::int64_t count);  // count < 0: to the first NUL
    HostCall& handle(const void* handle);                   // null, <kind>#<id> or ptr

    HostCall& out(std::string_view formatted);
    HostCall& outNum(std::int64_t value);
    HostCall& outStr(std::string_view text);
    HostCall& outHandle(const void* handle);
    HostCall& outReal(double value);

    // When there is no application (kNoApplicationErr, not traced) or a fault is injected
    // for this function (traced with " injected"): the code the function must answer.
    std::optional<SPErr> blocked();
    // Writes the trace line and returns code.
    SPErr done(SPErr code);

private:
    Application* app_;
    bool tracing_;
    std::string suite_;
    std::string function_;
    std::string args_;
    std::string outs_;
    int argCount_ = 0;
};

}  // namespace aihost
