// Error codes of the simulated host, besides the SP codes of <sdk/sp_basic.h>.
#pragma once
#include <cstdint>
#include <string>

#include <sdk/ai_custom_color.h>
#include <sdk/ai_document.h>
#include <sdk/sp_basic.h>

namespace aihost {

// The AI suites' "bad parameter" (the host SDK's kBadParameterErr): a null out pointer,
// a dead or unknown handle, an index out of range, an unknown encoding.
constexpr SPErr kBadParameterErr = spErrCode('P', 'A', 'R', 'M');
// "AI Custom Color Suite": the name is taken by a custom colour of another definition.
constexpr SPErr kNameInUseErr = spErrCode('N', 'm', 'U', 's');
// An edit of locked art or a locked layer, or art placed into a locked or hidden layer or
// a locked group.
constexpr SPErr kLockedErr = spErrCode('L', 'O', 'C', 'K');
// A suite function was called while no aihost::Application lives in the process.
constexpr SPErr kNoApplicationErr = spErrCode('N', 'o', 'A', 'p');
// The host has no current document.
using ::kNoDocumentErr;
// "AI Custom Color Suite": no colour of that name in the current document.
using ::kNotFoundErr;
// Application::chooseMenuItem of a disabled item: the user cannot choose it.
constexpr SPErr kMenuItemDisabledErr = spErrCode('M', 'D', 'i', 's');
// "AI Folders Suite" could not make a folder it was asked to create.
constexpr SPErr kCantCreateFolderErr = spErrCode('F', 'l', 'd', 'r');
// "AI Preference Suite": no value is stored under the name asked for.
constexpr SPErr kNoSuchPreferenceErr = spErrCode('N', 'o', 'P', 'f');
// "AI Data Filter Suite": the plug-in's module has no resource of that type and id or name.
constexpr SPErr kResourceNotFoundErr = spErrCode('R', 's', 'r', 'c');
// An exception reached one of the host's boundaries: PluginMain let it out (what
// Application::send reports), or a suite function's implementation threw (what the plug-in
// gets from the suite function).
constexpr SPErr kThrewErr = spErrCode('T', 'h', 'r', 'w');
// What an injected failure answers when no code is given (aihost --fail, HOST.md "Fault
// injection"): a code no suite function answers otherwise, so a plug-in that passes it on
// shows where it came from.
constexpr SPErr kInjectedFailureErr = spErrCode('F', 'a', 'i', 'l');
// The header check value the host puts at offset 0 of every message record.
using ::kSPValidSPMessageData;

// How the trace writes a result code: "0"; four printable ASCII bytes (most significant
// first) in single quotes, such as 'S!Fd'; any other value in decimal.
std::string formatCode(std::int32_t code);

}  // namespace aihost
