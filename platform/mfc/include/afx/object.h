// The root of the class library's objects and the command target under every window.
#pragma once
#include <windows.h>

class CObject {
public:
    virtual ~CObject() = default;
};

struct AFX_MSGMAP;

// The root of every message map: an empty one.
class CCmdTarget : public CObject {
public:
    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
};
