#include "core/events/Message.h"

#include <cstring>

namespace zel::core {

namespace {

bool inSteps(std::int32_t code, std::int32_t first, std::int32_t last) {
    return code >= first && code <= last && code % 10 == 0;
}

template <class T>
T fieldAt(const void* record, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
    return value;
}

}  // namespace

namespace message_codes {
bool action(std::int32_t code) { return code == 10; }
bool adapter(std::int32_t code) { return inSteps(code, 870, 940); }
bool clipboard(std::int32_t code) { return inSteps(code, 40, 70); }
bool filter(std::int32_t code) { return code == 120 || code == 130; }
bool layerList(std::int32_t code) { return inSteps(code, 140, 160); }
bool objectSet(std::int32_t code) { return inSteps(code, 300, 380); }
bool plugin(std::int32_t code) { return inSteps(code, 840, 860); }
bool preferences(std::int32_t code) { return inSteps(code, 500, 530); }
bool properties(std::int32_t code) { return code == 950 || code == 960; }
bool toolbox(std::int32_t code) { return inSteps(code, 680, 790); }
bool transformAgain(std::int32_t code) { return code == 800; }
bool workspace(std::int32_t code) { return inSteps(code, 810, 830); }
bool never(std::int32_t) { return false; }
}  // namespace message_codes

Message::Message(__IntMsgData* data, bool codeFits) : data_(data) { data_->valid = codeFits && data_->record != nullptr; }

Message::~Message() { delete data_; }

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

CustomArtMessage::CustomArtMessage(MessageType code, void* record)
    : Message(new __IntPluginGroupMsgData(code, record), inSteps(code, 390, 490)) {
    // Two of the plug-in group messages carry no art.
    if (valid() && code != 440 && code != 490) own<__IntPluginGroupMsgData>().art = fieldAt<AIArtHandle>(record, 40);
}

AIArtHandle CustomArtMessage::art() const { return own<__IntPluginGroupMsgData>().art; }

// ---- file formats --------------------------------------------------------------

namespace {
struct __IntFileFormatMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    void* fileFormat = nullptr;
};

bool isFileFormatCode(std::int32_t code) { return code == 80 || code == 81 || inSteps(code, 90, 110); }
}  // namespace

FileFormatMessage::FileFormatMessage(MessageType code, void* record)
    : Message(new __IntFileFormatMsgData(code, record),
              isFileFormatCode(code) && record != nullptr && fieldAt<void*>(record, 32) != nullptr) {
    if (valid()) own<__IntFileFormatMsgData>().fileFormat = fieldAt<void*>(record, 32);
}

void* FileFormatMessage::fileFormat() const { return own<__IntFileFormatMsgData>().fileFormat; }

// ---- notifications and timers ----------------------------------------------------

namespace {
struct __IntNotifyMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    Notifier* notifier = nullptr;
    ~__IntNotifyMsgData() override { delete notifier; }
};

struct __IntTimerMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    Timer* timer = nullptr;
    ~__IntTimerMsgData() override { delete timer; }
};
}  // namespace

NotifyMessage::NotifyMessage(const Notifier& notifier, MessageType code, void* record)
    : Message(new __IntNotifyMsgData(code, record), code == 290) {
    if (valid()) own<__IntNotifyMsgData>().notifier = new Notifier(notifier);
}

const Notifier* NotifyMessage::notifier() const { return own<__IntNotifyMsgData>().notifier; }

TimerMessage::TimerMessage(const Timer& timer, MessageType code, void* record)
    : Message(new __IntTimerMsgData(code, record), code == 540) {
    if (valid()) own<__IntTimerMsgData>().timer = new Timer(timer);
}

const Timer* TimerMessage::timer() const { return own<__IntTimerMsgData>().timer; }

// ---- tools -----------------------------------------------------------------------

namespace {

constexpr std::size_t kToolCursor = 40;
constexpr std::size_t kToolPressure = 56;
constexpr std::size_t kToolEvent = 64;
constexpr std::size_t kToolStylusWheel = 72;
constexpr std::size_t kToolTilt = 74;
constexpr std::size_t kToolBearing = 76;
constexpr std::size_t kToolRotation = 78;
constexpr std::size_t kEventModifiers = 20;

struct __IntToolMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    AIToolHandle tool = nullptr;
    ArtboardPoint cursor;
    double pressure = 0.5;
    double stylusWheel = 0.5;
    Angle tilt;
    Angle bearing;
    Angle rotation;
    std::uint32_t modifiers = 0;
};

// The host's 16-bit pressure scale: 127 means "no pressure information".
double unitPressure(std::int16_t value) { return value == 127 ? 0.5 : value / 255.0; }

Angle degreesOrZero(std::int16_t degrees) { return degrees != 0 ? Angle(degrees, 2) : Angle(); }

}  // namespace

ToolMessage::ToolMessage(AIToolHandle tool, MessageType code, void* record)
    : Message(new __IntToolMsgData(code, record), inSteps(code, 550, 670)) {
    if (!valid()) return;
    auto& data = own<__IntToolMsgData>();
    data.tool = tool;
    const double h = fieldAt<double>(record, kToolCursor);
    const double v = fieldAt<double>(record, kToolCursor + 8);
    data.cursor = ArtboardPoint(h, -v);
    data.pressure = unitPressure(fieldAt<std::int16_t>(record, kToolPressure));
    data.stylusWheel = unitPressure(fieldAt<std::int16_t>(record, kToolStylusWheel));
    data.tilt = degreesOrZero(fieldAt<std::int16_t>(record, kToolTilt));
    data.bearing = degreesOrZero(fieldAt<std::int16_t>(record, kToolBearing));
    data.rotation = degreesOrZero(fieldAt<std::int16_t>(record, kToolRotation));
    if (const void* event = fieldAt<const void*>(record, kToolEvent)) {
        const auto bits = fieldAt<std::uint16_t>(event, kEventModifiers);
        data.modifiers = ((bits & 0x200) ? 1u : 0u) | ((bits & 0x800) ? 2u : 0u) | ((bits & 0x100) ? 4u : 0u);
    }
}

AIToolHandle ToolMessage::tool() const { return own<__IntToolMsgData>().tool; }
ArtboardPoint ToolMessage::cursor() const { return own<__IntToolMsgData>().cursor; }
double ToolMessage::pressure() const { return own<__IntToolMsgData>().pressure; }
double ToolMessage::stylusWheel() const { return own<__IntToolMsgData>().stylusWheel; }
Angle ToolMessage::tilt() const { return own<__IntToolMsgData>().tilt; }
Angle ToolMessage::bearing() const { return own<__IntToolMsgData>().bearing; }
Angle ToolMessage::rotation() const { return own<__IntToolMsgData>().rotation; }
std::uint32_t ToolMessage::modifiers() const { return own<__IntToolMsgData>().modifiers; }

// ---- annotations -------------------------------------------------------------------

namespace {

constexpr std::size_t kAnnotationFirstFlag = 56;
constexpr std::size_t kAnnotationRects = 88;
constexpr std::size_t kAnnotationSecondFlag = 84;
constexpr std::size_t kAnnotationRectCount = 96;

struct __IntAnnotatorMsgData : __IntMsgData {
    using __IntMsgData::__IntMsgData;
    AIAnnotatorHandle annotator = nullptr;
    bool firstFlag = false;
    bool secondFlag = false;
    std::vector<Rect> rects;
};

}  // namespace

AnnotatorMessage::AnnotatorMessage(AIAnnotatorHandle annotator, MessageType code, void* record)
    : Message(new __IntAnnotatorMsgData(code, record), code == 20 || code == 30) {
    if (!valid()) return;
    auto& data = own<__IntAnnotatorMsgData>();
    data.annotator = annotator;
    data.firstFlag = fieldAt<void*>(record, kAnnotationFirstFlag) != nullptr;
    data.secondFlag = fieldAt<std::int32_t>(record, kAnnotationSecondFlag) != 0;
    const auto count = fieldAt<std::int32_t>(record, kAnnotationRectCount);
    const auto* rects = fieldAt<const double*>(record, kAnnotationRects);
    for (std::int32_t i = 0; rects != nullptr && i < count; ++i) {
        const double* r = rects + 4 * i;  // left, top, right, bottom
        data.rects.emplace_back(r[0], r[1], r[2] - r[0], r[3] - r[1]);
    }
}

AIAnnotatorHandle AnnotatorMessage::annotator() const { return own<__IntAnnotatorMsgData>().annotator; }
bool AnnotatorMessage::firstFlag() const { return own<__IntAnnotatorMsgData>().firstFlag; }
bool AnnotatorMessage::secondFlag() const { return own<__IntAnnotatorMsgData>().secondFlag; }
const std::vector<Rect>& AnnotatorMessage::updateRects() const { return own<__IntAnnotatorMsgData>().rects; }

}  // namespace zel::core
