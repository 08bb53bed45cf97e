// "SP Basic Suite" 4: acquire and release suites by name and version (Application does
// the counting), string comparison and memory blocks.
#include <cstdlib>
#include <cstring>
#include <map>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

// Records every memory block handed out through this suite for one application, keyed by address
// so that only addresses in this map can be freed or reallocated.
struct Blocks : Application::Component {
    std::map<void*, std::string> live;  // address -> ledger key
    // Incremented before each use, so the first block is named "block#1", and the numbers are not
    // reused while the application lives.
    std::uint64_t next = 0;
    // Frees any blocks a plug-in never released when the component goes with the application; the
    // ledger entries are left as they stand.
    ~Blocks() override {
        for (auto& [address, key] : live) std::free(address);
    }
};

// The application traces these two ("acquire", "release") and checks their faults itself,
// as tests call them there directly.
SPErr AcquireSuite(Application& app, const char* name, std::int32_t version, const void** suite) {
    return app.acquireSuite(name, version, suite);
}

SPErr ReleaseSuite(Application& app, const char* name, std::int32_t version) { return app.releaseSuite(name, version); }

// A blocked call answers "equal".
Answer<ASBoolean, 1> IsEqual(HostCall&, const char* a, const char* b) {
    // Two null pointers compare equal and one null pointer does not. For example, ("ab", "ab")
    // gives true through strcmp, and ("ab", null) gives false.
    return a && b ? std::strcmp(a, b) == 0 : a == b;
}

SPErr AllocateBlock(HostCall& call, std::size_t size, void** block) {
    if (!block) return kSPBadParameterError;
    // A zero size is raised to one byte, so every successful allocation has its own non-null
    // address to key in the map and to free later.
    void* p = std::malloc(size ? size : 1);
    if (!p) return kSPOutOfMemoryError;
    auto& blocks = call.app().component<Blocks>();
    // The counter moves only after malloc has succeeded. For example, the third allocation of 16
    // bytes is "block#3" in the ledger, with the detail "16 bytes".
    std::string key = "block#" + std::to_string(++blocks.next);
    call.app().ledger().add(ledger_kind::kBlock, key, std::to_string(size) + " bytes");
    call.out(key);
    blocks.live.emplace(p, std::move(key));
    *block = p;
    return kNoErr;
}

SPErr FreeBlock(HostCall& call, void* block) {
    auto& blocks = call.app().component<Blocks>();
    auto it = blocks.live.find(block);
    // Null, foreign or already-freed addresses stop here with a parameter error and never reach
    // free.
    if (it == blocks.live.end()) return kSPBadParameterError;
    // The ledger entry goes first because it->second is the key, and erasing the map entry
    // destroys it.
    call.app().ledger().remove(ledger_kind::kBlock, it->second);
    blocks.live.erase(it);
    std::free(block);
    return kNoErr;
}

SPErr ReallocateBlock(HostCall& call, void* block, std::size_t newSize, void** newBlock) {
    auto& blocks = call.app().component<Blocks>();
    auto it = blocks.live.find(block);
    // The address is looked up before realloc, which may move the block. A null block with a valid
    // out-pointer acts like AllocateBlock.
    if (!newBlock || (block && it == blocks.live.end())) return kSPBadParameterError;
    // If realloc fails, the old block stays valid and stays in the map, so nothing changes.
    void* p = std::realloc(block, newSize ? newSize : 1);
    if (!p) return kSPOutOfMemoryError;
    std::string key;
    if (block) {
        // The key is copied before erase and then re-inserted under the possibly new address p.
        // The ledger row is kept, and only its size detail is updated.
        key = it->second;
        blocks.live.erase(it);
        call.app().ledger().setDetail(ledger_kind::kBlock, key, std::to_string(newSize) + " bytes");
    } else {
        key = "block#" + std::to_string(++blocks.next);
        call.app().ledger().add(ledger_kind::kBlock, key, std::to_string(newSize) + " bytes");
    }
    call.out(key);
    blocks.live.emplace(p, std::move(key));
    *newBlock = p;
    return kNoErr;
}

SPErr Undefined(HostCall&) { return kSPUnimplementedError; }

// The trace names a block by its key, or ptr for memory the host did not hand out.
void recordBlock(HostCall& call, void* block) {
    const auto& live = call.app().component<Blocks>().live;
    const auto it = live.find(block);
    // Traces "null" for a null pointer, the key (such as "block#2") for a live block, and "ptr"
    // for anything else.
    call.arg(block ? (it != live.end() ? it->second : std::string("ptr")) : "null");
}

void recordReallocateBlock(HostCall& call, void* block, std::size_t newSize, void**) {
    recordBlock(call, block);
    // The out-pointer is not traced; the block and the requested size are.
    call.num(static_cast<std::int64_t>(newSize));
}

}  // namespace

namespace suites {
const SuiteDef& basicSuite() {
    // The table and its definition are built once, on the first call, and shared from then on.
    static SPBasicSuite table{};
    static const SuiteDef def =
        SuiteBuilder(table, kSPBasicSuite, kSPBasicSuiteVersion)
            .fn<&SPBasicSuite::AcquireSuite, &AcquireSuite>("AcquireSuite")
            .fn<&SPBasicSuite::ReleaseSuite, &ReleaseSuite>("ReleaseSuite")
            .releases(ledger_kind::kSuite)
            .fn<&SPBasicSuite::IsEqual, &IsEqual>("IsEqual")
            .fn<&SPBasicSuite::AllocateBlock, &AllocateBlock>("AllocateBlock")
            .fn<&SPBasicSuite::FreeBlock, &FreeBlock, &recordBlock>("FreeBlock")
            .releases(ledger_kind::kBlock)
            .fn<&SPBasicSuite::ReallocateBlock, &ReallocateBlock, &recordReallocateBlock>("ReallocateBlock")
            .fn<&SPBasicSuite::Undefined, &Undefined>("Undefined")
            .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
