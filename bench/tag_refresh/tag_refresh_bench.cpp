// The tag plug-in's work before a save, in documents of 1 000, 10 000 and 100 000 art
// objects (bench::TaggedDocument) whose first layer also holds the five simple tags:
//   refresh: "AI Command Notifier: Before Save" delivered to the real module, which
//            rewrites the five tags' kinds that a save refreshes (the two list kinds
//            write nothing yet, but still look for their tags);
//   bare:    one search for one tag written straight against the host's suites: the
//            current document's text frames by the matching art suite, each one's name
//            into a host string, converted to UTF-8, tested for the tag's name.
// Both run in one process against one simulated host; the documents are built before the
// timed loops, and the ledger is checked after each size outside them. A table of both
// times and their ratio per size follows the runs.
#include <aihost/application.h>
#include <aihost/art_names.h>
#include <aihost/utf.h>
#include <benchmark/benchmark.h>
#include <sdk/ai_art.h>
#include <sdk/ai_matching_art.h>
#include <sdk/ai_md_memory.h>
#include <sdk/ai_unicode_string.h>
#include <support/host_suite.h>
#include <support/tagged_document.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/ratio_table.h"

namespace {

constexpr const char* kTagNames[] = {"Plaqet User Name", "Plaqet Document Name", "Plaqet Document Path",
                                     "Plaqet Save Date", "Plaqet Print Date"};

aihost::ArtSpec tag(const char* name) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::TextFrame;
    spec.properties.storedName = *aihost::encodeArtName(name);
    spec.properties.frame.story.text = u"old";
    spec.properties.frame.story.characters.resize(3);
    return spec;
}

// The host with the tag plug-in started, and the document of the size being measured.
class Session {
public:
    Session() {
        host_.loadPlugin(PLAQET_MODULE);
        if (host_.startup() != 0 || host_.applicationStarted() != 0) std::abort();
        art_ = take<AIArtSuite>(kAIArtSuite, kAIArtSuiteVersion);
        matching_ = take<AIMatchingArtSuite>(kAIMatchingArtSuite, kAIMatchingArtSuiteVersion);
        memory_ = take<AIMdMemorySuite>(kAIMdMemorySuite, kAIMdMemorySuiteVersion);
        strings_ = take<AIUnicodeStringSuite>(kAIUnicodeStringSuite, kAIUnicodeStringSuiteVersion);
    }
    ~Session() {
        if (document_ != nullptr) host_.closeDocument(document_);
        for (const auto& [name, version] : taken_) host_.releaseSuite(name, version);
        host_.applicationShutdown();
        host_.shutdown();
    }

    void open(int artCount) {
        if (artCount == size_) return;
        if (document_ != nullptr) host_.closeDocument(document_);
        aihost::DocumentSpec spec = bench::TaggedDocument(artCount, "PlaqetTag").build();
        for (const char* name : kTagNames) spec.layers.front().art.push_back(tag(name));
        document_ = host_.newDocument(spec);
        size_ = artCount;
    }

    // Nothing is held but suites and the plug-ins' access to themselves, which the
    // framework takes on first use and keeps to the end.
    bool clean() const {
        for (const aihost::LedgerEntry& entry : host_.ledger().outstanding())
            if (entry.kind != "suite" && entry.kind != "access") return false;
        return true;
    }

    int refresh() { return host_.fireNotifier("AI Command Notifier: Before Save"); }

    // The number of frames named with the save date's tag name.
    int bare() const {
        const AIMatchingArtSpec spec{kTextFrameArt, 0, 0};
        AIArtHandle** matches = nullptr;
        ASInt32 count = 0;
        if (matching_->GetMatchingArt(&spec, 1, &matches, &count) != kNoErr) return -1;
        int found = 0;
        std::string text;
        for (ASInt32 i = 0; i < count; ++i) {
            AIUnicodeStringRef name = nullptr;
            strings_->Initialize(&name, "", 0, kAIUTF8CharacterEncoding);
            ASBoolean isDefault = false;
            std::int32_t needed = 0;
            if (art_->GetArtName((*matches)[i], name, &isDefault) == kNoErr && !isDefault &&
                strings_->GetAs(name, kAIUTF8CharacterEncoding, nullptr, 0, &needed) == kNoErr) {
                text.assign(static_cast<std::size_t>(needed) + 1, '\0');
                strings_->GetAs(name, kAIUTF8CharacterEncoding, text.data(), needed + 1, &needed);
                text.resize(static_cast<std::size_t>(needed));
                if (text.find("Plaqet Save Date") != std::string::npos) ++found;
            }
            strings_->Destroy(name);
        }
        memory_->MdMemoryDisposeHandle(reinterpret_cast<AIMdMemoryHandle>(matches));
        return found;
    }

private:
    template <class Suite>
    const Suite* take(const char* name, std::int32_t version) {
        taken_.emplace_back(name, version);
        return bench::acquireSuite<Suite>(host_, name, version);
    }

    aihost::Application host_;
    const AIArtSuite* art_ = nullptr;
    const AIMatchingArtSuite* matching_ = nullptr;
    const AIMdMemorySuite* memory_ = nullptr;
    const AIUnicodeStringSuite* strings_ = nullptr;
    AIDocumentHandle document_ = nullptr;
    int size_ = 0;
    std::vector<std::pair<const char*, std::int32_t>> taken_;
};

Session* session = nullptr;

void refresh(benchmark::State& state) {
    session->open(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (session->refresh() != 0) {
            state.SkipWithError("the notification failed");
            break;
        }
    }
    if (!session->clean()) state.SkipWithError("the refresh left references held");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void bare(benchmark::State& state) {
    session->open(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const int found = session->bare();
        if (found != 1) {
            state.SkipWithError("the scan missed the tag");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
    if (!session->clean()) state.SkipWithError("the scan left references held");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runPair(argc, argv, {1000, 10000, 100000}, session, "refresh", refresh, "bare", bare);
}
