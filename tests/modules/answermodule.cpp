// A module for the tests of module loading: one function with a known result.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int CorvaneTestAnswer()
{
    return 42;
}
