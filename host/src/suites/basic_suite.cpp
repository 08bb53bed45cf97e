// "SP Basic Suite" 4: acquire and release suites by name and version (Application does
// the counting), string comparison and memory blocks.
#include <cstdlib>
#include <cstring>
#include <map>

#include <aihost/application.h>
#include <aihost/suite.h>

namespace aihost {
namespace {

constexpr const char* kSuite = kSPBasicSuite;

struct Blocks : Application::Component {
    std::map<void*, std::string> live;  // address -> ledger key
    std::uint64_t next = 0;
    ~Blocks() override {
        for (auto& [address, key] : live) std::free(address);
    }
};

SPErr AcquireSuite(const char* name, std::int32_t version, const void** suite) {
    Application* app = Application::current();
    return app ? app->acquireSuite(name, version, suite) : kNoApplicationErr;
}

SPErr ReleaseSuite(const char* name, std::int32_t version) {
    Application* app = Application::current();
    return app ? app->releaseSuite(name, version) : kNoApplicationErr;
}

ASBoolean IsEqual(const char* a, const char* b) {
    HostCall call(kSuite, "IsEqual");
    call.str(a).str(b);
    if (auto blocked = call.blocked()) return static_cast<ASBoolean>(*blocked != 0);
    const bool equal = a && b ? std::strcmp(a, b) == 0 : a == b;
    return static_cast<ASBoolean>(call.done(equal ? 1 : 0));
}

SPErr AllocateBlock(std::size_t size, void** block) {
    HostCall call(kSuite, "AllocateBlock");
    call.num(static_cast<std::int64_t>(size));
    if (auto blocked = call.blocked()) return *blocked;
    if (!block) return call.done(kSPBadParameterError);
    void* p = std::malloc(size ? size : 1);
    if (!p) return call.done(kSPOutOfMemoryError);
    auto& blocks = call.app()->component<Blocks>();
    std::string key = "block#" + std::to_string(++blocks.next);
    call.app()->ledger().add(ledger_kind::kBlock, key, std::to_string(size) + " bytes");
    call.out(key);
    blocks.live.emplace(p, std::move(key));
    *block = p;
    return call.done(kNoErr);
}

SPErr FreeBlock(void* block) {
    HostCall call(kSuite, "FreeBlock");
    if (!call.app()) return kNoApplicationErr;
    auto& blocks = call.app()->component<Blocks>();
    auto it = blocks.live.find(block);
    call.arg(block ? (it != blocks.live.end() ? it->second : std::string("ptr")) : "null");
    if (auto blocked = call.blocked()) return *blocked;
    if (it == blocks.live.end()) return call.done(kSPBadParameterError);
    call.app()->ledger().remove(ledger_kind::kBlock, it->second);
    blocks.live.erase(it);
    std::free(block);
    return call.done(kNoErr);
}

SPErr ReallocateBlock(void* block, std::size_t newSize, void** newBlock) {
    HostCall call(kSuite, "ReallocateBlock");
    if (!call.app()) return kNoApplicationErr;
    auto& blocks = call.app()->component<Blocks>();
    auto it = blocks.live.find(block);
    call.arg(block ? (it != blocks.live.end() ? it->second : std::string("ptr")) : "null");
    call.num(static_cast<std::int64_t>(newSize));
    if (auto blocked = call.blocked()) return *blocked;
    if (!newBlock || (block && it == blocks.live.end())) return call.done(kSPBadParameterError);
    void* p = std::realloc(block, newSize ? newSize : 1);
    if (!p) return call.done(kSPOutOfMemoryError);
    std::string key;
    if (block) {
        key = it->second;
        blocks.live.erase(it);
        call.app()->ledger().setDetail(ledger_kind::kBlock, key, std::to_string(newSize) + " bytes");
    } else {
        key = "block#" + std::to_string(++blocks.next);
        call.app()->ledger().add(ledger_kind::kBlock, key, std::to_string(newSize) + " bytes");
    }
    call.out(key);
    blocks.live.emplace(p, std::move(key));
    *newBlock = p;
    return call.done(kNoErr);
}

SPErr Undefined() {
    HostCall call(kSuite, "Undefined");
    if (auto blocked = call.blocked()) return *blocked;
    return call.done(kSPUnimplementedError);
}

}  // namespace

namespace suites {
const SuiteDef& basicSuite() {
    static SPBasicSuite table{};
    static const SuiteDef def = SuiteBuilder(table, kSPBasicSuite, kSPBasicSuiteVersion)
                                    .fn(&SPBasicSuite::AcquireSuite, "AcquireSuite", &AcquireSuite)
                                    .fn(&SPBasicSuite::ReleaseSuite, "ReleaseSuite", &ReleaseSuite)
                                    .fn(&SPBasicSuite::IsEqual, "IsEqual", &IsEqual)
                                    .fn(&SPBasicSuite::AllocateBlock, "AllocateBlock", &AllocateBlock)
                                    .fn(&SPBasicSuite::FreeBlock, "FreeBlock", &FreeBlock)
                                    .fn(&SPBasicSuite::ReallocateBlock, "ReallocateBlock", &ReallocateBlock)
                                    .fn(&SPBasicSuite::Undefined, "Undefined", &Undefined)
                                    .build();
    return def;
}
}  // namespace suites

}  // namespace aihost
