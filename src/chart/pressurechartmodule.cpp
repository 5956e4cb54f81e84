// The pressure chart module's one entry point.
#include "chart/pressurechartmodule.h"

#include "chart/pressurechart.h"

extern "C" Q_DECL_EXPORT QWidget *CorvaneCreatePressureChart(TfrmMain *frm)
{
    return new TPressureChart(frm);
}
