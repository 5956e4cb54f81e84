// The files the pressure chart saves: its history as a CSV table, written whole or not at all.
#pragma once

#include "chart/pressurehistory.h"
#include "chart/pressureunit.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// A header line, then one row per sample and one per event, oldest first, and a last row at nowMs with the
// pressures that hold then: model time in seconds before nowMs (0 = nowMs, negative before), accumulator and
// system pressure in the chart's unit (named in the header: whole psi, or bar with three decimals), and the
// event's name on an event's row, whose pressures are those the event found. An event and a sample of the
// same moment: the event first. The decimal point is '.' whatever the user's language; fields with a comma or
// a quote are quoted.
QByteArray PressureHistoryCsv(const TPressureHistory &history, quint32 nowMs, PressureUnit unit);

// Writes a file through a temporary file in its folder that replaces it only once everything is written, so a
// failed write leaves the folder as it was; a character device (a terminal, /dev/null) is written directly,
// and other files that are neither plain files nor folders are refused. Empty on success, else what went
// wrong, for the user.
QString WriteFileWhole(const QString &path, const std::function<bool(QIODevice &)> &write);
