<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Modules</name>
    <message>
        <source>%1 is not in any of these folders: %2</source>
        <translation>%1 ist in keinem dieser Ordner: %2</translation>
    </message>
    <message>
        <source>%1 has no function %2</source>
        <translation>%1 hat keine Funktion %2</translation>
    </message>
</context>
<context>
    <name>PressureChart</name>
    <message>
        <source>Engine started</source>
        <translation>Motor gestartet</translation>
    </message>
    <message>
        <source>Engine stopped</source>
        <translation>Motor gestoppt</translation>
    </message>
    <message>
        <source>Brake: Hard</source>
        <translation>Bremse: Stark</translation>
    </message>
    <message>
        <source>Brake: Soft</source>
        <translation>Bremse: Sanft</translation>
    </message>
    <message>
        <source>Brake: Off</source>
        <translation>Bremse: Aus</translation>
    </message>
    <message>
        <source>Pressure chart</source>
        <translation>Druckdiagramm</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Druckspeicher</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Time in seconds (0 = now)</source>
        <translation>Zeit in Sekunden (0 = jetzt)</translation>
    </message>
    <message>
        <source>Pressure (psi)</source>
        <translation>Druck (psi)</translation>
    </message>
    <message>
        <source>Pressures over the last minute</source>
        <translation>Drücke der letzten Minute</translation>
    </message>
    <message>
        <source>Accumulator and system pressure in psi over the last minute, with marks where the engine started or stopped and where a brake item was chosen.</source>
        <translation>Speicher- und Systemdruck in psi während der letzten Minute, mit Marken, wo der Motor gestartet oder gestoppt und wo eine Bremsstellung gewählt wurde.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Corvane Hydraulics teaching model</source>
        <translation>Lehrmodell Corvane Hydraulics</translation>
    </message>
    <message>
        <source>Version 1.1  01. April 2005</source>
        <translation>Version 1.1  1. April 2005</translation>
    </message>
    <message>
        <source>© 2005 E. Marsh Ltd.</source>
        <translation>© 2005 E. Marsh Ltd.</translation>
    </message>
    <message>
        <source>Please send your comments by e-mail to ed@example.org</source>
        <translation>Anmerkungen bitte per E-Mail an ed@example.org</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Driving with open doors....?</source>
        <translation>Mit offenen Türen fahren....?</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Front Accumulator|Has a static nitrogen pressure of 1000 psi. It is built up by the hydraulic pumps to 2500 psi when the engine starts.</source>
        <translation>Vorderer Druckspeicher|Hat einen statischen Stickstoffdruck von 1000 psi. Sobald der Motor läuft, bauen die Hydraulikpumpen den Druck auf 2500 psi auf.</translation>
    </message>
    <message>
        <source>Rear Accumulator|Has a static nitrogen pressure of 1000 psi. It is built up by the hydraulic pumps to 2500 psi when the engine starts.</source>
        <translation>Hinterer Druckspeicher|Hat einen statischen Stickstoffdruck von 1000 psi. Sobald der Motor läuft, bauen die Hydraulikpumpen den Druck auf 2500 psi auf.</translation>
    </message>
    <message>
        <source>Rear Hydraulic Pump|Builds up the nitrogen pressure in the rear accumulator to 2500 psi when the engine runs.</source>
        <translation>Hintere Hydraulikpumpe|Baut bei laufendem Motor den Stickstoffdruck im hinteren Druckspeicher auf 2500 psi auf.</translation>
    </message>
    <message>
        <source>Front Hydraulic Pump|Builds up the nitrogen pressure in the front accumulator to 2500 psi when the engine runs.</source>
        <translation>Vordere Hydraulikpumpe|Baut bei laufendem Motor den Stickstoffdruck im vorderen Druckspeicher auf 2500 psi auf.</translation>
    </message>
    <message>
        <source>Right Height Control Ram|Pushes the spring seat down when the boot is loaded so that the car remains its standing height.</source>
        <translation>Rechter Höhenregelzylinder|Drückt den Federteller nach unten, wenn der Kofferraum beladen ist, damit das Auto seine normale Höhe behält.</translation>
    </message>
    <message>
        <source>Left Height Control Ram|Pushes the spring seat down when the boot is loaded so that the car remains its standing height.</source>
        <translation>Linker Höhenregelzylinder|Drückt den Federteller nach unten, wenn der Kofferraum beladen ist, damit das Auto seine normale Höhe behält.</translation>
    </message>
    <message>
        <source>Hydraulic Fluid Reservoir|Contains the MX363 fluid in two chambers, front and rear.</source>
        <translation>Vorratsbehälter für Hydraulikflüssigkeit|Enthält die Flüssigkeit MX363 in zwei Kammern, vorn und hinten.</translation>
    </message>
    <message>
        <source>Right Height Control Valve (HCV)|Opens for pressurized fluid to enter the ram when the boot or the back seats are loaded.</source>
        <translation>Rechtes Höhenregelventil|Öffnet sich und lässt Flüssigkeit unter Druck in den Höhenregelzylinder, wenn Kofferraum oder Rücksitze beladen werden.</translation>
    </message>
    <message>
        <source>Left Height Control Valve (HCV)|Opens for pressurized fluid to enter the ram when the boot or the back seats are loaded.</source>
        <translation>Linkes Höhenregelventil|Öffnet sich und lässt Flüssigkeit unter Druck in den Höhenregelzylinder, wenn Kofferraum oder Rücksitze beladen werden.</translation>
    </message>
    <message>
        <source>Front Right Hand Front Wheel Caliper</source>
        <translation>Vorderer Bremssattel am rechten Vorderrad</translation>
    </message>
    <message>
        <source>Front Left Hand Front Wheel Caliper</source>
        <translation>Vorderer Bremssattel am linken Vorderrad</translation>
    </message>
    <message>
        <source>Rear Right Hand Front Wheel Caliper</source>
        <translation>Hinterer Bremssattel am rechten Vorderrad</translation>
    </message>
    <message>
        <source>Rear Left Hand Front Wheel Caliper</source>
        <translation>Hinterer Bremssattel am linken Vorderrad</translation>
    </message>
    <message>
        <source>Right Rear Wheel Caliper</source>
        <translation>Bremssattel am rechten Hinterrad</translation>
    </message>
    <message>
        <source>Left Rear Wheel Caliper</source>
        <translation>Bremssattel am linken Hinterrad</translation>
    </message>
    <message>
        <source>Master Cylinder|Non-powered circuit. Stepping on the brake pedal presses brake fluid into the lower pistons of the rear wheel calipers.</source>
        <translation>Hauptbremszylinder|Bremskreis ohne Hilfskraft. Ein Tritt auf das Bremspedal drückt Bremsflüssigkeit in die unteren Kolben der Bremssättel an den Hinterrädern.</translation>
    </message>
    <message>
        <source>Upper Distribution Valve|When the brake pedal is pressed, this valve opens for fluid to enter the pipes for the rear calipers on the front wheels.</source>
        <translation>Oberes Verteilerventil|Wird das Bremspedal getreten, öffnet dieses Ventil und lässt Flüssigkeit in die Leitungen zu den hinteren Bremssätteln der Vorderräder.</translation>
    </message>
    <message>
        <source>Lower Distribution Valve|This valve opens for fluid to the front calipers on the front wheels and the upper pistons in the rear wheel calipers.</source>
        <translation>Unteres Verteilerventil|Dieses Ventil öffnet der Flüssigkeit den Weg zu den vorderen Bremssätteln der Vorderräder und zu den oberen Kolben der Bremssättel an den Hinterrädern.</translation>
    </message>
    <message>
        <source>Front Accumulator Valve|When the pressure in the accumulators reaches 2500 psi, the valve opens and lets the fluid return unpressured to the reservoir.</source>
        <translation>Vorderes Druckspeicherventil|Erreicht der Druck in den Druckspeichern 2500 psi, öffnet das Ventil und lässt die Flüssigkeit drucklos in den Vorratsbehälter zurückfließen.</translation>
    </message>
    <message>
        <source>Rear Accumulator Valve|When the pressure in the accumulators reaches 2500 psi, the valve opens and lets the fluid return unpressured to the reservoir.</source>
        <translation>Hinteres Druckspeicherventil|Erreicht der Druck in den Druckspeichern 2500 psi, öffnet das Ventil und lässt die Flüssigkeit drucklos in den Vorratsbehälter zurückfließen.</translation>
    </message>
    <message>
        <source>Solenoid Valve|When this valve is activated, it sends a &quot;signal pressure&quot; to the HCVs putting them in &quot;Fast Leveling&quot; mode.</source>
        <translation>Magnetventil|Wird dieses Ventil betätigt, schickt es einen „Signaldruck“ an die Höhenregelventile und schaltet sie auf „schnelles Nivellieren“.</translation>
    </message>
    <message>
        <source>Low Pressure Restrictor|Ensures that the fluid is not pressurized when it enters the return pipe.</source>
        <translation>Niederdruckdrossel|Sorgt dafür, dass die Flüssigkeit drucklos in die Rücklaufleitung gelangt.</translation>
    </message>
    <message>
        <source>High Pressure Restrictor|Slows down the movement of the fluid before it enters the solenoid valve.</source>
        <translation>Hochdruckdrossel|Verlangsamt die Strömung der Flüssigkeit, bevor sie in das Magnetventil gelangt.</translation>
    </message>
    <message>
        <source>Interior Lights</source>
        <translation>Innenbeleuchtung</translation>
    </message>
    <message>
        <source>Interior Lights|Opening a door puts the interior lights on. This activates the Solenoid valve.</source>
        <translation>Innenbeleuchtung|Beim Öffnen einer Tür geht die Innenbeleuchtung an. Dadurch wird das Magnetventil betätigt.</translation>
    </message>
    <message>
        <source>Brake linkage</source>
        <translation>Bremsgestänge</translation>
    </message>
    <message>
        <source>Warning Lamp on Facia for Front Circuit|This warning lamp on the facia lights up if the pressure in the front circuit is too low.</source>
        <translation>Warnleuchte im Armaturenbrett für den vorderen Kreis|Diese Warnleuchte im Armaturenbrett leuchtet auf, wenn der Druck im vorderen Kreis zu niedrig ist.</translation>
    </message>
    <message>
        <source>Warning Lamp on Facia for Rear Circuit|This warning lamp on the facia lights up if the pressure in the rear circuit is too low.</source>
        <translation>Warnleuchte im Armaturenbrett für den hinteren Kreis|Diese Warnleuchte im Armaturenbrett leuchtet auf, wenn der Druck im hinteren Kreis zu niedrig ist.</translation>
    </message>
    <message>
        <source>Deceleration conscious pressure limiting valve (G-valve)|Limits the pressure to the rear wheel calipers on hard braking to keep the rear wheels from sliding.</source>
        <translation>Verzögerungsabhängiges Druckbegrenzungsventil (G-Ventil)|Begrenzt beim starken Bremsen den Druck zu den Bremssätteln der Hinterräder, damit die Hinterräder nicht rutschen.</translation>
    </message>
    <message>
        <source>Maltrey Corvane Hydraulic System</source>
        <translation>Hydrauliksystem des Maltrey Corvane</translation>
    </message>
    <message>
        <source>Engine stopped</source>
        <translation>Motor steht</translation>
    </message>
    <message>
        <source>Front wheels</source>
        <translation>Vorderräder</translation>
    </message>
    <message>
        <source>Rear wheels</source>
        <translation>Hinterräder</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>leveling</source>
        <translation>nivellieren</translation>
    </message>
    <message>
        <source>This computer model is</source>
        <translation>Dieses Computermodell ist</translation>
    </message>
    <message>
        <source>© 2005 E. Marsh Ltd. Model and drawings by E. Marsh</source>
        <translation>© 2005 E. Marsh Ltd. Modell und Zeichnungen von E. Marsh</translation>
    </message>
    <message>
        <source>Acc.:</source>
        <translation>Sp.:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Start engine</source>
        <translation>Motor starten</translation>
    </message>
    <message>
        <source>Push brakes 30 times</source>
        <translation>Bremse 30-mal treten</translation>
    </message>
    <message>
        <source>Boot Load</source>
        <translation>Beladung</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Doors</source>
        <translation>Türen</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Gang</translation>
    </message>
    <message>
        <source>P/N</source>
        <translation>P/N</translation>
    </message>
    <message>
        <source>D/R</source>
        <translation>D/R</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Bremse</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Accumulator pressure</source>
        <translation>Speicherdruck</translation>
    </message>
    <message>
        <source>System pressure</source>
        <translation>Systemdruck</translation>
    </message>
    <message>
        <source>%1 psi</source>
        <translation>%1 psi</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Unpowered master circuit</source>
        <translation>Hauptkreis ohne Hilfskraft</translation>
    </message>
    <message>
        <source>Power brakes and levelling</source>
        <translation>Hilfskraftbremse + Niveau</translation>
    </message>
    <message>
        <source>Power brakes</source>
        <translation>Hilfskraftbremse</translation>
    </message>
    <message>
        <source>Solenoiod signal</source>
        <translation>Signal vom Magnetventil</translation>
    </message>
    <message>
        <source>Return flow</source>
        <translation>Rücklauf</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Stop engine</source>
        <translation>Motor stoppen</translation>
    </message>
    <message>
        <source>Engine running</source>
        <translation>Motor läuft</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Half</source>
        <translation>&amp;Halb</translation>
    </message>
    <message>
        <source>&amp;Quarter</source>
        <translation>&amp;Viertel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Geschwindigkeit</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Pressure chart</source>
        <translation>&amp;Druckdiagramm</translation>
    </message>
    <message>
        <source>The pressure chart cannot be opened: %1</source>
        <translation>Das Druckdiagramm lässt sich nicht öffnen: %1</translation>
    </message>
</context>
</TS>
