// The tests that recognise a stored dictionary as a path style value, or as the field map
// of one, by the members it holds: a member is present when it is there and not JSON
// null. Tests ask only for members, so a dictionary with more members still passes. Null
// passes none.
#pragma once

namespace zel::aip { class PersistentDictionary; }

namespace zel::core {

bool isDashStyleMapDict(const zel::aip::PersistentDictionary* dict);
bool isDashStyleDict(const zel::aip::PersistentDictionary* dict);
bool isStrokeStyleMapDict(const zel::aip::PersistentDictionary* dict);
bool isStrokeStyleDict(const zel::aip::PersistentDictionary* dict);
bool isFillStyleMapDict(const zel::aip::PersistentDictionary* dict);
bool isFillStyleDict(const zel::aip::PersistentDictionary* dict);
bool isPathStyleMapDict(const zel::aip::PersistentDictionary* dict);
bool isPathStyleDict(const zel::aip::PersistentDictionary* dict);

}  // namespace zel::core
