/*
 * Defines the host message classes on one pattern. Each constructor hands the base a heap record
 * of its own record type, plus whether the code fits the class. The base marks the record valid
 * only when the code fits and a host record exists, and the subclass fills its extra fields only
 * for a valid message. Accessors reach those fields through own<T>(), so an invalid message
 * answers the record's defaults. The message_codes predicates give the code families of the plain
 * CodedMessage classes, and record types delete the core objects they hold.
 */
#include "core/events/Message.h"

#include <sdk/ai_annotator.h>
#include <sdk/ai_file_format.h>
#include <sdk/ai_notifier.h>
#include <sdk/ai_tool.h>

#include <cstring>

#include "aip/Suite.h"
#include "aip/document/DocumentView.h"
#include "core/detail/Bridge.h"
#include "core/document/DocumentView.h"
#include "core/events/Annotator.h"
#include "core/events/Notification.h"
#include "core/events/Tool.h"
#include "core/files/FileFormat.h"
#include "core/events/detail/__IntMsgData.h"

namespace zel::core {

namespace {

bool inSteps(std::int32_t code, std::int32_t first, std::int32_t last) {
    // Codes in a family step by ten, and the step test is on the code itself: with first 100 and
    // last 130, 110 passes while 115 and 140 fail.
    return code >= first && code <= last && code % 10 == 0;
}

template <class T>
T fieldAt(const void* record, std::size_t offset) {
    // Reads a field at a byte offset by memcpy, so the host record needs no alignment for T.
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
    return value;
}

}  // namespace

namespace message_codes {
bool action(std::int32_t code) { return code == ActionDoActionMessageType; }
bool adapter(std::int32_t code) { return inSteps(code, AdaptersStartUpMessageType, AdaptersSendMessageType); }
bool clipboard(std::int32_t code) { return inSteps(code, ClipboardGoMessageType, ClipboardDisposeMessageType); }
bool filter(std::int32_t code) { return code == FilterGetParametersMessageType || code == FilterGoMessageType; }
bool layerList(std::int32_t code) { return inSteps(code, LayerListPushMessageType, LayerListDeleteMessageType); }
bool objectSet(std::int32_t code) {
    return inSteps(code, ObjectSetDisposeContentsMessageType, ObjectSetInitializationDoneMessageType);
}
bool plugin(std::int32_t code) { return inSteps(code, AccessReloadMessageType, AccessUnloadMessageType); }
bool preferences(std::int32_t code) {
    return inSteps(code, PreferenceInitPanelMessageType, PreferenceDialogUpdateMessageType);
}
bool properties(std::int32_t code) {
    return code == PropertiesAcquireMessageType || code == PropertiesReleaseMessageType;
}
bool toolbox(std::int32_t code) { return inSteps(code, ToolboxStartToolboxMessageType, ToolboxSoftCycleToolMessageType); }
bool transformAgain(std::int32_t code) { return code == TransformAgainGoMessageType; }
bool workspace(std::int32_t code) { return inSteps(code, WorkspaceWriteMessageType, WorkspaceDefaultMessageType); }
// Backs the live-effect classes, which are therefore never valid.
bool never(std::int32_t) { return false; }
}  // namespace message_codes

// Validity is decided here from the fit and the record; a subclass may overwrite it afterwards, as
// CustomMessage does.
Message::Message(__IntMsgData* data, bool codeFits) : data_(data) { data_->valid = codeFits && data_->record != nullptr; }

// Used by CodedMessage, whose record is the plain __IntMsgData.
Message::Message(MessageType code, void* record, bool codeFits) : Message(new __IntMsgData(code, record), codeFits) {}

Message::~Message() { delete data_; }

bool Message::valid() const { return data_->valid; }

MessageType Message::type() const { return data_->valid ? data_->code : MessageType(0); }

void* Message::data() const { return data_->valid ? data_->record : nullptr; }

// ---- custom messages -----------------------------------------------------------

namespace {
struct __IntCustomMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    std::string caller;
    std::string selector;
};
}  // namespace

CustomMessage::CustomMessage(const std::string& caller, const std::string& selector, MessageType code, void* record)
    : Message(new __IntCustomMsgData(code, record), false) {
    // The one kind that is valid without a record.
    auto& data = own<__IntCustomMsgData>();
    // Overwrites the base's false with a test on the code alone, so a null record is accepted. For
    // any other code, caller and selector stay empty.
    data.valid = code == CustomMessageType;
    if (data.valid) {
        data.caller = caller;
        data.selector = selector;
    }
}

std::string CustomMessage::caller() const { return own<__IntCustomMsgData>().caller; }
std::string CustomMessage::selector() const { return own<__IntCustomMsgData>().selector; }

// ---- custom art ----------------------------------------------------------------

namespace {
struct __IntPluginGroupMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    AIArtHandle art = nullptr;
};
}  // namespace

// Valid only for codes stepped by ten within the plug-in group range. The art handle is then
// copied from a fixed offset of the host record; an invalid message leaves it null.
CustomArtMessage::CustomArtMessage(MessageType code, void* record)
    : Message(new __IntPluginGroupMsgData(code, record), inSteps(code, PluginGroupNotifyEditsMessageType, PluginGroupShowGroupContentsMessageType)) {
    // Two of the plug-in group messages carry no art.
    if (valid() && code != PluginGroupDisallowArtTypeMessageType && code != PluginGroupShowGroupContentsMessageType) own<__IntPluginGroupMsgData>().art = fieldAt<AIArtHandle>(record, 40);
}

AIArtHandle CustomArtMessage::art() const { return own<__IntPluginGroupMsgData>().art; }

// ---- file formats --------------------------------------------------------------

namespace {
struct __IntFileFormatMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    FileFormat* fileFormat = nullptr;
    ~__IntFileFormatMsgData() override { delete fileFormat; }
};

bool isFileFormatCode(std::int32_t code) {
    return code == FileFormatGetParametersMessageType || code == FileFormatSetParametersMessageType ||
           inSteps(code, FileFormatGoMessageType, FileFormatUpdateAI140MessageType);
}
}  // namespace

// Besides code and record, validity needs a non-null file-format handle at offset 32. The && order
// means a null record is never read.
FileFormatMessage::FileFormatMessage(MessageType code, void* record)
    : Message(new __IntFileFormatMsgData(code, record),
              isFileFormatCode(code) && record != nullptr && fieldAt<void*>(record, 32) != nullptr) {
    // The artboard-range suite is acquired for valid and invalid messages alike.
    zel::aip::Suite::ensure(kAIArtboardRangeSuite, kAIArtboardRangeSuiteVersion, &sAIArtboardRange);
    if (valid()) {
        // Wraps the handle read at the same offset that the validity test checked.
        own<__IntFileFormatMsgData>().fileFormat =
            new FileFormat(FileFormat::FileFormatFromImpl(fieldAt<AIFileFormatHandle>(record, 32)));
    }
}

const FileFormat* FileFormatMessage::fileFormat() const { return own<__IntFileFormatMsgData>().fileFormat; }

// ---- notifications and timers ----------------------------------------------------

namespace {
struct __IntNotifyMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    Notifier* notifier = nullptr;
    Notification* notification = nullptr;
    ~__IntNotifyMsgData() override {
        delete notification;
        delete notifier;
    }
};

// The notification a notifier type carries, made from the host's notify data; null for
// the types without one.
Notification* notificationFor(NotifierType type, const void* notifyData) {
    // Only these two notifier types yield a notification. Each is built from the type and the
    // host's notify data.
    if (type == ArtObjectsChangedNotifierType) return new ArtObjectsChangedNotification(type, notifyData);
    if (type == ArtSymbolSetDetailedChangeNotifierType) return new ArtSymbolSetChangedNotification(type, notifyData);
    return nullptr;
}

struct __IntTimerMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    Timer* timer = nullptr;
    ~__IntTimerMsgData() override { delete timer; }
};
}  // namespace

NotifyMessage::NotifyMessage(const Notifier& notifier, MessageType code, void* record)
    : Message(new __IntNotifyMsgData(code, record), code == NotifierNotifyMessageType) {
    // An invalid message stops here, leaving notifier and notification null.
    if (!valid()) return;
    auto& data = own<__IntNotifyMsgData>();
    // The notifier is copied so that the message keeps its own handle. The notification is chosen
    // by the notifier's type, not by anything in the record.
    data.notifier = new Notifier(notifier);
    data.notification = notificationFor(notifier.type(), static_cast<const AINotifierMessage*>(record)->notifyData);
}

const Notifier* NotifyMessage::notifier() const { return own<__IntNotifyMsgData>().notifier; }

const Notification* NotifyMessage::notification() const { return own<__IntNotifyMsgData>().notification; }

TimerMessage::TimerMessage(const Timer& timer, MessageType code, void* record)
    : Message(new __IntTimerMsgData(code, record), code == TimerGoMessageType) {
    // The timer is copied only for a valid message; otherwise timer() is null.
    if (valid()) own<__IntTimerMsgData>().timer = new Timer(timer);
}

const Timer* TimerMessage::timer() const { return own<__IntTimerMsgData>().timer; }

// ---- tools -----------------------------------------------------------------------

namespace {

struct __IntToolMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    ~__IntToolMsgData() override { delete tool; }
    Tool* tool = nullptr;
    ArtboardPoint cursor;
    // An invalid message keeps these defaults: cursor and angles default-constructed, pressure and
    // wheel 0.5, and no modifiers.
    double pressure = 0.5;
    double stylusWheel = 0.5;
    Angle tilt;
    Angle bearing;
    Angle rotation;
    std::uint32_t modifiers = 0;
};

// The host's 16-bit pressure scale: 127 means "no pressure information".
double unitPressure(std::int16_t value) { return value == 127 ? 0.5 : value / 255.0; }

// A zero from the host yields a default-constructed Angle instead of Angle(0, 2).
Angle degreesOrZero(std::int16_t degrees) { return degrees != 0 ? Angle(degrees, 2) : Angle(); }

}  // namespace

ToolMessage::ToolMessage(const Tool& tool, MessageType code, void* record)
    : Message(new __IntToolMsgData(code, record), inSteps(code, ToolEditOptionsMessageType, ToolAlternateSelectionToolDeActivateMessageType)) {
    if (!valid()) return;
    auto& data = own<__IntToolMsgData>();
    const auto& host = *static_cast<const AIToolMessage*>(record);
    data.tool = new Tool(tool);
    // The vertical coordinate is negated, so host (10, 20) becomes (10, -20).
    data.cursor = ArtboardPoint(host.cursor.h, -host.cursor.v);
    // Raw values are scaled by 255: 255 gives 1.0 and 51 gives 0.2. The value 127 gives exactly
    // 0.5 rather than 127/255, which is about 0.498.
    data.pressure = unitPressure(host.pressure);
    data.stylusWheel = unitPressure(host.stylusWheel);
    data.tilt = degreesOrZero(host.tilt);
    data.bearing = degreesOrZero(host.bearing);
    data.rotation = degreesOrZero(host.rotation);
    // Three host event bits are gathered into the 1, 2, 4 scheme, and all other bits are dropped.
    // Bits 0x900 give 2 | 4 = 6, and 0x200 alone gives 1. With no host event the value stays 0.
    if (host.event != nullptr) {
        const auto bits = host.event->modifiers;
        data.modifiers = ((bits & 0x200) ? 1u : 0u) | ((bits & 0x800) ? 2u : 0u) | ((bits & 0x100) ? 4u : 0u);
    }
}

const Tool* ToolMessage::tool() const { return own<__IntToolMsgData>().tool; }
ArtboardPoint ToolMessage::cursor() const { return own<__IntToolMsgData>().cursor; }
double ToolMessage::pressure() const { return own<__IntToolMsgData>().pressure; }
double ToolMessage::stylusWheel() const { return own<__IntToolMsgData>().stylusWheel; }
Angle ToolMessage::tilt() const { return own<__IntToolMsgData>().tilt; }
Angle ToolMessage::bearing() const { return own<__IntToolMsgData>().bearing; }
Angle ToolMessage::rotation() const { return own<__IntToolMsgData>().rotation; }
std::uint32_t ToolMessage::modifiers() const { return own<__IntToolMsgData>().modifiers; }

// ---- annotations -------------------------------------------------------------------

namespace {

struct __IntAnnotatorMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    Annotator* annotator = nullptr;
    // The drawer belongs to the host and is not deleted with the record, unlike the view and the
    // annotator.
    AIAnnotatorDrawer* drawer = nullptr;
    DocumentView* view = nullptr;
    bool firstFlag = false;
    bool secondFlag = false;
    std::vector<Rect> rects;
    ~__IntAnnotatorMsgData() override {
        delete view;
        delete annotator;
    }
};

}  // namespace

AnnotatorMessage::AnnotatorMessage(const Annotator& annotator, MessageType code, void* record)
    : Message(new __IntAnnotatorMsgData(code, record), code == AnnotationDrawMessageType || code == AnnotationInvalidateMessageType) {
    if (!valid()) return;
    auto& data = own<__IntAnnotatorMsgData>();
    const auto& host = *static_cast<const AIAnnotatorMessage*>(record);
    data.annotator = new Annotator(annotator);
    // Both flags reduce host fields to booleans: a non-null drawer, and a non-zero flag word.
    data.firstFlag = host.drawer != nullptr;
    data.secondFlag = host.flags != 0;
    // The view shares the record of every other handle of it; the drawer is the host's
    // whether or not that record existed before.
    auto* impl = new zel::aip::DocumentView(host.view);
    data.view = new DocumentView(wrapDocumentView(&impl));
    data.drawer = host.drawer;
    // Each host rectangle becomes left, top, width and height, so left 10, top 5, right 30, bottom
    // 25 give (10, 5, 20, 20). A null array yields no rectangles, whatever the count.
    for (std::int32_t i = 0; host.updateRects != nullptr && i < host.updateRectCount; ++i) {
        const AIRealRect& r = host.updateRects[i];
        data.rects.emplace_back(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}

const Annotator* AnnotatorMessage::annotator() const { return own<__IntAnnotatorMsgData>().annotator; }
const DocumentView* AnnotatorMessage::view() const { return own<__IntAnnotatorMsgData>().view; }
void* AnnotatorMessage::drawer() const { return own<__IntAnnotatorMsgData>().drawer; }
bool AnnotatorMessage::firstFlag() const { return own<__IntAnnotatorMsgData>().firstFlag; }
bool AnnotatorMessage::secondFlag() const { return own<__IntAnnotatorMsgData>().secondFlag; }
const std::vector<Rect>& AnnotatorMessage::updateRects() const { return own<__IntAnnotatorMsgData>().rects; }

}  // namespace zel::core
