// Host suites a client calls itself, beside the framework's own: each acquired once
// through the host's basic suite, by name and version, into a pointer the client keeps,
// and released once with the same version. A suite the host refused stays absent: no call
// reaches it, and it is never released, since that release would take back an
// acquisition of someone else's.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zel::core {

class Art;

struct ArtName {
    std::string text;        // UTF-8
    bool isDefault = false;  // the host made it up: the art has no name of its own
};

class ClientSuites {
public:
    ClientSuites() = default;
    ClientSuites(const ClientSuites&) = delete;
    ClientSuites& operator=(const ClientSuites&) = delete;

    // Asks the host for the suite; true when it is held. One already held is not asked again.
    bool acquire(const std::string& name, std::int32_t version);
    bool holds(const std::string& name) const;
    // Releases every suite held, in the order acquired.
    void releaseAll();

    // The art's readable name through "AI Art Suite", read into a string of "AI Unicode
    // String Suite"; absent when either is not held or the host fails.
    std::optional<ArtName> artName(const Art& art) const;

    // A four-character key and the UTF-8 text stored under it.
    using StringParameter = std::pair<std::uint32_t, std::string>;
    // Plays a host action event through "AI Action Manager Suite": a new parameter block,
    // each string under its key, the play in the dialog mode, the block deleted. The
    // host's answer to the first step that failed, or to the play.
    std::int32_t playAction(const std::string& event, std::int32_t dialogMode,
                            const std::vector<StringParameter>& strings) const;

private:
    struct Held {
        std::string name;
        std::int32_t version;
        const void* suite;
    };
    const void* suite(const std::string& name) const;

    std::vector<Held> held_;
};

}  // namespace zel::core
