// A host application context around client code that runs outside a host call (a widget's
// callback, a platform entry). It is pushed on the application object of the moment and
// popped when the scope ends, on every path out of it, throws included, provided that object
// still exists (the code inside may have ended it). Nothing is pushed while there is none.
#pragma once

namespace zel::aip {

class Illustrator;

class AppContextScope {
public:
    // On the application object of the moment.
    AppContextScope();
    // On `application`; none when it is null.
    explicit AppContextScope(Illustrator* application);
    ~AppContextScope();
    AppContextScope(const AppContextScope&) = delete;
    AppContextScope& operator=(const AppContextScope&) = delete;

private:
    Illustrator* pushedOn_ = nullptr;
};

}  // namespace zel::aip
