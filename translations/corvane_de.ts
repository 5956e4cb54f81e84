<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>LessonFile</name>
    <message>
        <source>the key &quot;format&quot; is missing: this is no Corvane Hydraulics lesson</source>
        <translation>der Schlüssel „format“ fehlt: Dies ist keine Corvane-Hydraulics-Lektion</translation>
    </message>
    <message>
        <source>the format must be &quot;%1&quot;: this is no Corvane Hydraulics lesson</source>
        <translation>das Format muss „%1“ sein: Dies ist keine Corvane-Hydraulics-Lektion</translation>
    </message>
    <message>
        <source>the lesson is of version %1, written by a newer program; this one reads version %2</source>
        <translation>die Lektion hat Version %1 und stammt von einem neueren Programm; dieses liest Version %2</translation>
    </message>
    <message>
        <source>a lesson is a JSON object in braces</source>
        <translation>eine Lektion ist ein JSON-Objekt in geschweiften Klammern</translation>
    </message>
    <message>
        <source>the key &quot;languages&quot; is missing: the list of the lesson&apos;s languages, such as [&quot;en&quot;, &quot;de&quot;]</source>
        <translation>der Schlüssel „languages“ fehlt: die Liste der Sprachen der Lektion, etwa [&quot;en&quot;, &quot;de&quot;]</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>the key &quot;title&quot; is missing</source>
        <translation>der Schlüssel „title“ fehlt</translation>
    </message>
    <message>
        <source>the key &quot;steps&quot; is missing</source>
        <translation>der Schlüssel „steps“ fehlt</translation>
    </message>
    <message>
        <source>a list of one to %1 language codes is expected, such as [&quot;en&quot;, &quot;de&quot;]</source>
        <translation>erwartet wird eine Liste von einem bis %1 Sprachcodes, etwa [&quot;en&quot;, &quot;de&quot;]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language code: two or three small letters, such as &quot;en&quot;</source>
        <translation>„%1“ ist kein Sprachcode: zwei oder drei Kleinbuchstaben, etwa „en“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is listed twice</source>
        <translation>„%1“ steht zweimal in der Liste</translation>
    </message>
    <message>
        <source>a text here has at most %1 characters</source>
        <translation>ein Text hat hier höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>a text holds printable characters, line breaks and tabs only</source>
        <translation>ein Text enthält nur druckbare Zeichen, Zeilenumbrüche und Tabulatoren</translation>
    </message>
    <message>
        <source>a text here is one line of printable characters</source>
        <translation>ein Text ist hier eine Zeile druckbarer Zeichen</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>der Text ist leer</translation>
    </message>
    <message>
        <source>an object with the text in each of the lesson&apos;s languages is expected, such as { &quot;en&quot;: &quot;...&quot; }</source>
        <translation>erwartet wird ein Objekt mit dem Text in jeder Sprache der Lektion, etwa { &quot;en&quot;: &quot;...&quot; }</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the lesson&apos;s languages</source>
        <translation>„%1“ ist keine der Sprachen der Lektion</translation>
    </message>
    <message>
        <source>the text in &quot;%1&quot; is missing: every text is given in each of the lesson&apos;s languages</source>
        <translation>der Text in „%1“ fehlt: Jeder Text steht in jeder Sprache der Lektion</translation>
    </message>
    <message>
        <source>a list of one to %1 steps is expected</source>
        <translation>erwartet wird eine Liste von einem bis %1 Schritten</translation>
    </message>
    <message>
        <source>a step is an object in braces</source>
        <translation>ein Schritt ist ein Objekt in geschweiften Klammern</translation>
    </message>
    <message>
        <source>a condition has at most %1 characters</source>
        <translation>eine Bedingung hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>the step&apos;s &quot;text&quot; is missing</source>
        <translation>der „text“ des Schritts fehlt</translation>
    </message>
    <message>
        <source>the step&apos;s &quot;done when&quot; is missing: the condition that completes it</source>
        <translation>das „done when“ des Schritts fehlt: die Bedingung, die ihn abschließt</translation>
    </message>
    <message>
        <source>the condition cannot be read: %1 (column %2 of the condition)</source>
        <translation>die Bedingung ist nicht lesbar: %1 (Spalte %2 der Bedingung)</translation>
    </message>
    <message>
        <source>a question is an object in braces</source>
        <translation>eine Frage ist ein Objekt in geschweiften Klammern</translation>
    </message>
    <message>
        <source>a choice has no tolerance</source>
        <translation>eine Auswahl hat keine Toleranz</translation>
    </message>
    <message>
        <source>a tolerance is 0 or more</source>
        <translation>eine Toleranz ist 0 oder mehr</translation>
    </message>
    <message>
        <source>a choice has no unit</source>
        <translation>eine Auswahl hat keine Einheit</translation>
    </message>
    <message>
        <source>a unit is one line of printable characters</source>
        <translation>eine Einheit ist eine Zeile druckbarer Zeichen</translation>
    </message>
    <message>
        <source>the question&apos;s &quot;text&quot; is missing</source>
        <translation>der „text“ der Frage fehlt</translation>
    </message>
    <message>
        <source>the question&apos;s &quot;answer&quot; is missing: the right choice&apos;s place, counted from 1, or the right number</source>
        <translation>die „answer“ der Frage fehlt: die Stelle der richtigen Auswahl, von 1 an gezählt, oder die richtige Zahl</translation>
    </message>
    <message>
        <source>the right choice&apos;s place is counted from 1 to %1, the number of choices</source>
        <translation>die Stelle der richtigen Auswahl zählt von 1 bis %1, der Zahl der Auswahlen</translation>
    </message>
    <message>
        <source>a list of two to %1 words is expected</source>
        <translation>erwartet wird eine Liste von zwei bis %1 Wörtern</translation>
    </message>
    <message>
        <source>a choice is one short line of printable characters</source>
        <translation>eine Auswahl ist eine kurze Zeile druckbarer Zeichen</translation>
    </message>
    <message>
        <source>an object with the choices in each of the lesson&apos;s languages is expected, such as { &quot;en&quot;: [&quot;Hard&quot;, &quot;Soft&quot;] }</source>
        <translation>erwartet wird ein Objekt mit den Auswahlen in jeder Sprache der Lektion, etwa { &quot;en&quot;: [&quot;Hard&quot;, &quot;Soft&quot;] }</translation>
    </message>
    <message>
        <source>the choices in &quot;%1&quot; are missing: they are given in each of the lesson&apos;s languages</source>
        <translation>die Auswahlen in „%1“ fehlen: Sie stehen in jeder Sprache der Lektion</translation>
    </message>
    <message>
        <source>each language has as many choices as the first, in the same order</source>
        <translation>jede Sprache hat so viele Auswahlen wie die erste, in derselben Reihenfolge</translation>
    </message>
    <message>
        <source>nothing may follow the lesson&apos;s closing brace</source>
        <translation>nach der schließenden Klammer der Lektion darf nichts folgen</translation>
    </message>
</context>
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
    <name>ResultsFile</name>
    <message>
        <source>the file is no UTF-8 text</source>
        <translation>die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the text ends inside a field in quotes</source>
        <translation>der Text endet in einem Feld in Anführungszeichen</translation>
    </message>
    <message>
        <source>a comma or the line&apos;s end is expected after a field in quotes</source>
        <translation>nach einem Feld in Anführungszeichen wird ein Komma oder das Zeilenende erwartet</translation>
    </message>
    <message>
        <source>a quote stands inside a field without quotes</source>
        <translation>ein Anführungszeichen steht in einem Feld ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>this is no Corvane Hydraulics results file: it begins &quot;%1&quot;</source>
        <translation>dies ist keine Ergebnisdatei von Corvane Hydraulics: Sie beginnt mit „%1“</translation>
    </message>
    <message>
        <source>the second field of the first line is the version</source>
        <translation>das zweite Feld der ersten Zeile ist die Version</translation>
    </message>
    <message>
        <source>the results are of version %1, written by a newer program; this one reads version %2</source>
        <translation>die Ergebnisse haben Version %1 und stammen von einem neueren Programm; dieses liest Version %2</translation>
    </message>
    <message>
        <source>the second line names the columns: %1</source>
        <translation>die zweite Zeile nennt die Spalten: %1</translation>
    </message>
    <message>
        <source>the results hold no step</source>
        <translation>die Ergebnisse enthalten keinen Schritt</translation>
    </message>
    <message>
        <source>the results hold more than %1 steps</source>
        <translation>die Ergebnisse enthalten mehr als %1 Schritte</translation>
    </message>
    <message>
        <source>a row has %1 fields</source>
        <translation>eine Zeile hat %1 Felder</translation>
    </message>
    <message>
        <source>a field holds printable characters, line breaks and tabs only</source>
        <translation>ein Feld enthält nur druckbare Zeichen, Zeilenumbrüche und Tabulatoren</translation>
    </message>
    <message>
        <source>the date is written as 2026-12-18T09:30:00</source>
        <translation>das Datum wird als 2026-12-18T09:30:00 geschrieben</translation>
    </message>
    <message>
        <source>every row is of the same lesson, student and date</source>
        <translation>jede Zeile gehört zu derselben Lektion, demselben Schüler und demselben Datum</translation>
    </message>
    <message>
        <source>the steps are numbered 1, 2, 3 ... in order</source>
        <translation>die Schritte sind der Reihe nach 1, 2, 3 ... nummeriert</translation>
    </message>
    <message>
        <source>the time is a number of seconds, or empty while the step is not done</source>
        <translation>die Zeit ist eine Zahl von Sekunden, oder leer, solange der Schritt nicht erledigt ist</translation>
    </message>
    <message>
        <source>the hints are a whole number</source>
        <translation>die Tipps sind eine ganze Zahl</translation>
    </message>
    <message>
        <source>the attempts are a whole number</source>
        <translation>die Versuche sind eine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;right&quot; is yes or no once an answer is given, else empty</source>
        <translation>„right“ ist yes oder no, sobald eine Antwort gegeben ist, sonst leer</translation>
    </message>
    <message>
        <source>a step without a question has no answer</source>
        <translation>ein Schritt ohne Frage hat keine Antwort</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Steps done</source>
        <translation>Schritte erledigt</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Step %1 (s)</source>
        <translation>Schritt %1 (s)</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Antwort %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>Richtig %1</translation>
    </message>
    <message>
        <source>Attempts %1</source>
        <translation>Versuche %1</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>nothing may follow the set-up&apos;s closing brace</source>
        <translation>nach der schließenden Klammer der Vorlage darf nichts folgen</translation>
    </message>
    <message>
        <source>the text ends where a value was expected</source>
        <translation>der Text endet, wo ein Wert erwartet wurde</translation>
    </message>
    <message>
        <source>a value is expected here: a text in quotes, a number, true, false, an object or a list</source>
        <translation>hier wird ein Wert erwartet: ein Text in Anführungszeichen, eine Zahl, true, false, ein Objekt oder eine Liste</translation>
    </message>
    <message>
        <source>objects and lists nest too deeply</source>
        <translation>Objekte und Listen sind zu tief verschachtelt</translation>
    </message>
    <message>
        <source>the text ends inside an object</source>
        <translation>der Text endet innerhalb eines Objekts</translation>
    </message>
    <message>
        <source>a key in double quotes is expected here</source>
        <translation>hier wird ein Schlüssel in doppelten Anführungszeichen erwartet</translation>
    </message>
    <message>
        <source>the key appears twice in its object</source>
        <translation>der Schlüssel kommt in seinem Objekt zweimal vor</translation>
    </message>
    <message>
        <source>a colon is expected after the key</source>
        <translation>nach dem Schlüssel wird ein Doppelpunkt erwartet</translation>
    </message>
    <message>
        <source>a comma or a closing brace is expected here</source>
        <translation>hier wird ein Komma oder eine schließende geschweifte Klammer erwartet</translation>
    </message>
    <message>
        <source>the text ends inside a list</source>
        <translation>der Text endet innerhalb einer Liste</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is expected here</source>
        <translation>hier wird ein Komma oder eine schließende eckige Klammer erwartet</translation>
    </message>
    <message>
        <source>a text may not hold a line break or control character; write \n</source>
        <translation>ein Text darf keinen Zeilenumbruch und kein Steuerzeichen enthalten; schreiben Sie \n</translation>
    </message>
    <message>
        <source>unknown escape in a text</source>
        <translation>unbekannte Escape-Sequenz in einem Text</translation>
    </message>
    <message>
        <source>\u needs four hexadecimal digits</source>
        <translation>\u braucht vier Hexadezimalziffern</translation>
    </message>
    <message>
        <source>the text ends inside a text in quotes</source>
        <translation>der Text endet innerhalb eines Textes in Anführungszeichen</translation>
    </message>
    <message>
        <source>a number is expected here</source>
        <translation>hier wird eine Zahl erwartet</translation>
    </message>
    <message>
        <source>digits are expected after the decimal point</source>
        <translation>nach dem Dezimalpunkt werden Ziffern erwartet</translation>
    </message>
    <message>
        <source>digits are expected in the exponent</source>
        <translation>im Exponenten werden Ziffern erwartet</translation>
    </message>
    <message>
        <source>%1 psi is no multiple of 50 psi: the pressures change in steps of 50 and 100 psi</source>
        <translation>%1 psi ist kein Vielfaches von 50 psi: Die Drücke ändern sich in Schritten von 50 und 100 psi</translation>
    </message>
    <message>
        <source>%1 psi lies outside %2 to %3 psi</source>
        <translation>%1 psi liegt außerhalb von %2 bis %3 psi</translation>
    </message>
    <message>
        <source>while the pumps turn, the gauges show the pressures at their next tick</source>
        <translation>solange die Pumpen laufen, zeigen die Anzeigen die Drücke beim nächsten Takt</translation>
    </message>
    <message>
        <source>with the engine not running the accumulators hold at most their charge of %1 psi: the stop bleeds them down to it</source>
        <translation>bei stehendem Motor halten die Druckspeicher höchstens ihre Füllung von %1 psi: Das Abstellen baut den Druck bis dahin ab</translation>
    </message>
    <message>
        <source>the rams come to rest at 0 (Empty), 10 or 12 (Light) or 22 (High), not at %1</source>
        <translation>die Höhenregelzylinder kommen bei 0 (Leer), 10 oder 12 (Leicht) oder 22 (Schwer) zur Ruhe, nicht bei %1</translation>
    </message>
    <message>
        <source>a piston stands at an even height from 0 to 22, not at %1</source>
        <translation>ein Kolben steht auf einer geraden Höhe von 0 bis 22, nicht auf %1</translation>
    </message>
    <message>
        <source>only a jammed right height control valve holds the right piston apart from the left</source>
        <translation>nur ein blockiertes rechtes Höhenregelventil hält den rechten Kolben anders als den linken</translation>
    </message>
    <message>
        <source>a hidden fault is one of the faults</source>
        <translation>ein verborgener Fehler ist einer der Fehler</translation>
    </message>
    <message>
        <source>the rams have not moved while the engine has not yet run</source>
        <translation>die Höhenregelzylinder haben sich nicht bewegt, solange der Motor noch nicht lief</translation>
    </message>
    <message>
        <source>the signal wires are black while the engine has not yet run</source>
        <translation>die Signalleitungen sind schwarz, solange der Motor noch nicht lief</translation>
    </message>
    <message>
        <source>the engine&apos;s stop puts the boot load on &quot;Empty&quot;, and it cannot be chosen until the next start</source>
        <translation>das Abstellen des Motors setzt die Beladung auf „Leer“, und sie ist bis zum nächsten Start nicht wählbar</translation>
    </message>
    <message>
        <source>with the engine running the rams stand at the boot load&apos;s height</source>
        <translation>bei laufendem Motor stehen die Höhenregelzylinder auf der Höhe der Beladung</translation>
    </message>
    <message>
        <source>with the engine running the doors&apos; wire is red exactly while a door is open</source>
        <translation>bei laufendem Motor ist die Leitung der Türen genau dann rot, wenn eine Tür offen ist</translation>
    </message>
    <message>
        <source>with the engine running the gear&apos;s wire is red exactly in &quot;P/N&quot;</source>
        <translation>bei laufendem Motor ist die Leitung der Fahrstufe genau in „P/N“ rot</translation>
    </message>
    <message>
        <source>fast levelling needs the engine running, a door open or the gear in &quot;P/N&quot;, and a solenoid valve that moves</source>
        <translation>schnelle Niveauregelung braucht den laufenden Motor, eine offene Tür oder die Fahrstufe „P/N“ und ein Magnetventil, das sich bewegt</translation>
    </message>
    <message>
        <source>with the engine running, a door open or the gear in &quot;P/N&quot; energise the solenoid valve: the levelling is fast</source>
        <translation>bei laufendem Motor schalten eine offene Tür oder die Fahrstufe „P/N“ das Magnetventil: Die Niveauregelung ist schnell</translation>
    </message>
    <message>
        <source>the file is no UTF-8 text</source>
        <translation>die Datei ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>a set-up is a JSON object in braces</source>
        <translation>eine Vorlage ist ein JSON-Objekt in geschweiften Klammern</translation>
    </message>
    <message>
        <source>no sequence of clicks leaves the model at rest so: %1</source>
        <translation>keine Folge von Klicks lässt das Modell so in Ruhe: %1</translation>
    </message>
    <message>
        <source>the key &quot;format&quot; is missing: this is no Corvane Hydraulics set-up</source>
        <translation>der Schlüssel „format“ fehlt: Das ist keine Vorlage von Corvane Hydraulics</translation>
    </message>
    <message>
        <source>the format must be &quot;%1&quot;: this is no Corvane Hydraulics set-up</source>
        <translation>das Format muss „%1“ sein: Das ist keine Vorlage von Corvane Hydraulics</translation>
    </message>
    <message>
        <source>the key &quot;version&quot; is missing</source>
        <translation>der Schlüssel „version“ fehlt</translation>
    </message>
    <message>
        <source>the set-up is of version %1, written by a newer program; this one reads version %2</source>
        <translation>die Vorlage hat Version %1 und stammt von einem neueren Programm; dieses liest Version %2</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>es gibt keine Version %1</translation>
    </message>
    <message>
        <source>a whole number is expected</source>
        <translation>eine ganze Zahl wird erwartet</translation>
    </message>
    <message>
        <source>true or false is expected</source>
        <translation>true oder false wird erwartet</translation>
    </message>
    <message>
        <source>a text in double quotes is expected</source>
        <translation>ein Text in doppelten Anführungszeichen wird erwartet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of %2</source>
        <translation>„%1“ ist keiner der Werte %2</translation>
    </message>
    <message>
        <source>an object in braces is expected</source>
        <translation>ein Objekt in geschweiften Klammern wird erwartet</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>a title has at most %1 characters</source>
        <translation>ein Titel hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>a title is one line of printable characters</source>
        <translation>ein Titel ist eine Zeile druckbarer Zeichen</translation>
    </message>
    <message>
        <source>a note has at most %1 characters</source>
        <translation>eine Notiz hat höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>a note holds printable characters, line breaks and tabs only</source>
        <translation>eine Notiz enthält nur druckbare Zeichen, Zeilenumbrüche und Tabulatoren</translation>
    </message>
    <message>
        <source>a set-up has either &quot;fault&quot; or &quot;hidden fault&quot;</source>
        <translation>eine Vorlage hat entweder „fault“ oder „hidden fault“</translation>
    </message>
    <message>
        <source>this is no hidden fault written by the program</source>
        <translation>das ist kein vom Programm geschriebener verborgener Fehler</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>key &quot;%1&quot;</source>
        <translation>Schlüssel „%1“</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB and was not read</source>
        <translation>die Datei ist größer als 1 MB und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>a number is expected</source>
        <translation>eine Zahl wird erwartet</translation>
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
    <name>TClassResults</name>
    <message>
        <source>Class results</source>
        <translation>Klassenergebnisse</translation>
    </message>
    <message>
        <source>Results read: %1.</source>
        <translation>Gelesene Ergebnisse: %1.</translation>
    </message>
    <message>
        <source>Files that are no results:</source>
        <translation>Dateien, die keine Ergebnisse sind:</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>Save class results</source>
        <translation>Klassenergebnisse speichern</translation>
    </message>
    <message>
        <source>CSV tables (*.csv);;All files (*)</source>
        <translation>CSV-Tabellen (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The class results cannot be written to &quot;%1&quot;: %2</source>
        <translation>Die Klassenergebnisse können nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TLessonPanel</name>
    <message>
        <source>A&amp;nswer</source>
        <translation>Ant&amp;worten</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>Ste&amp;ps:</source>
        <translation>Sch&amp;ritte:</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ihre Antwort</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <source>Not right; try again (attempt %1).</source>
        <translation>Nicht richtig; versuchen Sie es noch einmal (Versuch %1).</translation>
    </message>
    <message>
        <source>Not quite: the answer is %1.</source>
        <translation>Nicht ganz: Die Antwort ist %1.</translation>
    </message>
    <message>
        <source>Step %1 is done.</source>
        <translation>Schritt %1 ist erledigt.</translation>
    </message>
    <message>
        <source>Step %1 is done: %2</source>
        <translation>Schritt %1 ist erledigt: %2</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Tipp: %1</translation>
    </message>
    <message>
        <source>Every step is done.</source>
        <translation>Alle Schritte sind erledigt.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>current</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>kommt noch</translation>
    </message>
    <message>
        <source>Step %1, %2: %3</source>
        <translation>Schritt %1, %2: %3</translation>
    </message>
    <message>
        <source>Well done: the lesson is complete.</source>
        <translation>Gut gemacht: Die Lektion ist abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>TLessonSession</name>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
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
    <message>
        <source>Set-ups (*.corvane-setup);;All files (*)</source>
        <translation>Vorlagen (*.corvane-setup);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Note for the class:</source>
        <translation>&amp;Notiz für die Klasse:</translation>
    </message>
    <message>
        <source>Lock the &amp;Faults menu</source>
        <translation>Menü „&amp;Fehler“ sperren</translation>
    </message>
    <message>
        <source>Lock the s&amp;peed</source>
        <translation>&amp;Geschwindigkeit sperren</translation>
    </message>
    <message>
        <source>Start pa&amp;used</source>
        <translation>Angehalten &amp;beginnen</translation>
    </message>
    <message>
        <source>&amp;Open set-up...</source>
        <translation>Vorlage ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save set-up...</source>
        <translation>Vorlage &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Recent set-ups</source>
        <translation>&amp;Zuletzt geöffnete Vorlagen</translation>
    </message>
    <message>
        <source>&amp;Close set-up</source>
        <translation>Vorlage s&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;About this set-up</source>
        <translation>&amp;Info zu dieser Vorlage</translation>
    </message>
    <message>
        <source>Set-up: %1</source>
        <translation>Vorlage: %1</translation>
    </message>
    <message>
        <source>a sequence is still under way</source>
        <translation>ein Ablauf ist noch im Gang</translation>
    </message>
    <message>
        <source>the brake fluid is still flowing back</source>
        <translation>die Bremsflüssigkeit fließt noch zurück</translation>
    </message>
    <message>
        <source>the gauges have not yet shown the brake&apos;s pressure drop</source>
        <translation>die Anzeigen zeigen den Druckabfall der Bremse noch nicht</translation>
    </message>
    <message>
        <source>the fault has not yet taken effect</source>
        <translation>der Fehler wirkt noch nicht</translation>
    </message>
    <message>
        <source>the model is not at rest (%1)</source>
        <translation>das Modell ist nicht in Ruhe (%1)</translation>
    </message>
    <message>
        <source>The set-up &quot;%1&quot; cannot be opened; the model stays as it was.

%2</source>
        <translation>Die Vorlage „%1“ lässt sich nicht öffnen; das Modell bleibt, wie es war.

%2</translation>
    </message>
    <message>
        <source>Open set-up</source>
        <translation>Vorlage öffnen</translation>
    </message>
    <message>
        <source>The set-up cannot be saved yet: %1. Save it once the model has come to rest.</source>
        <translation>Die Vorlage lässt sich noch nicht speichern: %1. Speichern Sie sie, sobald das Modell zur Ruhe gekommen ist.</translation>
    </message>
    <message>
        <source>The set-up cannot be written to &quot;%1&quot;: %2</source>
        <translation>Die Vorlage lässt sich nicht nach „%1“ schreiben: %2</translation>
    </message>
    <message>
        <source>A set-up without a title</source>
        <translation>Eine Vorlage ohne Titel</translation>
    </message>
    <message>
        <source>The set-up has no note.</source>
        <translation>Die Vorlage hat keine Notiz.</translation>
    </message>
    <message>
        <source>Lessons (*.corvane-lesson);;All files (*)</source>
        <translation>Lektionen (*.corvane-lesson);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Start the lesson</source>
        <translation>Lektion beginnen</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Ihr &amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lektionen</translation>
    </message>
    <message>
        <source>&amp;Open lesson...</source>
        <translation>Lektion ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Close lesson</source>
        <translation>Lektion &amp;schließen</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Lektion öffnen</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be opened; the model stays as it was.

%2</source>
        <translation>Die Lektion „%1“ kann nicht geöffnet werden; das Modell bleibt, wie es war.

%2</translation>
    </message>
    <message>
        <source>Class &amp;results...</source>
        <translation>&amp;Klassenergebnisse...</translation>
    </message>
    <message>
        <source>Save res&amp;ults...</source>
        <translation>&amp;Ergebnisse speichern...</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Results (*.csv);;All files (*)</source>
        <translation>Ergebnisse (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The results cannot be written to &quot;%1&quot;: %2</source>
        <translation>Die Ergebnisse können nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Open a folder of results</source>
        <translation>Einen Ordner mit Ergebnissen öffnen</translation>
    </message>
</context>
</TS>
