// The pressure chart module's one entry point.
#include "window/pressurechartmodule.h"

#include "window/pressurechart.h"

extern "C" Q_DECL_EXPORT QWidget *CorvaneCreatePressureChart(TfrmMain *frm)
{
    return new TPressureChart(frm);
}
