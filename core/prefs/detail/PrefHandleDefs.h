// The handle operations every pref class shares, defined once per class: clone gives a
// new handle of the class on the same record, and assignment from the class is the base's
// assignment. Implementation code only.
#pragma once

#define ZEL_PREF_HANDLE_DEFS(Class)                                             \
    PrefData* Class::clone() const { return new Class(*this); }                 \
    Class& Class::operator=(const Class& other) {                               \
        PrefData::operator=(other);                                             \
        return *this;                                                           \
    }
