// Reading and writing JSON: the framework's own reader and writer against nlohmann::json,
// jsoncpp and RapidJSON, on the same texts (support/json_inputs.h), in MB/s of the input
// text. For each input and library: parse, compact write, pretty write (tabs) and a round
// trip (parse, then compact write). The texts and trees are made outside the timed loops.
// After the runs a table gives, per input and operation, how many times faster the
// framework is than nlohmann::json and how many times RapidJSON's time it takes.
#include <benchmark/benchmark.h>
#include <json/json.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/TimeKeepingReporter.h"
#include "support/json_inputs.h"
#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"

namespace {

// Each library is wrapped in a struct with the same members: a Tree type and static parse, compact
// and pretty. This lets run and registerLibrary be written once as templates over the library.
struct Zel {
    using Tree = zel::json::HeldNode;
    static Tree parse(const std::string& text) { return Tree(zel::json::parse(text)); }
    static std::string compact(const Tree& tree) { return zel::json::write(tree.get(), 0, 0); }
    static std::string pretty(const Tree& tree) { return zel::json::write(tree.get(), 1, 0); }
};

struct Nlohmann {
    using Tree = nlohmann::json;
    static Tree parse(const std::string& text) { return nlohmann::json::parse(text); }
    static std::string compact(const Tree& tree) { return tree.dump(); }
    static std::string pretty(const Tree& tree) { return tree.dump(1, '\t'); }
};

struct JsonCpp {
    using Tree = Json::Value;
    static Tree parse(const std::string& text) {
        // The reader is built once, on the first call, and shared by every later JsonCpp parse.
        // Building it is therefore not part of each timed parse.
        static const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        Tree tree;
        std::string errors;
        // A text jsoncpp refuses throws std::runtime_error carrying jsoncpp's own error text.
        if (!reader->parse(text.data(), text.data() + text.size(), &tree, &errors)) throw std::runtime_error(errors);
        return tree;
    }
    static std::string write(const Tree& tree, const char* indentation) {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = indentation;
        return Json::writeString(builder, tree);
    }
    static std::string compact(const Tree& tree) { return write(tree, ""); }
    static std::string pretty(const Tree& tree) { return write(tree, "\t"); }
};

struct RapidJson {
    using Tree = std::unique_ptr<rapidjson::Document>;
    static Tree parse(const std::string& text) {
        auto tree = std::make_unique<rapidjson::Document>();
        tree->Parse(text.data(), text.size());
        if (tree->HasParseError()) throw std::runtime_error("RapidJSON refused the text");
        return tree;
    }
    template <class Writer>
    static std::string write(const Tree& tree) {
        rapidjson::StringBuffer buffer;
        Writer writer(buffer);
        // Only the pretty writer is set to one tab per level. This matches nlohmann's dump(1,
        // '\t') and jsoncpp's "\t" indentation.
        if constexpr (std::is_same_v<Writer, rapidjson::PrettyWriter<rapidjson::StringBuffer>>) writer.SetIndent('\t', 1);
        tree->Accept(writer);
        // The length comes from GetSize rather than from a terminator.
        return std::string(buffer.GetString(), buffer.GetSize());
    }
    static std::string compact(const Tree& tree) { return write<rapidjson::Writer<rapidjson::StringBuffer>>(tree); }
    static std::string pretty(const Tree& tree) { return write<rapidjson::PrettyWriter<rapidjson::StringBuffer>>(tree); }
};

enum class Operation { Parse, CompactWrite, PrettyWrite, RoundTrip };

// The order here sets both the order of registration and the order of rows in the ratio table.
// Each name becomes the middle part of a benchmark's title.
constexpr std::pair<const char*, Operation> kOperations[] = {{"parse", Operation::Parse},
                                                             {"compact_write", Operation::CompactWrite},
                                                             {"pretty_write", Operation::PrettyWrite},
                                                             {"round_trip", Operation::RoundTrip}};

template <class Library>
void run(benchmark::State& state, const std::string& text, Operation operation) {
    // The tree is parsed once, before the timed loop, for the write operations. Parse and
    // RoundTrip still pay this untimed parse but never use its result.
    const auto tree = Library::parse(text);
    for (auto _ : state) {
        switch (operation) {
        // The result is a temporary destroyed at the end of each iteration, so freeing the tree is
        // counted in the timed time.
        case Operation::Parse: benchmark::DoNotOptimize(Library::parse(text)); break;
        case Operation::CompactWrite: benchmark::DoNotOptimize(Library::compact(tree)); break;
        case Operation::PrettyWrite: benchmark::DoNotOptimize(Library::pretty(tree)); break;
        case Operation::RoundTrip: benchmark::DoNotOptimize(Library::compact(Library::parse(text))); break;
        }
    }
    // Every operation counts the input text's size, writes included, so all MB/s figures share one
    // measure. For example, a 2 MB text run for 500 iterations reports 1000 MB.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

template <class Library>
void registerLibrary(const char* library, const json_inputs::Input& input) {
    for (const auto& [name, operation] : kOperations) {
        // Titles take the form "<input>/<operation>/<library>". printRatios rebuilds these exact
        // strings to look up times, so the two must stay in step.
        const std::string title = input.name + "/" + name + "/" + library;
        // The lambda keeps its own copy of the text and the operation for every later run.
        benchmark::RegisterBenchmark(title.c_str(), [text = input.text, operation = operation](benchmark::State& state) {
            run<Library>(state, text, operation);
        });
    }
}

// A ratio of two runs' times, or "-" when either did not run (a filter left it out).
void printRatio(double numerator, double denominator) {
    // Both times are per iteration. For example, 30 ms over 10 ms prints 3.00.
    if (numerator > 0 && denominator > 0) std::printf(" %12.2f", numerator / denominator);
    else std::printf(" %12s", "-");
}

void printRatios(const bench_support::TimeKeepingReporter& reporter, const std::vector<json_inputs::Input>& inputs) {
    // The first column is nlohmann's time over the framework's. The second is the framework's time
    // over RapidJSON's. jsoncpp runs but appears in neither column.
    std::printf("\n%-16s %-14s %12s %12s\n", "input", "operation", "nlohmann/zel", "zel/rapidjson");
    for (const json_inputs::Input& input : inputs) {
        for (const auto& [name, operation] : kOperations) {
            const std::string prefix = input.name + "/" + name + "/";
            const double zel = reporter.time(prefix + "zel");
            // A row is printed only when the framework's run is kept, so filtered or failed runs
            // leave no row.
            if (zel <= 0) continue;
            std::printf("%-16s %-14s", input.name.c_str(), name);
            printRatio(reporter.time(prefix + "nlohmann"), zel);
            printRatio(zel, reporter.time(prefix + "rapidjson"));
            std::printf("\n");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<json_inputs::Input> inputs = json_inputs::all();
    for (const json_inputs::Input& input : inputs) {
        registerLibrary<Zel>("zel", input);
        registerLibrary<Nlohmann>("nlohmann", input);
        registerLibrary<JsonCpp>("jsoncpp", input);
        registerLibrary<RapidJson>("rapidjson", input);
    }
    benchmark::Initialize(&argc, argv);
    // The program exits with 1 when any arguments are left that neither Google Benchmark nor this
    // program knows.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench_support::TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The reporter keeps the times of the finished runs, so the ratio table can only be printed
    // after RunSpecifiedBenchmarks returns.
    printRatios(reporter, inputs);
    benchmark::Shutdown();
    // The program fails when any run skipped with an error, such as a parse that threw.
    return reporter.anyFailed() ? 1 : 0;
}
