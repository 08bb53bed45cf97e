/*
 * Each scalar wrapper either makes a new node of its kind under the given key or views an existing
 * node, and its getters and setters pass straight to that node and return the node's answer. Reals
 * pass through cleanReal both when made and when set, so no NaN or infinity is written through
 * this class.
 */
#include "zel_plat/Sources/prefs/PersistentValues.h"

namespace zel::plat {

PersistentNumber::PersistentNumber(double value, const std::string& key)
    : PersistentData(json::Node::createReal(key, json::Node::cleanReal(value)), PersistentDataType::Number) {}

PersistentNumber::PersistentNumber(std::int64_t value, const std::string& key)
    : PersistentData(json::Node::createInteger(key, value), PersistentDataType::Number) {}

PersistentNumber::PersistentNumber(json::Node* node) : PersistentData(node, PersistentDataType::Number) {}

std::int64_t PersistentNumber::integerValue() const { return node_->integerValue(); }

bool PersistentNumber::setInteger(std::int64_t value) { return node_->setInteger(value); }

double PersistentNumber::realValue() const { return node_->doubleValue(); }

// Cleaning here too means setReal(NaN) stores 0, as the constructor would; integers need no
// cleaning.
bool PersistentNumber::setReal(double value) { return node_->setReal(json::Node::cleanReal(value)); }

PersistentString::PersistentString(const std::string& value, const std::string& key)
    : PersistentData(json::Node::createString(key, value), PersistentDataType::String) {}

PersistentString::PersistentString(json::Node* node) : PersistentData(node, PersistentDataType::String) {}

std::string PersistentString::value() const { return node_->valueAsString(); }

bool PersistentString::setValue(const std::string& value) { return node_->setString(value); }

PersistentBool::PersistentBool(json::Node* node) : PersistentData(node, PersistentDataType::Bool) {}

PersistentBool::PersistentBool(bool value, const std::string& key)
    : PersistentData(json::Node::createBool(key, value), PersistentDataType::Bool) {}

bool PersistentBool::value() const { return node_->boolValue(); }

bool PersistentBool::setValue(bool value) { return node_->setBool(value); }

}  // namespace zel::plat
