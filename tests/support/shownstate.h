// What a user sees of the model, as lines that a failing comparison lists one by one.
#pragma once

#include "support/model.h"

#include <QStringList>

// The picture: pressures, every marker, pistons, pumps and the level.
inline QStringList shownPicture(const Model &model)
{
    const TfrmMain *f = model.frm;
    QStringList s;
    s << QStringLiteral("pressures %1 %2").arg(f->AccPressure).arg(f->SystemPressure);
    for (std::size_t i = 0; i < PipeCount; ++i) {
        QStringList positions;
        for (int position : model.markerPositions(Pipe(i)))
            positions << QString::number(position);
        s << QStringLiteral("%1 %2").arg(QLatin1String(PipeTable[i].name), positions.join(QLatin1Char(',')));
    }
    for (const tk::TShape *shape : { f->RightRamPiston, f->LeftRamPiston, f->FrontPump, f->RearPump })
        s << QStringLiteral("%1 %2x%3").arg(shape->objectName()).arg(shape->Width()).arg(shape->Height());
    s << QStringLiteral("level %1, fast %2").arg(f->BootLoadLevel).arg(f->FastLevelling);
    return s;
}

// The picture and what is to come: the timers that run.
inline QStringList shownState(const Model &model)
{
    QStringList s = shownPicture(model);
    for (const tk::TTimer *timer : model.frm->Timers())
        s << QStringLiteral("%1 %2").arg(timer->objectName()).arg(timer->Enabled());
    return s;
}
