// Resources of a module. Windows keeps them inside the DLL; here each module
// compiles a table of them and registers it under its own module handle when it
// is loaded, so FindResourceW and friends can find them by module.
#pragma once
#include <cstddef>

extern "C" {

struct ZelResource {
    const char* type;          // resource type, e.g. "PNGI", "SVG ", "PiPL"
    unsigned int id;           // numeric id, 0 when the resource is named
    const char* name;          // name, or null when the resource has an id
    const unsigned char* data;
    std::size_t size;
};

// addressInModule is any address inside the registering module; it selects the module.
void ZelRegisterModuleResources(const void* addressInModule, const ZelResource* table, std::size_t count);
void ZelUnregisterModuleResources(const void* addressInModule);
}
