// The plug-in's dialog template 20, read from its hex text file and registered as an
// RT_DIALOG resource of the test program for as long as the object lives.
#pragma once

#include <win32/resources.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace platform_test {

class DialogTemplateResource {
public:
    DialogTemplateResource() {
        std::ifstream in(DIALOG_TEMPLATE_20);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line.substr(0, line.find('#')));
            std::string pair;
            while (words >> pair) bytes_.push_back(static_cast<unsigned char>(std::stoi(pair, nullptr, 16)));
        }
        entry_ = ZelResource{"RT_DIALOG", 20, nullptr, bytes_.data(), bytes_.size()};
        ZelRegisterModuleResources(&anchor, &entry_, 1);
    }
    ~DialogTemplateResource() { ZelUnregisterModuleResources(&anchor); }
    DialogTemplateResource(const DialogTemplateResource&) = delete;
    DialogTemplateResource& operator=(const DialogTemplateResource&) = delete;

    const std::vector<unsigned char>& bytes() const { return bytes_; }

private:
    static inline int anchor = 0;  // any address in the test program selects its module
    std::vector<unsigned char> bytes_;
    ZelResource entry_{};
};

}  // namespace platform_test
