// The scalar persistent values: a number (integer or real), a string and a bool.
#pragma once
#include <cstdint>
#include <string>

#include "zel_plat/Sources/prefs/PersistentData.h"

namespace zel::plat {

class PersistentNumber : public PersistentData {
public:
    static constexpr PersistentDataType kType = PersistentDataType::Number;

    // A new real node; NaN is stored as 0 and infinities as the largest finite doubles.
    PersistentNumber(double value, const std::string& key);
    PersistentNumber(std::int64_t value, const std::string& key);
    explicit PersistentNumber(json::Node* node);

    virtual std::int64_t integerValue() const;
    virtual bool setInteger(std::int64_t value);
    virtual double realValue() const;
    // Cleaned as the constructor does.
    virtual bool setReal(double value);
};

class PersistentString : public PersistentData {
public:
    static constexpr PersistentDataType kType = PersistentDataType::String;

    PersistentString(const std::string& value, const std::string& key);
    explicit PersistentString(json::Node* node);

    virtual std::string value() const;
    virtual bool setValue(const std::string& value);
};

class PersistentBool : public PersistentData {
public:
    static constexpr PersistentDataType kType = PersistentDataType::Bool;

    explicit PersistentBool(json::Node* node);
    PersistentBool(bool value, const std::string& key);

    virtual bool value() const;
    virtual bool setValue(bool value);
};

}  // namespace zel::plat
