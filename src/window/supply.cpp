// The pressure supply: engine start and stop, the pump tick, and the pressure displays.
#include "window/mainunit.h"

#include <QSlider>

void TfrmMain::btnStartEngineClick(QObject *) { }

void TfrmMain::TimerPumpTimer(QObject *) { }

void TfrmMain::ShowAccPressure()
{
    lblAccumulatorPressure->setCaption(QString::number(AccPressure));
    barAccPressure->setValue(AccPressure / 100); // the bar keeps the position within 0..30
    const int size = AccPressure / 100;
    FrontAcc->setWidth(size);
    FrontAcc->setHeight(size);
    RearAcc->setWidth(size);
    RearAcc->setHeight(size);
}

void TfrmMain::ShowSystemPressure()
{
    lblSystemPressure->setCaption(QString::number(SystemPressure));
    barSystemPressure->setValue(SystemPressure / 100);
}

void TfrmMain::SwitchWarningLampsOff()
{
    FrontAccWarningLampOn->hide();
    FrontAccWarningLampOff->show();
    RearAccWarningLampOn->hide();
    RearAccWarningLampOff->show();
    WarningLampsOff = true;
}

void TfrmMain::SwitchWarningLampsOn()
{
    FrontAccWarningLampOff->hide();
    RearAccWarningLampOff->hide();
    FrontAccWarningLampOn->show();
    RearAccWarningLampOn->show();
    WarningLampsOff = false;
}
