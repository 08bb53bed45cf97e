// Opening and saving the simulated host's document files of 10 000 and 100 000 text frames
// (four layers, one with a sublayer; groups of ten point-text frames and a path; names,
// UUIDs, a few characters of text each, character features on every fourth frame, a
// dictionary on every fiftieth and a document dictionary with references to art):
//   open: Application::readDocumentFile of the file (the document closed outside the timing);
//   save: Application::writeDocumentFile of the opened document.
// After the runs each size is opened and saved once more in a fresh process of this program,
// which reports both times (wall and processor) and its peak resident memory: the table shows them,
// with the time per frame, so growth that is not linear stands out.
#include <aihost/application.h>
#include <aihost/art_names.h>
#include <aihost/document_file.h>
#include <benchmark/benchmark.h>
#include <support/TimeKeepingReporter.h>
#include <support/sizes_option.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace aihost;

constexpr int kLayers = 4;
constexpr int kFramesPerGroup = 10;
constexpr const char* kMeasureFlag = "--measure=";

std::array<std::uint8_t, 16> uuidOf(std::uint64_t n) {
    std::array<std::uint8_t, 16> id{0xd0, 0xc5};
    for (int i = 0; i < 8; ++i) id[8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (56 - 8 * i));
    return id;
}

EntrySpec entry(EntryKind kind) {
    EntrySpec e;
    e.kind = kind;
    return e;
}

EntrySpec textEntry(std::string text) {
    EntrySpec e = entry(EntryKind::UnicodeString);
    e.text = std::move(text);
    return e;
}

ArtSpec textFrame(int n) {
    ArtSpec art;
    ArtProperties& p = art.properties;
    p.type = ArtType::TextFrame;
    p.uuid = uuidOf(static_cast<std::uint64_t>(n) + 1);
    p.storedName = *encodeArtName("Label " + std::to_string(n));
    p.frame.anchor = {10.0 * (n % 50), 12.0 * (n / 50 % 60)};
    p.frame.matrix = {1, 0, 0, 1, p.frame.anchor.h, p.frame.anchor.v};
    const std::string digits = std::to_string(n);
    p.frame.story.text = u"Item " + std::u16string(digits.begin(), digits.end());
    p.frame.story.characters.resize(p.frame.story.text.size());
    if (n % 4 == 0) {
        TextLook look;
        look.features = TextFeatures{{{6, "12"}}};
        for (TextCharacter& c : p.frame.story.characters) c = TextCharacter(look);
    }
    if (n % 50 == 0) {
        art.dictionary["tag"] = textEntry("item");
        EntrySpec count = entry(EntryKind::Integer);
        count.integer = n;
        art.dictionary["count"] = count;
    }
    return art;
}

ArtSpec group(int firstFrame, int frames) {
    ArtSpec g;
    g.properties.type = ArtType::Group;
    g.properties.uuid = uuidOf(0x100000000ull + static_cast<std::uint64_t>(firstFrame));
    ArtSpec path;
    path.properties.type = ArtType::Path;
    path.properties.uuid = uuidOf(0x200000000ull + static_cast<std::uint64_t>(firstFrame));
    path.properties.closed = true;
    for (const AIRealPoint at : {AIRealPoint{0, 0}, AIRealPoint{100, 0}, AIRealPoint{100, 20}, AIRealPoint{0, 20}})
        path.properties.anchors.push_back({at, at, at, false});
    path.properties.style.fill = Color{0.9, 0.9, 0.8};
    for (int i = 0; i < frames; ++i) g.art.push_back(textFrame(firstFrame + i));
    g.art.push_back(std::move(path));
    return g;
}

DocumentSpec document(int frames) {
    DocumentSpec spec;
    spec.name = "bench.ai";
    spec.layers.clear();
    int made = 0;
    for (int l = 0; l < kLayers; ++l) {
        LayerSpec layer;
        layer.properties.title = "Layer " + std::to_string(l + 1);
        const int share = l + 1 < kLayers ? frames / kLayers : frames - made;
        std::vector<ArtSpec>& art = l == 0 ? layer.sublayers.emplace_back().art : layer.art;
        if (l == 0) layer.sublayers.back().properties.title = "Notes";
        for (int end = made + share; made < end; made += kFramesPerGroup)
            art.push_back(group(made, std::min(kFramesPerGroup, end - made)));
        spec.layers.push_back(std::move(layer));
    }
    for (int i = 0; i < 20; ++i) spec.dictionary["setting " + std::to_string(i)] = textEntry("value " + std::to_string(i));
    EntrySpec tagged = entry(EntryKind::Array);
    for (int n = 0; n < frames; n += std::max(1, frames / 100)) {
        EntrySpec ref = entry(EntryKind::UidRef);
        ref.art = uuidOf(static_cast<std::uint64_t>(n) + 1);
        tagged.array.push_back(ref);
    }
    spec.dictionary["tagged"] = tagged;
    return spec;
}

// The document files of each size, written once into a folder of their own.
class Files {
public:
    Files() : folder_(fs::temp_directory_path() / ("document_file_bench-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
    }
    ~Files() { fs::remove_all(folder_); }
    std::string of(int frames) {
        const fs::path path = folder_ / ("frames-" + std::to_string(frames) + ".json");
        if (!fs::exists(path)) writeDocumentFile(document(frames), path.string());
        return path.string();
    }
    std::string saved() const { return (folder_ / "saved.json").string(); }

private:
    fs::path folder_;
};

Files* files = nullptr;

void open(benchmark::State& state) {
    const std::string path = files->of(static_cast<int>(state.range(0)));
    Application app;
    for (auto _ : state) {
        const AIDocumentHandle document = app.readDocumentFile(path);
        state.PauseTiming();
        app.closeDocument(document);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void save(benchmark::State& state) {
    const std::string path = files->of(static_cast<int>(state.range(0)));
    Application app;
    const AIDocumentHandle document = app.readDocumentFile(path);
    for (auto _ : state) app.writeDocumentFile(document, files->saved());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Wall time and the process's processor time, which a busy machine does not stretch.
struct Clock {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t processor = std::clock();
    double wallMs() const { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count(); }
    double processorMs() const { return 1000.0 * static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC; }
};

// The process's peak resident memory (VmHWM: unlike getrusage's, it starts afresh at exec).
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

// The fresh process: opens and saves the file once and prints both times, the peak memory
// before the open and the peak memory overall.
int measure(const std::string& path, const std::string& saved) {
    Application app;
    const long before = peakKilobytes();
    const Clock opening;
    const AIDocumentHandle document = app.readDocumentFile(path);
    const double openMs = opening.wallMs(), openCpuMs = opening.processorMs();
    const Clock saving;
    app.writeDocumentFile(document, saved);
    const double saveMs = saving.wallMs(), saveCpuMs = saving.processorMs();
    std::printf("%.3f %.3f %.3f %.3f %ld %ld\n", openMs, openCpuMs, saveMs, saveCpuMs, before, peakKilobytes());
    return 0;
}

struct Measured {
    double openMs = 0, openCpuMs = 0, saveMs = 0, saveCpuMs = 0;
    long beforeKb = 0, peakKb = 0;
};

// Runs this program as the fresh process for one file.
bool measureInChild(const std::string& path, const std::string& saved, Measured& out) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return false;
    const std::string flag = std::string(kMeasureFlag) + path;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execl("/proc/self/exe", "document_file_bench", flag.c_str(), saved.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    FILE* answer = ::fdopen(pipeEnds[0], "r");
    const bool read = answer && std::fscanf(answer, "%lf %lf %lf %lf %ld %ld", &out.openMs, &out.openCpuMs, &out.saveMs, &out.saveCpuMs,
                                         &out.beforeKb, &out.peakKb) == 6;
    if (answer) std::fclose(answer);
    int status = 0;
    ::waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strncmp(argv[1], kMeasureFlag, std::strlen(kMeasureFlag)) == 0)
        return measure(argv[1] + std::strlen(kMeasureFlag), argv[2]);
    std::vector<char*> args;
    const std::vector<int> sizes = bench::takeSizes(argc, argv, {10000, 100000}, args);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    for (int size : sizes) {
        benchmark::RegisterBenchmark("open", open)->Arg(size)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("save", save)->Arg(size)->Unit(benchmark::kMillisecond);
    }
    Files theFiles;
    files = &theFiles;
    bench_support::TimeKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\none open and save in a fresh process (wall, and processor time in brackets)\n%8s %18s %18s %12s %12s %9s %9s\n",
                "frames", "open ms", "save ms", "open µs/fr", "save µs/fr", "peak MB", "base MB");
    int failed = reporter.anyFailed() ? 1 : 0;
    for (int size : sizes) {
        Measured m;
        if (!measureInChild(files->of(size), files->saved(), m)) {
            std::printf("%8d  the measuring process failed\n", size);
            failed = 1;
            continue;
        }
        std::printf("%8d %8.0f (%7.0f) %8.0f (%7.0f) %12.2f %12.2f %9.1f %9.1f\n", size, m.openMs, m.openCpuMs, m.saveMs,
                    m.saveCpuMs, 1000 * m.openMs / size, 1000 * m.saveMs / size, m.peakKb / 1024.0, m.beforeKb / 1024.0);
    }
    files = nullptr;
    benchmark::Shutdown();
    return failed;
}
