// Pref classes of the tests' own, standing in for the typed classes through the factory's
// testing hook, and a running plug-in with a preference file path under a temporary home.
// The host's ledger must be clean after every case.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "aip/PluginGlobals.h"
#include "aip/prefs/PersistentDictionary.h"
#include "core/detail/PluginGlobals.h"
#include "core/files/Files.h"
#include "core/json/JsonText.h"
#include "core/prefs/PrefData.h"
#include "core/prefs/detail/PrefClassesTesting.h"
#include "platform/temp_home.h"
#include "support/fixtures/running_plugin.h"

namespace stand_in {

// Any value kind; its code is the value's.
class ValuePref : public zel::core::PrefData {
public:
    ValuePref() = default;
    ValuePref(const ValuePref&) = default;
    using PrefData::operator=;
    PrefData* clone() const override { return new ValuePref(*this); }
};

// A style kind: its code whatever it holds; built from members, a new dictionary.
class StylePref : public zel::core::PrefData {
public:
    explicit StylePref(std::int32_t code) : code_(code) {}
    StylePref(std::int32_t code, const std::string& members, const std::string& key) : code_(code) {
        zel::json::Node* node = zel::json::parse(members);
        node->setKey(key);
        node->retain();  // one for the record, one for the wrapper
        bind(node, new zel::aip::PersistentDictionary(node));
    }
    StylePref(const StylePref&) = default;
    using PrefData::operator=;
    PrefData* clone() const override { return new StylePref(*this); }
    std::int32_t dataType() const override { return code_; }

private:
    std::int32_t code_;
};

inline bool isStyleCode(std::int32_t code) {
    switch (code) {
        case zel::core::PrefTypeDashStyle:
        case zel::core::PrefTypeDashStyleMap:
        case zel::core::PrefTypeFillStyle:
        case zel::core::PrefTypeFillStyleMap:
        case zel::core::PrefTypePathStyle:
        case zel::core::PrefTypePathStyleMap:
        case zel::core::PrefTypeStrokeStyle:
        case zel::core::PrefTypeStrokeStyleMap: return true;
        default: return false;
    }
}

inline zel::core::PrefData* makeUnbound(std::int32_t code) {
    if (isStyleCode(code)) return new StylePref(code);
    return new ValuePref;
}

constexpr const char* kDashMembers = R"({"__ct":2,"__lens":[3,1.5],"__off":0})";

}  // namespace stand_in

class PrefsWithStandIns : public RunningPlugin {
protected:
    void SetUp() override {
        RunningPlugin::SetUp();
        zel::core::testing::setUnboundPrefMaker(&stand_in::makeUnbound);
        const std::string maker = zel::core::appDataFolderPath("Kestrov", true);
        ASSERT_FALSE(maker.empty());
        ASSERT_TRUE(zel::core::createFolder(maker + "\\Plaqet 23", 0770));
        path_ = maker + "\\Plaqet 23\\Preferences";
    }
    void TearDown() override {
        zel::core::testing::setUnboundPrefMaker(nullptr);
        EXPECT_EQ(prefRegistry().size(), 0u);
        EXPECT_EQ(zel::aip::coreGlobals()->prefsRecords.size(), 0u);
        host.shutdown();
        EXPECT_TRUE(host.ledger().clean()) << host.ledger().report();
    }

    static zel::utils::Map<zel::json::Node*, zel::core::__IntPrefData*>& prefRegistry() {
        return zel::aip::coreGlobals()->prefRecords;
    }

    zel_test::TempHome home_;
    std::string path_;
};
