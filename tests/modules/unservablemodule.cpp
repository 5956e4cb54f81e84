// A module that needs a function no program offers, as a module from another build would.
#include <QtGlobal>

extern "C" int CorvaneNobodyDefinesThis();

extern "C" Q_DECL_EXPORT int CorvaneTestAnswer()
{
    return CorvaneNobodyDefinesThis();
}
