// The pressure chart window lives in a module of its own, with Qt Charts, which the program loads when the
// chart is first opened: the libraries cost nothing at start-up nor in a session that never opens it.
#pragma once

class QWidget;
class TfrmMain;

inline constexpr char PressureChartModule[] = "corvane-chart";
// QWidget *CorvaneCreatePressureChart(TfrmMain *frm): a new chart window of the window's history.
inline constexpr char CreatePressureChartFunction[] = "CorvaneCreatePressureChart";
using CreatePressureChartFn = QWidget *(*)(TfrmMain *frm);
