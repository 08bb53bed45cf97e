// The user's document actions and the notifications the host sends around them: open,
// activate, save, save as, save a copy, print, close, and closing everything at quit.
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include <aihost/document_actions.h>
#include <aihost/document_file.h>
#include <aihost/documents.h>
#include <aihost/errors.h>
#include <aihost/render.h>
#include <aihost/utf.h>

namespace aihost {

namespace {

constexpr const char* kDocumentOpened = "AI Document Opened Notifier";
constexpr const char* kDocumentChanged = "AI Document Changed Notifier";
constexpr const char* kDocumentAboutToClose = "AI Document About To Close Notifier";
constexpr const char* kDocumentClosed = "AI Document Closed Notifier";

// A command the host announces before and after it runs.
struct Command {
    const char* name;  // in the trace line
    const char* before;
    const char* after;
};
constexpr Command kSave{"save", "AI Command Notifier: Before Save", "AI Command Notifier: After Save"};
constexpr Command kSaveAs{"save as", "AI Command Notifier: Before Save As", "AI Command Notifier: After Save As"};
constexpr Command kSaveCopy{"save a copy", "AI Command Notifier: Before Save A Copy As",
                            "AI Command Notifier: After Save A Copy As"};
constexpr Command kPrint{"print", "AI Command Notifier: Before Print", "AI Command Notifier: After Print"};

SPErr firstOf(SPErr first, SPErr next) { return first != kNoErr ? first : next; }

// Traces what an action did and keeps the line for the aihost tool.
void report(Application& app, std::string line) {
    app.trace(line);
    DocumentActionLog::of(app).lines.push_back(std::move(line));
}

std::string absolutePath(const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

std::string fileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Before, then what the command does, then After, then the line with the first non-zero
// result of the messages; a command that fails (it throws) is reported with its error and
// sends no After. A plug-in may close the document while it is notified: the command then
// finds no document and fails.
SPErr runCommand(Application& app, AIDocumentHandle document, const Command& command, const std::string& path,
                 const std::function<void(HostDocument&)>& act) {
    Documents::of(app).existing(document);
    const SPErr before = app.fireNotifier(command.before);
    const std::string line =
        "document " + std::string(command.name) + " " + handles::label(document) + " " + utf::quote(path) + " -> ";
    try {
        act(Documents::of(app).existing(document));
    } catch (const std::invalid_argument& e) {
        report(app, line + "failed: " + e.what());
        throw;
    }
    const SPErr result = firstOf(before, app.fireNotifier(command.after));
    report(app, line + formatCode(result));
    return result;
}

// Writes the document's file at `path` as a file of that name and path, not modified:
// what the document is once saved there.
void writeAs(Application& app, AIDocumentHandle document, const std::string& path) {
    Documents::of(app).writeFile(app, document, path, [&](DocumentSpec& values) {
        values.name = fileNameOf(path);
        values.path = absolutePath(path);
        values.modified = false;
    });
}

}  // namespace

AIDocumentHandle Application::openDocument(const std::string& path) {
    DocumentSpec spec = readFileAt(path);
    spec.name = fileNameOf(path);
    spec.path = absolutePath(path);
    spec.modified = false;
    const std::string name = spec.name;
    const AIDocumentHandle document = Documents::of(*this).make(*this, std::move(spec));
    report(*this, "document open " + handles::label(document) + " " + utf::quote(name) + " from " + utf::quote(path));
    fireNotifier(kDocumentOpened);
    fireNotifier(kDocumentChanged);
    return document;
}

SPErr Application::activateDocument(AIDocumentHandle document) {
    Documents& documents = Documents::of(*this);
    documents.existing(document);
    const bool another = documents.current() != document;
    documents.activate(document);
    report(*this, "document activate " + handles::label(document));
    return another ? fireNotifier(kDocumentChanged) : kNoErr;
}

SPErr Application::saveDocument(AIDocumentHandle document) {
    const std::string path = Documents::of(*this).existing(document).path;
    if (path.empty()) throw std::invalid_argument("aihost: " + handles::label(document) + " has no file to save to");
    return runCommand(*this, document, kSave, path, [&](HostDocument& saved) {
        writeAs(*this, document, saved.path);
        saved.modified = false;
    });
}

SPErr Application::saveDocumentAs(AIDocumentHandle document, const std::string& path) {
    return runCommand(*this, document, kSaveAs, path, [&](HostDocument& saved) {
        writeAs(*this, document, path);
        saved.name = fileNameOf(path);
        saved.path = absolutePath(path);
        saved.modified = false;
    });
}

SPErr Application::saveDocumentCopy(AIDocumentHandle document, const std::string& path) {
    return runCommand(*this, document, kSaveCopy, path, [&](HostDocument&) { writeAs(*this, document, path); });
}

SPErr Application::printDocument(AIDocumentHandle document, const std::string& picture) {
    if (!pictureFormat(picture)) throw std::invalid_argument("aihost: not a .png or .svg picture: " + picture);
    return runCommand(*this, document, kPrint, picture, [&](HostDocument&) {
        renderDocument(Documents::of(*this).spec(document), picture,
                       {.area = RenderArea::Artboard, .dpi = PictureResolution::of(*this).dpi});
    });
}

SPErr Application::closeDocument(AIDocumentHandle document) {
    Documents& documents = Documents::of(*this);
    documents.existing(document);
    const bool wasCurrent = documents.current() == document;
    SPErr result = fireNotifier(kDocumentAboutToClose);
    // A plug-in may have closed it while it was told.
    const HostDocument* closing = documents.find(document);
    if (!closing) return result;
    const bool modified = closing->modified;
    // By index: a component may make another while it lets go.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->documentClosing(document);
    documents.close(document);
    report(*this, "document close " + handles::label(document) + (modified ? " modified, discarded" : ""));
    result = firstOf(result, fireNotifier(kDocumentClosed));
    if (wasCurrent && documents.current()) result = firstOf(result, fireNotifier(kDocumentChanged));
    return result;
}

SPErr Application::closeAllDocuments() {
    SPErr result = kNoErr;
    // One at a time: a plug-in told of one closing may close or open others.
    while (!Documents::of(*this).newestFirst().empty())
        result = firstOf(result, closeDocument(Documents::of(*this).newestFirst().front()));
    return result;
}

}  // namespace aihost
