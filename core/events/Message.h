// Typed host messages. The dispatcher builds one per host call from the message code
// and the host's record; a message that does not fit its class is built invalid and
// then reports code 0 and no record.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/HostHandles.h"
#include "core/events/MessageType.h"
#include "core/events/Notifier.h"
#include "core/events/Timer.h"
#include "core/geo/Angle.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/Rect.h"

namespace zel::core {

class Annotator;
class Tool;
class DocumentView;
class FileFormat;
class MenuItem;
class Notification;
struct __IntMsgData;

class Message {
public:
    virtual ~Message();
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
    // The message code when valid, else 0.
    virtual MessageType type() const;
    // The host's record when valid, else null.
    virtual void* data() const;

protected:
    // A plain record of the code and the host's record.
    Message(MessageType code, void* record, bool codeFits);
    // Takes ownership of the record; marks it valid when the code fits and the record exists.
    Message(__IntMsgData* data, bool codeFits);
    // The record as the class that made it (defined with the record).
    template <class T>
    T& own() const;
    bool valid() const;

private:
    __IntMsgData* data_;
};

// A message class whose only rule is which codes it accepts.
template <bool (*Accepts)(std::int32_t)>
class CodedMessage : public Message {
public:
    CodedMessage(MessageType code, void* record) : Message(code, record, Accepts(code)) {}
};

namespace message_codes {
bool action(std::int32_t code);
bool adapter(std::int32_t code);
bool clipboard(std::int32_t code);
bool filter(std::int32_t code);
bool layerList(std::int32_t code);
bool objectSet(std::int32_t code);
bool plugin(std::int32_t code);
bool preferences(std::int32_t code);
bool properties(std::int32_t code);
bool toolbox(std::int32_t code);
bool transformAgain(std::int32_t code);
bool workspace(std::int32_t code);
bool never(std::int32_t code);
}  // namespace message_codes

using ActionMessage = CodedMessage<message_codes::action>;
using AdapterMessage = CodedMessage<message_codes::adapter>;
using ClipboardMessage = CodedMessage<message_codes::clipboard>;
using FilterMessage = CodedMessage<message_codes::filter>;
using LayerListMessage = CodedMessage<message_codes::layerList>;
using ObjectSetMessage = CodedMessage<message_codes::objectSet>;
using PluginMessage = CodedMessage<message_codes::plugin>;
using PreferencesMessage = CodedMessage<message_codes::preferences>;
using PropertiesMessage = CodedMessage<message_codes::properties>;
using ToolboxMessage = CodedMessage<message_codes::toolbox>;
using TransformAgainMessage = CodedMessage<message_codes::transformAgain>;
using WorkspaceMessage = CodedMessage<message_codes::workspace>;

// Live-effect messages are never valid: clients cannot read their code or record.
class LiveEffectMessage : public CodedMessage<message_codes::never> {
public:
    using CodedMessage::CodedMessage;
};
template <int Kind>
class LiveEffectKindMessage : public LiveEffectMessage {
public:
    using LiveEffectMessage::LiveEffectMessage;
};
using LiveEffectGoMessage = LiveEffectKindMessage<0>;
using LiveEffectEditParamsMessage = LiveEffectKindMessage<1>;
using LiveEffectInterpolateMessage = LiveEffectKindMessage<2>;
using LiveEffectInputMessage = LiveEffectKindMessage<3>;
using LiveEffectConvertColorSpaceMessage = LiveEffectKindMessage<4>;
using LiveEffectAdjustColorsMessage = LiveEffectKindMessage<5>;
using LiveEffectScaleParamsMessage = LiveEffectKindMessage<6>;
using LiveEffectMergeMessage = LiveEffectKindMessage<7>;
using LiveEffectGetSVGFilterMessage = LiveEffectKindMessage<8>;
using LiveEffectIsCompatibleMessage = LiveEffectKindMessage<9>;

// A pair outside the vocabulary: valid with code -10 even without a record.
class CustomMessage : public Message {
public:
    CustomMessage(const std::string& caller, const std::string& selector, MessageType code, void* record);
    std::string caller() const;
    std::string selector() const;
};

class CustomArtMessage : public Message {
public:
    CustomArtMessage(MessageType code, void* record);
    ArtHandle art() const;
};

class FileFormatMessage : public Message {
public:
    FileFormatMessage(MessageType code, void* record);
    // The file format of a valid message, else null.
    const FileFormat* fileFormat() const;
};

class MenuMessage : public Message {
public:
    MenuMessage(const MenuItem& item, MessageType code, void* record);
    // The menu item of a valid message, else null.
    MenuItem* menuItem() const;
};

class NotifyMessage : public Message {
public:
    NotifyMessage(const Notifier& notifier, MessageType code, void* record);
    const Notifier* notifier() const;
    // For a valid message of the art-objects-changed or detailed symbol-set notifier, the
    // notification made from the host's notify data; null for any other.
    const Notification* notification() const;
};

class TimerMessage : public Message {
public:
    TimerMessage(const Timer& timer, MessageType code, void* record);
    const Timer* timer() const;
};

class ToolMessage : public Message {
public:
    ToolMessage(const Tool& tool, MessageType code, void* record);
    // The tool of a valid message, else null.
    const Tool* tool() const;
    ArtboardPoint cursor() const;
    double pressure() const;
    double stylusWheel() const;
    Angle tilt() const;
    Angle bearing() const;
    Angle rotation() const;
    // 1 shift, 2 option, 4 command.
    std::uint32_t modifiers() const;
};

class AnnotatorMessage : public Message {
public:
    AnnotatorMessage(const Annotator& annotator, MessageType code, void* record);
    // The annotator and the view of a valid message, else null.
    const Annotator* annotator() const;
    const DocumentView* view() const;
    // The host's drawer while the host asks to draw, else null.
    void* drawer() const;
    // Whether the host gave a drawer, and whether its flag word is set.
    bool firstFlag() const;
    bool secondFlag() const;
    // The areas to redraw, in view coordinates.
    const std::vector<Rect>& updateRects() const;
};

}  // namespace zel::core
