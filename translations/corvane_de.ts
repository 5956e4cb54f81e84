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
    <message>
        <source>%1 is damaged: the file is shorter than it says.</source>
        <translation>%1 ist beschädigt: Die Datei ist kürzer, als sie angibt.</translation>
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
        <translation>Motor abgestellt</translation>
    </message>
    <message>
        <source>Brake: Hard</source>
        <translation>Bremse: Stark</translation>
    </message>
    <message>
        <source>Brake: Soft</source>
        <translation>Bremse: Leicht</translation>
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
        <source>Pressures over the last minute</source>
        <translation>Drücke der letzten Minute</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Save the pressure chart</source>
        <translation>Druckdiagramm speichern</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Accumulator and system pressure over the last minute, with marks where the engine started or stopped and where a brake item was chosen. The line below the chart reads the latest pressures, and the Events tab lists the marks.</source>
        <translation>Speicher- und Systemdruck während der letzten Minute, mit Markierungen, wo der Motor gestartet oder abgestellt und wo eine Bremsstellung gewählt wurde. Die Zeile unter dem Diagramm nennt die aktuellen Drücke, die Registerkarte „Ereignisse“ listet die Markierungen auf.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Einheit:</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>Ereig&amp;nisse</translation>
    </message>
    <message>
        <source>Pressure (%1)</source>
        <translation>Druck (%1)</translation>
    </message>
    <message>
        <source>Model time in seconds (0 = now)</source>
        <translation>Modellzeit in Sekunden (0 = jetzt)</translation>
    </message>
    <message>
        <source>%1 s: accumulator %2, system %3</source>
        <translation>%1 s: Druckspeicher %2, System %3</translation>
    </message>
    <message>
        <source>Now: accumulator %1, system %2</source>
        <translation>Jetzt: Druckspeicher %1, System %2</translation>
    </message>
    <message>
        <source>pressure-chart</source>
        <translation>Druckdiagramm</translation>
    </message>
    <message>
        <source>The pressure chart could not be saved as %1.

%2</source>
        <translation>Das Druckdiagramm konnte nicht als %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Accumulator (%1)</source>
        <translation>Druckspeicher (%1)</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>System (%1)</translation>
    </message>
    <message>
        <source>The data could not be written.</source>
        <translation>Die Daten konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Time (s, 0 = now)</source>
        <translation>Zeit (s, 0 = jetzt)</translation>
    </message>
    <message>
        <source>Model time (s, 0 = saved)</source>
        <translation>Modellzeit (s, 0 = gespeichert)</translation>
    </message>
    <message>
        <source>Half speed: 1 model second = 2 s</source>
        <translation>Halbes Tempo: 1 Modellsekunde = 2 s</translation>
    </message>
    <message>
        <source>Quarter speed: 1 model second = 4 s</source>
        <translation>Vierteltempo: 1 Modellsekunde = 4 s</translation>
    </message>
    <message>
        <source>Fault set or cleared</source>
        <translation>Fehler geändert</translation>
    </message>
    <message>
        <source>It is not a file that can be replaced.</source>
        <translation>Das ist keine Datei, die ersetzt werden kann.</translation>
    </message>
    <message>
        <source>CSV table, decimal point &apos;.&apos;, comma between fields (*.csv)</source>
        <translation>CSV-Tabelle, Dezimalpunkt &apos;.&apos;, Komma zwischen Feldern (*.csv)</translation>
    </message>
    <message>
        <source>Pressures over the last %1 seconds</source>
        <translation>Drücke der letzten %1 Sekunden</translation>
    </message>
    <message>
        <source>S&amp;pan:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>%1 at %2 s: accumulator %3, system %4</source>
        <translation>%1 bei %2 s: Druckspeicher %3, System %4</translation>
    </message>
    <message>
        <source>Brakes pushed</source>
        <translation>Pedal getreten</translation>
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
    <message>
        <source>Version %1  01. April 2005</source>
        <translation>Version %1  1. April 2005</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Driving with open doors....?</source>
        <translation>Mit offenen Türen fahren....?</translation>
    </message>
    <message>
        <source>Front Accumulator|Has a static nitrogen pressure of 1000 psi. It is built up by the hydraulic pumps to 2500 psi when the engine starts.</source>
        <translation>Vorderer Druckspeicher|Hat einen statischen Stickstoffdruck von 1000 psi. Läuft der Motor, bauen die Hydraulikpumpen ihn auf 2500 psi auf.</translation>
    </message>
    <message>
        <source>Rear Accumulator|Has a static nitrogen pressure of 1000 psi. It is built up by the hydraulic pumps to 2500 psi when the engine starts.</source>
        <translation>Hinterer Druckspeicher|Hat einen statischen Stickstoffdruck von 1000 psi. Läuft der Motor, bauen die Hydraulikpumpen ihn auf 2500 psi auf.</translation>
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
        <translation>Hauptbremszylinder|Bremskreis ohne Hilfskraft. Das Bremspedal drückt Bremsflüssigkeit in die unteren Kolben der Hinterradbremssättel.</translation>
    </message>
    <message>
        <source>Upper Distribution Valve|When the brake pedal is pressed, this valve opens for fluid to enter the pipes for the rear calipers on the front wheels.</source>
        <translation>Oberes Verteilerventil|Wird das Bremspedal getreten, öffnet dieses Ventil den Weg zu den hinteren Bremssätteln der Vorderräder.</translation>
    </message>
    <message>
        <source>Lower Distribution Valve|This valve opens for fluid to the front calipers on the front wheels and the upper pistons in the rear wheel calipers.</source>
        <translation>Unteres Verteilerventil|Öffnet den Weg zu den vorderen Bremssätteln der Vorderräder und zu den oberen Kolben der Hinterradbremssättel.</translation>
    </message>
    <message>
        <source>Front Accumulator Valve|When the pressure in the accumulators reaches 2500 psi, the valve opens and lets the fluid return unpressured to the reservoir.</source>
        <translation>Vorderes Druckspeicherventil|Erreichen die Druckspeicher 2500 psi, öffnet das Ventil und lässt die Flüssigkeit drucklos in den Vorratsbehälter zurück.</translation>
    </message>
    <message>
        <source>Rear Accumulator Valve|When the pressure in the accumulators reaches 2500 psi, the valve opens and lets the fluid return unpressured to the reservoir.</source>
        <translation>Hinteres Druckspeicherventil|Erreichen die Druckspeicher 2500 psi, öffnet das Ventil und lässt die Flüssigkeit drucklos in den Vorratsbehälter zurück.</translation>
    </message>
    <message>
        <source>Solenoid Valve|When this valve is activated, it sends a &quot;signal pressure&quot; to the HCVs putting them in &quot;Fast Leveling&quot; mode.</source>
        <translation>Magnetventil|Wird dieses Ventil betätigt, schickt es „Signaldruck“ an die Höhenregelventile und schaltet sie auf „schnelle Niveauregelung“.</translation>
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
        <translation>Warnleuchte im Armaturenbrett für den vorderen Hydraulikkreis|Diese Warnleuchte im Armaturenbrett leuchtet auf, wenn der Druck im vorderen Hydraulikkreis zu niedrig ist.</translation>
    </message>
    <message>
        <source>Warning Lamp on Facia for Rear Circuit|This warning lamp on the facia lights up if the pressure in the rear circuit is too low.</source>
        <translation>Warnleuchte im Armaturenbrett für den hinteren Hydraulikkreis|Diese Warnleuchte im Armaturenbrett leuchtet auf, wenn der Druck im hinteren Hydraulikkreis zu niedrig ist.</translation>
    </message>
    <message>
        <source>Deceleration conscious pressure limiting valve (G-valve)|Limits the pressure to the rear wheel calipers on hard braking to keep the rear wheels from sliding.</source>
        <translation>Verzögerungsabhängiges Druckbegrenzungsventil (G-Ventil)|Begrenzt beim starken Bremsen den Druck zu den Bremssätteln der Hinterräder, damit die Hinterräder nicht blockieren.</translation>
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
        <source>This computer model is</source>
        <translation>Dieses Computermodell ist</translation>
    </message>
    <message>
        <source>© 2005 E. Marsh Ltd. Model and drawings by E. Marsh</source>
        <translation>© 2005 E. Marsh Ltd. Modell und Zeichnungen von E. Marsh</translation>
    </message>
    <message>
        <source>Acc.:</source>
        <translation>Spch.:</translation>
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
        <translation>Bremspedal 30-mal treten</translation>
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
        <translation>Fahrstufe</translation>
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
        <translation>Leicht</translation>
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
        <translation>Servobremse, Niveauregelung</translation>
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
        <source>Half speed</source>
        <translation>Halbes Tempo</translation>
    </message>
    <message>
        <source>Quarter speed</source>
        <translation>Vierteltempo</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Einzelschritt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Paused, %1</source>
        <translation>Angehalten, %1</translation>
    </message>
    <message>
        <source>Paused ½</source>
        <translation>Angehalten ½</translation>
    </message>
    <message>
        <source>Paused ¼</source>
        <translation>Angehalten ¼</translation>
    </message>
    <message>
        <source>Fast
leveling</source>
        <translation>Niveaureg.
schnell</translation>
    </message>
    <message>
        <source>Slow
leveling</source>
        <translation>Niveaureg.
langsam</translation>
    </message>
    <message>
        <source>The pressure chart cannot be opened: %1</source>
        <translation>Das Druckdiagramm lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>&amp;No fault</source>
        <translation>&amp;Kein Fehler</translation>
    </message>
    <message>
        <source>The warning lamps light soon after the engine stops; the brakes have no reserve.</source>
        <translation>Die Warnleuchten gehen kurz nach dem Abstellen des Motors an; die Bremsen haben keine Reserve.</translation>
    </message>
    <message>
        <source>The accumulators have lost their nitrogen charge: with the engine stopped they hold no pressure, and the pressure falls to 0 psi instead of 1000 psi.</source>
        <translation>Die Druckspeicher haben ihre Stickstofffüllung verloren: Bei stehendem Motor halten sie keinen Druck, und der Druck fällt auf 0 psi statt auf 1000 psi.</translation>
    </message>
    <message>
        <source>&amp;Pump drive failed</source>
        <translation>&amp;Pumpenantrieb ausgefallen</translation>
    </message>
    <message>
        <source>The engine runs, but the pressure does not rise.</source>
        <translation>Der Motor läuft, aber der Druck steigt nicht.</translation>
    </message>
    <message>
        <source>The pumps&apos; drive from the engine has failed: the pumps stand still and deliver no fluid.</source>
        <translation>Der Antrieb der Pumpen durch den Motor ist ausgefallen: Die Pumpen stehen still und fördern keine Flüssigkeit.</translation>
    </message>
    <message>
        <source>&amp;Solenoid valve stuck</source>
        <translation>&amp;Magnetventil klemmt</translation>
    </message>
    <message>
        <source>The car levels slowly even with a door open or the gear in P/N.</source>
        <translation>Das Auto nivelliert langsam, auch bei offener Tür oder mit der Fahrstufe in P/N.</translation>
    </message>
    <message>
        <source>The solenoid valve is stuck released: the signal from the doors and the gear reaches it, but it does not move.</source>
        <translation>Das Magnetventil klemmt in Ruhestellung: Das Signal von Türen und Fahrstufe erreicht es, aber es bewegt sich nicht.</translation>
    </message>
    <message>
        <source>&amp;Right height control valve jammed</source>
        <translation>&amp;Rechtes Höhenregelventil blockiert</translation>
    </message>
    <message>
        <source>The car leans: with a boot load only the left side levels.</source>
        <translation>Das Auto hängt schief: Bei Beladung nivelliert nur die linke Seite.</translation>
    </message>
    <message>
        <source>The right height control valve is jammed: no fluid flows to or from the right ram.</source>
        <translation>Das rechte Höhenregelventil ist blockiert: Zum rechten Höhenregelzylinder fließt keine Flüssigkeit hin oder zurück.</translation>
    </message>
    <message>
        <source>&amp;G-valve stuck open</source>
        <translation>&amp;G-Ventil klemmt offen</translation>
    </message>
    <message>
        <source>On a hard stop the rear brakes get full pressure.</source>
        <translation>Bei einer starken Bremsung bekommen die Hinterradbremsen den vollen Druck.</translation>
    </message>
    <message>
        <source>The G-valve is stuck open: on a hard stop it no longer holds back the rear wheels.</source>
        <translation>Das G-Ventil klemmt offen: Bei einer starken Bremsung hält es die Hinterräder nicht mehr zurück.</translation>
    </message>
    <message>
        <source>No fault is set.</source>
        <translation>Es ist kein Fehler gesetzt.</translation>
    </message>
    <message>
        <source>The fault: %1

Symptoms: %2

Cause: %3</source>
        <translation>Der Fehler: %1

Symptome: %2

Ursache: %3</translation>
    </message>
    <message>
        <source>F&amp;aults</source>
        <translation>&amp;Fehler</translation>
    </message>
    <message>
        <source>A &amp;hidden fault</source>
        <translation>&amp;Verborgener Fehler</translation>
    </message>
    <message>
        <source>Re&amp;veal the fault</source>
        <translation>Fehler &amp;aufdecken</translation>
    </message>
    <message>
        <source>&amp;Accumulators without nitrogen charge</source>
        <translation>&amp;Druckspeicher ohne Stickstofffüllung</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menü %1</translation>
    </message>
    <message>
        <source>Opens the menu</source>
        <translation>Öffnet das Menü</translation>
    </message>
    <message>
        <source>The next control, in the order below</source>
        <translation>Nächstes Bedienelement, in der Reihenfolge unten</translation>
    </message>
    <message>
        <source>The control before</source>
        <translation>Vorheriges Bedienelement</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Schaubild</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>Step to a &amp;gauge change</source>
        <translation>Schritt bis zur &amp;Anzeigeänderung</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>Zoo&amp;m</translation>
    </message>
    <message>
        <source>&amp;Fit to window</source>
        <translation>An &amp;Fenster anpassen</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Magnifier</source>
        <translation>&amp;Lupe</translation>
    </message>
</context>
</TS>
