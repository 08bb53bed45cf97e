#include "internal_own_libraries.h"

#include <win32/testing_system.h>

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "internal_modules.h"

namespace win32impl {

namespace {

struct OwnLibraries {
    std::mutex lock;
    std::string folder;  // "" for the folder of libwin32.so
    std::map<std::string, const void*> tables;  // by file name
};

OwnLibraries& ownLibraries() {
    static OwnLibraries libraries;
    return libraries;
}

std::string folderOfThisLibrary() {
    const std::string path = modulePath(moduleBaseOf(reinterpret_cast<const void*>(&ownLibraryTable)));
    return std::filesystem::path(path).parent_path().string();
}

}  // namespace

const void* ownLibraryTable(const char* fileName, const char* entry, std::string& why) {
    OwnLibraries& libraries = ownLibraries();
    std::lock_guard guard(libraries.lock);
    if (const auto known = libraries.tables.find(fileName); known != libraries.tables.end()) return known->second;
    const std::string folder = libraries.folder.empty() ? folderOfThisLibrary() : libraries.folder;
    const std::string path = folder + "/" + fileName;
    // A library that cannot be had is asked for again at the next use: nothing is cached.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* text = dlerror();
        why = text != nullptr ? text : path + ": cannot be loaded";
        return nullptr;
    }
    using Entry = const void* (*)();
    const auto function = reinterpret_cast<Entry>(dlsym(library, entry));
    const void* table = function != nullptr ? function() : nullptr;
    if (table == nullptr) {
        why = path + ": no " + entry;
        dlclose(library);
        return nullptr;
    }
    // The library stays loaded for the life of the process, as the tables handed out point into it.
    libraries.tables.emplace(fileName, table);
    return table;
}

void resetOwnLibraries() { win32::testing::setOwnLibraryFolder(""); }

}  // namespace win32impl

namespace win32::testing {

void setOwnLibraryFolder(const std::string& folder) {
    win32impl::OwnLibraries& libraries = win32impl::ownLibraries();
    std::lock_guard guard(libraries.lock);
    libraries.folder = folder;
    libraries.tables.clear();
}

}  // namespace win32::testing
