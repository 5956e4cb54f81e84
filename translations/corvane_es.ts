<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>LessonFile</name>
    <message>
        <source>the key &quot;format&quot; is missing: this is no Corvane Hydraulics lesson</source>
        <translation>falta la clave «format»: esto no es una lección de Corvane Hydraulics</translation>
    </message>
    <message>
        <source>the format must be &quot;%1&quot;: this is no Corvane Hydraulics lesson</source>
        <translation>el formato debe ser «%1»: esto no es una lección de Corvane Hydraulics</translation>
    </message>
    <message>
        <source>the lesson is of version %1, written by a newer program; this one reads version %2</source>
        <translation>la lección es de la versión %1, escrita por un programa más nuevo; este lee la versión %2</translation>
    </message>
    <message>
        <source>a lesson is a JSON object in braces</source>
        <translation>una lección es un objeto JSON entre llaves</translation>
    </message>
    <message>
        <source>the key &quot;languages&quot; is missing: the list of the lesson&apos;s languages, such as [&quot;en&quot;, &quot;de&quot;]</source>
        <translation>falta la clave «languages»: la lista de idiomas de la lección, como [&quot;en&quot;, &quot;de&quot;]</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clave desconocida</translation>
    </message>
    <message>
        <source>the key &quot;title&quot; is missing</source>
        <translation>falta la clave «title»</translation>
    </message>
    <message>
        <source>the key &quot;steps&quot; is missing</source>
        <translation>falta la clave «steps»</translation>
    </message>
    <message>
        <source>a list of one to %1 language codes is expected, such as [&quot;en&quot;, &quot;de&quot;]</source>
        <translation>se espera una lista de uno a %1 códigos de idioma, como [&quot;en&quot;, &quot;de&quot;]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language code: two or three small letters, such as &quot;en&quot;</source>
        <translation>«%1» no es un código de idioma: dos o tres letras minúsculas, como «en»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is listed twice</source>
        <translation>«%1» aparece dos veces</translation>
    </message>
    <message>
        <source>a text here has at most %1 characters</source>
        <translation>un texto aquí tiene como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>a text holds printable characters, line breaks and tabs only</source>
        <translation>un texto solo contiene caracteres imprimibles, saltos de línea y tabuladores</translation>
    </message>
    <message>
        <source>a text here is one line of printable characters</source>
        <translation>un texto aquí es una línea de caracteres imprimibles</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>el texto está vacío</translation>
    </message>
    <message>
        <source>an object with the text in each of the lesson&apos;s languages is expected, such as { &quot;en&quot;: &quot;...&quot; }</source>
        <translation>se espera un objeto con el texto en cada idioma de la lección, como { &quot;en&quot;: &quot;...&quot; }</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of the lesson&apos;s languages</source>
        <translation>«%1» no es ninguno de los idiomas de la lección</translation>
    </message>
    <message>
        <source>the text in &quot;%1&quot; is missing: every text is given in each of the lesson&apos;s languages</source>
        <translation>falta el texto en «%1»: cada texto se da en cada idioma de la lección</translation>
    </message>
    <message>
        <source>a list of one to %1 steps is expected</source>
        <translation>se espera una lista de uno a %1 pasos</translation>
    </message>
    <message>
        <source>a step is an object in braces</source>
        <translation>un paso es un objeto entre llaves</translation>
    </message>
    <message>
        <source>a condition has at most %1 characters</source>
        <translation>una condición tiene como máximo %1 caracteres</translation>
    </message>
    <message>
        <source>the step&apos;s &quot;text&quot; is missing</source>
        <translation>falta el «text» del paso</translation>
    </message>
    <message>
        <source>the step&apos;s &quot;done when&quot; is missing: the condition that completes it</source>
        <translation>falta el «done when» del paso: la condición que lo completa</translation>
    </message>
    <message>
        <source>the condition cannot be read: %1 (column %2 of the condition)</source>
        <translation>la condición no se puede leer: %1 (columna %2 de la condición)</translation>
    </message>
    <message>
        <source>a question is an object in braces</source>
        <translation>una pregunta es un objeto entre llaves</translation>
    </message>
    <message>
        <source>a choice has no tolerance</source>
        <translation>una elección no tiene tolerancia</translation>
    </message>
    <message>
        <source>a tolerance is 0 or more</source>
        <translation>una tolerancia es 0 o más</translation>
    </message>
    <message>
        <source>a choice has no unit</source>
        <translation>una elección no tiene unidad</translation>
    </message>
    <message>
        <source>a unit is one line of printable characters</source>
        <translation>una unidad es una línea de caracteres imprimibles</translation>
    </message>
    <message>
        <source>the question&apos;s &quot;text&quot; is missing</source>
        <translation>falta el «text» de la pregunta</translation>
    </message>
    <message>
        <source>the question&apos;s &quot;answer&quot; is missing: the right choice&apos;s place, counted from 1, or the right number</source>
        <translation>falta la «answer» de la pregunta: el lugar de la elección correcta, contando desde 1, o el número correcto</translation>
    </message>
    <message>
        <source>the right choice&apos;s place is counted from 1 to %1, the number of choices</source>
        <translation>el lugar de la elección correcta va de 1 a %1, el número de elecciones</translation>
    </message>
    <message>
        <source>a list of two to %1 words is expected</source>
        <translation>se espera una lista de dos a %1 palabras</translation>
    </message>
    <message>
        <source>a choice is one short line of printable characters</source>
        <translation>una elección es una línea corta de caracteres imprimibles</translation>
    </message>
    <message>
        <source>an object with the choices in each of the lesson&apos;s languages is expected, such as { &quot;en&quot;: [&quot;Hard&quot;, &quot;Soft&quot;] }</source>
        <translation>se espera un objeto con las elecciones en cada idioma de la lección, como { &quot;en&quot;: [&quot;Hard&quot;, &quot;Soft&quot;] }</translation>
    </message>
    <message>
        <source>the choices in &quot;%1&quot; are missing: they are given in each of the lesson&apos;s languages</source>
        <translation>faltan las elecciones en «%1»: se dan en cada idioma de la lección</translation>
    </message>
    <message>
        <source>each language has as many choices as the first, in the same order</source>
        <translation>cada idioma tiene tantas elecciones como el primero, en el mismo orden</translation>
    </message>
    <message>
        <source>nothing may follow the lesson&apos;s closing brace</source>
        <translation>nada puede seguir a la llave de cierre de la lección</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <source>%1 is not in any of these folders: %2</source>
        <translation>%1 no está en ninguna de estas carpetas: %2</translation>
    </message>
    <message>
        <source>%1 has no function %2</source>
        <translation>%1 no tiene la función %2</translation>
    </message>
    <message>
        <source>%1 is damaged: the file is shorter than it says.</source>
        <translation>%1 está dañado: el archivo es más corto de lo que indica.</translation>
    </message>
</context>
<context>
    <name>PressureChart</name>
    <message>
        <source>Engine started</source>
        <translation>Motor arrancado</translation>
    </message>
    <message>
        <source>Engine stopped</source>
        <translation>Motor parado</translation>
    </message>
    <message>
        <source>Brake: Hard</source>
        <translation>Freno: Fuerte</translation>
    </message>
    <message>
        <source>Brake: Soft</source>
        <translation>Freno: Suave</translation>
    </message>
    <message>
        <source>Brake: Off</source>
        <translation>Freno: Suelto</translation>
    </message>
    <message>
        <source>Pressure chart</source>
        <translation>Gráfico de presiones</translation>
    </message>
    <message>
        <source>Accumulator</source>
        <translation>Acumulador</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Pressures over the last minute</source>
        <translation>Presiones del último minuto</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Save the pressure chart</source>
        <translation>Guardar el gráfico de presiones</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Accumulator and system pressure over the last minute, with marks where the engine started or stopped and where a brake item was chosen. The line below the chart reads the latest pressures, and the Events tab lists the marks.</source>
        <translation>Presión del acumulador y del sistema durante el último minuto, con marcas donde se arrancó o se paró el motor y donde se eligió una posición del freno. La línea bajo el gráfico indica las presiones actuales y la pestaña Eventos enumera las marcas.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unidad:</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>Gráfi&amp;co</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Eventos</translation>
    </message>
    <message>
        <source>Pressure (%1)</source>
        <translation>Presión (%1)</translation>
    </message>
    <message>
        <source>Model time in seconds (0 = now)</source>
        <translation>Tiempo del modelo en segundos (0 = ahora)</translation>
    </message>
    <message>
        <source>%1 s: accumulator %2, system %3</source>
        <translation>%1 s: acumulador %2, sistema %3</translation>
    </message>
    <message>
        <source>Now: accumulator %1, system %2</source>
        <translation>Ahora: acumulador %1, sistema %2</translation>
    </message>
    <message>
        <source>pressure-chart</source>
        <translation>grafico-de-presiones</translation>
    </message>
    <message>
        <source>The pressure chart could not be saved as %1.

%2</source>
        <translation>No se pudo guardar el gráfico de presiones como %1.

%2</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Accumulator (%1)</source>
        <translation>Acumulador (%1)</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>Sistema (%1)</translation>
    </message>
    <message>
        <source>The data could not be written.</source>
        <translation>No se pudieron escribir los datos.</translation>
    </message>
    <message>
        <source>Time (s, 0 = now)</source>
        <translation>Tiempo (s, 0 = ahora)</translation>
    </message>
    <message>
        <source>Model time (s, 0 = saved)</source>
        <translation>Tiempo del modelo (s, 0 = guardado)</translation>
    </message>
    <message>
        <source>Half speed: 1 model second = 2 s</source>
        <translation>Velocidad ½: 1 s del modelo = 2 s</translation>
    </message>
    <message>
        <source>Quarter speed: 1 model second = 4 s</source>
        <translation>Velocidad ¼: 1 s del modelo = 4 s</translation>
    </message>
    <message>
        <source>Fault set or cleared</source>
        <translation>Fallo puesto/quitado</translation>
    </message>
    <message>
        <source>It is not a file that can be replaced.</source>
        <translation>No es un archivo que se pueda reemplazar.</translation>
    </message>
    <message>
        <source>CSV table, decimal point &apos;.&apos;, comma between fields (*.csv)</source>
        <translation>Tabla CSV, punto decimal &apos;.&apos;, coma entre campos (*.csv)</translation>
    </message>
    <message>
        <source>Pressures over the last %1 seconds</source>
        <translation>Presiones de los últimos %1 segundos</translation>
    </message>
    <message>
        <source>S&amp;pan:</source>
        <translation>&amp;Intervalo:</translation>
    </message>
    <message>
        <source>%1 at %2 s: accumulator %3, system %4</source>
        <translation>%1 en %2 s: acumulador %3, sistema %4</translation>
    </message>
    <message>
        <source>Brakes pushed</source>
        <translation>Freno pisado</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>the file is no UTF-8 text</source>
        <translation>el archivo no es texto UTF-8</translation>
    </message>
    <message>
        <source>the text ends inside a field in quotes</source>
        <translation>el texto termina dentro de un campo entre comillas</translation>
    </message>
    <message>
        <source>a comma or the line&apos;s end is expected after a field in quotes</source>
        <translation>tras un campo entre comillas se espera una coma o el final de la línea</translation>
    </message>
    <message>
        <source>a quote stands inside a field without quotes</source>
        <translation>hay unas comillas dentro de un campo sin comillas</translation>
    </message>
    <message>
        <source>this is no Corvane Hydraulics results file: it begins &quot;%1&quot;</source>
        <translation>esto no es un archivo de resultados de Corvane Hydraulics: empieza por «%1»</translation>
    </message>
    <message>
        <source>the second field of the first line is the version</source>
        <translation>el segundo campo de la primera línea es la versión</translation>
    </message>
    <message>
        <source>the results are of version %1, written by a newer program; this one reads version %2</source>
        <translation>los resultados son de la versión %1, escritos por un programa más nuevo; este lee la versión %2</translation>
    </message>
    <message>
        <source>the second line names the columns: %1</source>
        <translation>la segunda línea nombra las columnas: %1</translation>
    </message>
    <message>
        <source>the results hold no step</source>
        <translation>los resultados no contienen ningún paso</translation>
    </message>
    <message>
        <source>the results hold more than %1 steps</source>
        <translation>los resultados contienen más de %1 pasos</translation>
    </message>
    <message>
        <source>a row has %1 fields</source>
        <translation>una fila tiene %1 campos</translation>
    </message>
    <message>
        <source>a field holds printable characters, line breaks and tabs only</source>
        <translation>un campo solo contiene caracteres imprimibles, saltos de línea y tabuladores</translation>
    </message>
    <message>
        <source>the date is written as 2026-12-18T09:30:00</source>
        <translation>la fecha se escribe como 2026-12-18T09:30:00</translation>
    </message>
    <message>
        <source>every row is of the same lesson, student and date</source>
        <translation>cada fila es de la misma lección, alumno y fecha</translation>
    </message>
    <message>
        <source>the steps are numbered 1, 2, 3 ... in order</source>
        <translation>los pasos se numeran 1, 2, 3 ... en orden</translation>
    </message>
    <message>
        <source>the time is a number of seconds, or empty while the step is not done</source>
        <translation>el tiempo es un número de segundos, o vacío mientras el paso no esté completado</translation>
    </message>
    <message>
        <source>the hints are a whole number</source>
        <translation>las pistas son un número entero</translation>
    </message>
    <message>
        <source>the attempts are a whole number</source>
        <translation>los intentos son un número entero</translation>
    </message>
    <message>
        <source>&quot;right&quot; is yes or no once an answer is given, else empty</source>
        <translation>«right» es yes o no una vez dada una respuesta; si no, vacío</translation>
    </message>
    <message>
        <source>a step without a question has no answer</source>
        <translation>un paso sin pregunta no tiene respuesta</translation>
    </message>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Steps done</source>
        <translation>Pasos completados</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Step %1 (s)</source>
        <translation>Paso %1 (s)</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Right %1</source>
        <translation>Correcta %1</translation>
    </message>
    <message>
        <source>Attempts %1</source>
        <translation>Intentos %1</translation>
    </message>
</context>
<context>
    <name>SetupFile</name>
    <message>
        <source>nothing may follow the set-up&apos;s closing brace</source>
        <translation>nada puede seguir a la llave de cierre del escenario</translation>
    </message>
    <message>
        <source>the text ends where a value was expected</source>
        <translation>el texto termina donde se esperaba un valor</translation>
    </message>
    <message>
        <source>a value is expected here: a text in quotes, a number, true, false, an object or a list</source>
        <translation>aquí se espera un valor: un texto entre comillas, un número, true, false, un objeto o una lista</translation>
    </message>
    <message>
        <source>objects and lists nest too deeply</source>
        <translation>los objetos y las listas se anidan demasiado</translation>
    </message>
    <message>
        <source>the text ends inside an object</source>
        <translation>el texto termina dentro de un objeto</translation>
    </message>
    <message>
        <source>a key in double quotes is expected here</source>
        <translation>aquí se espera una clave entre comillas dobles</translation>
    </message>
    <message>
        <source>the key appears twice in its object</source>
        <translation>la clave aparece dos veces en su objeto</translation>
    </message>
    <message>
        <source>a colon is expected after the key</source>
        <translation>se espera dos puntos después de la clave</translation>
    </message>
    <message>
        <source>a comma or a closing brace is expected here</source>
        <translation>aquí se espera una coma o una llave de cierre</translation>
    </message>
    <message>
        <source>the text ends inside a list</source>
        <translation>el texto termina dentro de una lista</translation>
    </message>
    <message>
        <source>a comma or a closing bracket is expected here</source>
        <translation>aquí se espera una coma o un corchete de cierre</translation>
    </message>
    <message>
        <source>a text may not hold a line break or control character; write \n</source>
        <translation>un texto no puede contener un salto de línea ni un carácter de control; escriba \n</translation>
    </message>
    <message>
        <source>unknown escape in a text</source>
        <translation>secuencia de escape desconocida en un texto</translation>
    </message>
    <message>
        <source>\u needs four hexadecimal digits</source>
        <translation>\u necesita cuatro dígitos hexadecimales</translation>
    </message>
    <message>
        <source>the text ends inside a text in quotes</source>
        <translation>el texto termina dentro de un texto entre comillas</translation>
    </message>
    <message>
        <source>a number is expected here</source>
        <translation>aquí se espera un número</translation>
    </message>
    <message>
        <source>digits are expected after the decimal point</source>
        <translation>se esperan dígitos después del punto decimal</translation>
    </message>
    <message>
        <source>digits are expected in the exponent</source>
        <translation>se esperan dígitos en el exponente</translation>
    </message>
    <message>
        <source>%1 psi is no multiple of 50 psi: the pressures change in steps of 50 and 100 psi</source>
        <translation>%1 psi no es múltiplo de 50 psi: las presiones cambian en pasos de 50 y 100 psi</translation>
    </message>
    <message>
        <source>%1 psi lies outside %2 to %3 psi</source>
        <translation>%1 psi queda fuera de %2 a %3 psi</translation>
    </message>
    <message>
        <source>while the pumps turn, the gauges show the pressures at their next tick</source>
        <translation>mientras giran las bombas, los indicadores muestran las presiones en su siguiente ciclo</translation>
    </message>
    <message>
        <source>with the engine not running the accumulators hold at most their charge of %1 psi: the stop bleeds them down to it</source>
        <translation>con el motor parado los acumuladores guardan como mucho su carga de %1 psi: al parar se descargan hasta ella</translation>
    </message>
    <message>
        <source>the rams come to rest at 0 (Empty), 10 or 12 (Light) or 22 (High), not at %1</source>
        <translation>los cilindros se detienen en 0 (Vacío), 10 o 12 (Ligera) o 22 (Pesada), no en %1</translation>
    </message>
    <message>
        <source>a piston stands at an even height from 0 to 22, not at %1</source>
        <translation>un pistón está a una altura par de 0 a 22, no a %1</translation>
    </message>
    <message>
        <source>only a jammed right height control valve holds the right piston apart from the left</source>
        <translation>solo una válvula de control de altura derecha bloqueada separa el pistón derecho del izquierdo</translation>
    </message>
    <message>
        <source>a hidden fault is one of the faults</source>
        <translation>un fallo oculto es uno de los fallos</translation>
    </message>
    <message>
        <source>the rams have not moved while the engine has not yet run</source>
        <translation>los cilindros no se han movido mientras el motor aún no ha funcionado</translation>
    </message>
    <message>
        <source>the signal wires are black while the engine has not yet run</source>
        <translation>los cables de señal son negros mientras el motor aún no ha funcionado</translation>
    </message>
    <message>
        <source>the engine&apos;s stop puts the boot load on &quot;Empty&quot;, and it cannot be chosen until the next start</source>
        <translation>la parada del motor pone la carga en «Vacío», y no se puede elegir hasta el siguiente arranque</translation>
    </message>
    <message>
        <source>with the engine running the rams stand at the boot load&apos;s height</source>
        <translation>con el motor en marcha los cilindros están a la altura de la carga</translation>
    </message>
    <message>
        <source>with the engine running the doors&apos; wire is red exactly while a door is open</source>
        <translation>con el motor en marcha el cable de las puertas está rojo justo cuando una puerta está abierta</translation>
    </message>
    <message>
        <source>with the engine running the gear&apos;s wire is red exactly in &quot;P/N&quot;</source>
        <translation>con el motor en marcha el cable de la marcha está rojo justo en «P/N»</translation>
    </message>
    <message>
        <source>fast levelling needs the engine running, a door open or the gear in &quot;P/N&quot;, and a solenoid valve that moves</source>
        <translation>la nivelación rápida necesita el motor en marcha, una puerta abierta o la marcha en «P/N», y una electroválvula que se mueva</translation>
    </message>
    <message>
        <source>with the engine running, a door open or the gear in &quot;P/N&quot; energise the solenoid valve: the levelling is fast</source>
        <translation>con el motor en marcha, una puerta abierta o la marcha en «P/N» activan la electroválvula: la nivelación es rápida</translation>
    </message>
    <message>
        <source>the file is no UTF-8 text</source>
        <translation>el archivo no es texto UTF-8</translation>
    </message>
    <message>
        <source>a set-up is a JSON object in braces</source>
        <translation>un escenario es un objeto JSON entre llaves</translation>
    </message>
    <message>
        <source>no sequence of clicks leaves the model at rest so: %1</source>
        <translation>ninguna secuencia de clics deja el modelo así en reposo: %1</translation>
    </message>
    <message>
        <source>the key &quot;format&quot; is missing: this is no Corvane Hydraulics set-up</source>
        <translation>falta la clave «format»: esto no es un escenario de Corvane Hydraulics</translation>
    </message>
    <message>
        <source>the format must be &quot;%1&quot;: this is no Corvane Hydraulics set-up</source>
        <translation>el formato debe ser «%1»: esto no es un escenario de Corvane Hydraulics</translation>
    </message>
    <message>
        <source>the key &quot;version&quot; is missing</source>
        <translation>falta la clave «version»</translation>
    </message>
    <message>
        <source>the set-up is of version %1, written by a newer program; this one reads version %2</source>
        <translation>el escenario es de la versión %1, escrito por un programa más nuevo; este lee la versión %2</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>no existe la versión %1</translation>
    </message>
    <message>
        <source>a whole number is expected</source>
        <translation>se espera un número entero</translation>
    </message>
    <message>
        <source>true or false is expected</source>
        <translation>se espera true o false</translation>
    </message>
    <message>
        <source>a text in double quotes is expected</source>
        <translation>se espera un texto entre comillas dobles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is none of %2</source>
        <translation>«%1» no es ninguno de %2</translation>
    </message>
    <message>
        <source>an object in braces is expected</source>
        <translation>se espera un objeto entre llaves</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clave desconocida</translation>
    </message>
    <message>
        <source>a title has at most %1 characters</source>
        <translation>un título tiene como mucho %1 caracteres</translation>
    </message>
    <message>
        <source>a title is one line of printable characters</source>
        <translation>un título es una línea de caracteres imprimibles</translation>
    </message>
    <message>
        <source>a note has at most %1 characters</source>
        <translation>una nota tiene como mucho %1 caracteres</translation>
    </message>
    <message>
        <source>a note holds printable characters, line breaks and tabs only</source>
        <translation>una nota solo contiene caracteres imprimibles, saltos de línea y tabuladores</translation>
    </message>
    <message>
        <source>a set-up has either &quot;fault&quot; or &quot;hidden fault&quot;</source>
        <translation>un escenario tiene «fault» o «hidden fault», no ambos</translation>
    </message>
    <message>
        <source>this is no hidden fault written by the program</source>
        <translation>esto no es un fallo oculto escrito por el programa</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>key &quot;%1&quot;</source>
        <translation>clave «%1»</translation>
    </message>
    <message>
        <source>the file is larger than 1 MB and was not read</source>
        <translation>el archivo ocupa más de 1 MB y no se ha leído</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>a number is expected</source>
        <translation>se espera un número</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Corvane Hydraulics teaching model</source>
        <translation>Modelo didáctico Corvane Hydraulics</translation>
    </message>
    <message>
        <source>© 2005 E. Marsh Ltd.</source>
        <translation>© 2005 E. Marsh Ltd.</translation>
    </message>
    <message>
        <source>Please send your comments by e-mail to ed@example.org</source>
        <translation>Envíe sus comentarios por correo electrónico a ed@example.org</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1  01. April 2005</source>
        <translation>Versión %1  1 de abril de 2005</translation>
    </message>
</context>
<context>
    <name>TClassResults</name>
    <message>
        <source>Class results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>Results read: %1.</source>
        <translation>Resultados leídos: %1.</translation>
    </message>
    <message>
        <source>Files that are no results:</source>
        <translation>Archivos que no son resultados:</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Guardar como CSV...</translation>
    </message>
    <message>
        <source>Save class results</source>
        <translation>Guardar los resultados de la clase</translation>
    </message>
    <message>
        <source>CSV tables (*.csv);;All files (*)</source>
        <translation>Tablas CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The class results cannot be written to &quot;%1&quot;: %2</source>
        <translation>Los resultados de la clase no se pueden escribir en «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TLessonPanel</name>
    <message>
        <source>A&amp;nswer</source>
        <translation>&amp;Responder</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Empezar de nuevo</translation>
    </message>
    <message>
        <source>Ste&amp;ps:</source>
        <translation>Pa&amp;sos:</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Su respuesta</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>Not right; try again (attempt %1).</source>
        <translation>No es correcto; inténtelo de nuevo (intento %1).</translation>
    </message>
    <message>
        <source>Not quite: the answer is %1.</source>
        <translation>No del todo: la respuesta es %1.</translation>
    </message>
    <message>
        <source>Step %1 is done.</source>
        <translation>Paso %1 completado.</translation>
    </message>
    <message>
        <source>Step %1 is done: %2</source>
        <translation>Paso %1 completado: %2</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <source>Every step is done.</source>
        <translation>Todos los pasos están completados.</translation>
    </message>
    <message>
        <source>done</source>
        <translation>completado</translation>
    </message>
    <message>
        <source>current</source>
        <translation>actual</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>Step %1, %2: %3</source>
        <translation>Paso %1, %2: %3</translation>
    </message>
    <message>
        <source>Well done: the lesson is complete.</source>
        <translation>Bien hecho: la lección está completa.</translation>
    </message>
</context>
<context>
    <name>TLessonSession</name>
    <message>
        <source>Lesson</source>
        <translation>Lección</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Driving with open doors....?</source>
        <translation>¿Conducir con las puertas abiertas....?</translation>
    </message>
    <message>
        <source>Front Accumulator|Has a static nitrogen pressure of 1000 psi. It is built up by the hydraulic pumps to 2500 psi when the engine starts.</source>
        <translation>Acumulador delantero|Tiene una presión estática de nitrógeno de 1000 psi. Al arrancar el motor, las bombas hidráulicas la elevan a 2500 psi.</translation>
    </message>
    <message>
        <source>Rear Accumulator|Has a static nitrogen pressure of 1000 psi. It is built up by the hydraulic pumps to 2500 psi when the engine starts.</source>
        <translation>Acumulador trasero|Tiene una presión estática de nitrógeno de 1000 psi. Al arrancar el motor, las bombas hidráulicas la elevan a 2500 psi.</translation>
    </message>
    <message>
        <source>Rear Hydraulic Pump|Builds up the nitrogen pressure in the rear accumulator to 2500 psi when the engine runs.</source>
        <translation>Bomba hidráulica trasera|Con el motor en marcha, eleva a 2500 psi la presión de nitrógeno del acumulador trasero.</translation>
    </message>
    <message>
        <source>Front Hydraulic Pump|Builds up the nitrogen pressure in the front accumulator to 2500 psi when the engine runs.</source>
        <translation>Bomba hidráulica delantera|Con el motor en marcha, eleva a 2500 psi la presión de nitrógeno del acumulador delantero.</translation>
    </message>
    <message>
        <source>Right Height Control Ram|Pushes the spring seat down when the boot is loaded so that the car remains its standing height.</source>
        <translation>Cilindro de control de altura derecho|Empuja hacia abajo el asiento del muelle cuando se carga el maletero, para que el coche conserve su altura normal.</translation>
    </message>
    <message>
        <source>Left Height Control Ram|Pushes the spring seat down when the boot is loaded so that the car remains its standing height.</source>
        <translation>Cilindro de control de altura izquierdo|Empuja hacia abajo el asiento del muelle cuando se carga el maletero, para que el coche conserve su altura normal.</translation>
    </message>
    <message>
        <source>Hydraulic Fluid Reservoir|Contains the MX363 fluid in two chambers, front and rear.</source>
        <translation>Depósito de líquido hidráulico|Contiene el líquido MX363 en dos cámaras, delantera y trasera.</translation>
    </message>
    <message>
        <source>Right Height Control Valve (HCV)|Opens for pressurized fluid to enter the ram when the boot or the back seats are loaded.</source>
        <translation>Válvula de control de altura derecha|Se abre para que el líquido a presión entre en el cilindro cuando se cargan el maletero o los asientos traseros.</translation>
    </message>
    <message>
        <source>Left Height Control Valve (HCV)|Opens for pressurized fluid to enter the ram when the boot or the back seats are loaded.</source>
        <translation>Válvula de control de altura izquierda|Se abre para que el líquido a presión entre en el cilindro cuando se cargan el maletero o los asientos traseros.</translation>
    </message>
    <message>
        <source>Front Right Hand Front Wheel Caliper</source>
        <translation>Pinza de freno delantera de la rueda delantera derecha</translation>
    </message>
    <message>
        <source>Front Left Hand Front Wheel Caliper</source>
        <translation>Pinza de freno delantera de la rueda delantera izquierda</translation>
    </message>
    <message>
        <source>Rear Right Hand Front Wheel Caliper</source>
        <translation>Pinza de freno trasera de la rueda delantera derecha</translation>
    </message>
    <message>
        <source>Rear Left Hand Front Wheel Caliper</source>
        <translation>Pinza de freno trasera de la rueda delantera izquierda</translation>
    </message>
    <message>
        <source>Right Rear Wheel Caliper</source>
        <translation>Pinza de freno de la rueda trasera derecha</translation>
    </message>
    <message>
        <source>Left Rear Wheel Caliper</source>
        <translation>Pinza de freno de la rueda trasera izquierda</translation>
    </message>
    <message>
        <source>Master Cylinder|Non-powered circuit. Stepping on the brake pedal presses brake fluid into the lower pistons of the rear wheel calipers.</source>
        <translation>Cilindro maestro|Circuito sin asistencia. Al pisar el pedal, empuja líquido de frenos a los pistones inferiores de las pinzas de las ruedas traseras.</translation>
    </message>
    <message>
        <source>Upper Distribution Valve|When the brake pedal is pressed, this valve opens for fluid to enter the pipes for the rear calipers on the front wheels.</source>
        <translation>Válvula distribuidora superior|Al pisar el freno, esta válvula se abre y deja pasar el líquido a las tuberías de las pinzas traseras de las ruedas delanteras.</translation>
    </message>
    <message>
        <source>Lower Distribution Valve|This valve opens for fluid to the front calipers on the front wheels and the upper pistons in the rear wheel calipers.</source>
        <translation>Válvula distribuidora inferior|Abre el paso del líquido a las pinzas delanteras de las ruedas delanteras y a los pistones superiores de las ruedas traseras.</translation>
    </message>
    <message>
        <source>Front Accumulator Valve|When the pressure in the accumulators reaches 2500 psi, the valve opens and lets the fluid return unpressured to the reservoir.</source>
        <translation>Válvula del acumulador delantero|Cuando la presión de los acumuladores llega a 2500 psi, la válvula se abre y deja que el líquido vuelva sin presión al depósito.</translation>
    </message>
    <message>
        <source>Rear Accumulator Valve|When the pressure in the accumulators reaches 2500 psi, the valve opens and lets the fluid return unpressured to the reservoir.</source>
        <translation>Válvula del acumulador trasero|Cuando la presión de los acumuladores llega a 2500 psi, la válvula se abre y deja que el líquido vuelva sin presión al depósito.</translation>
    </message>
    <message>
        <source>Solenoid Valve|When this valve is activated, it sends a &quot;signal pressure&quot; to the HCVs putting them in &quot;Fast Leveling&quot; mode.</source>
        <translation>Electroválvula|Al activarse, envía una «presión de señal» a las válvulas de control de altura y las pone en modo de «nivelación rápida».</translation>
    </message>
    <message>
        <source>Low Pressure Restrictor|Ensures that the fluid is not pressurized when it enters the return pipe.</source>
        <translation>Restrictor de baja presión|Hace que el líquido entre sin presión en la tubería de retorno.</translation>
    </message>
    <message>
        <source>High Pressure Restrictor|Slows down the movement of the fluid before it enters the solenoid valve.</source>
        <translation>Restrictor de alta presión|Frena el paso del líquido antes de que entre en la electroválvula.</translation>
    </message>
    <message>
        <source>Interior Lights</source>
        <translation>Luces interiores</translation>
    </message>
    <message>
        <source>Interior Lights|Opening a door puts the interior lights on. This activates the Solenoid valve.</source>
        <translation>Luces interiores|Al abrir una puerta se encienden las luces interiores. Esto activa la electroválvula.</translation>
    </message>
    <message>
        <source>Brake linkage</source>
        <translation>Varillaje del freno</translation>
    </message>
    <message>
        <source>Warning Lamp on Facia for Front Circuit|This warning lamp on the facia lights up if the pressure in the front circuit is too low.</source>
        <translation>Testigo del salpicadero para el circuito delantero|Este testigo del salpicadero se enciende si la presión en el circuito delantero es demasiado baja.</translation>
    </message>
    <message>
        <source>Warning Lamp on Facia for Rear Circuit|This warning lamp on the facia lights up if the pressure in the rear circuit is too low.</source>
        <translation>Testigo del salpicadero para el circuito trasero|Este testigo del salpicadero se enciende si la presión en el circuito trasero es demasiado baja.</translation>
    </message>
    <message>
        <source>Deceleration conscious pressure limiting valve (G-valve)|Limits the pressure to the rear wheel calipers on hard braking to keep the rear wheels from sliding.</source>
        <translation>Válvula limitadora de presión sensible a la deceleración (válvula G)|En una frenada fuerte, limita la presión en las pinzas de freno de las ruedas traseras para que estas no se bloqueen.</translation>
    </message>
    <message>
        <source>Maltrey Corvane Hydraulic System</source>
        <translation>Sistema hidráulico del Maltrey Corvane</translation>
    </message>
    <message>
        <source>Engine stopped</source>
        <translation>Motor parado</translation>
    </message>
    <message>
        <source>Front wheels</source>
        <translation>Ruedas delanteras</translation>
    </message>
    <message>
        <source>Rear wheels</source>
        <translation>Ruedas traseras</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>This computer model is</source>
        <translation>Este modelo informático es</translation>
    </message>
    <message>
        <source>© 2005 E. Marsh Ltd. Model and drawings by E. Marsh</source>
        <translation>© 2005 E. Marsh Ltd. Modelo y dibujos de E. Marsh</translation>
    </message>
    <message>
        <source>Acc.:</source>
        <translation>Acum.:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Sist.:</translation>
    </message>
    <message>
        <source>Start engine</source>
        <translation>Arrancar</translation>
    </message>
    <message>
        <source>Push brakes 30 times</source>
        <translation>Pisar el freno 30 veces</translation>
    </message>
    <message>
        <source>Boot Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ligera</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Pesada</translation>
    </message>
    <message>
        <source>Doors</source>
        <translation>Puertas</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerradas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abiertas</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Marcha</translation>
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
        <translation>Freno</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Suelto</translation>
    </message>
    <message>
        <source>Accumulator pressure</source>
        <translation>Presión del acumulador</translation>
    </message>
    <message>
        <source>System pressure</source>
        <translation>Presión del sistema</translation>
    </message>
    <message>
        <source>%1 psi</source>
        <translation>%1 psi</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Unpowered master circuit</source>
        <translation>Cilindro maestro (sin servo)</translation>
    </message>
    <message>
        <source>Power brakes and levelling</source>
        <translation>Freno asistido y nivelación</translation>
    </message>
    <message>
        <source>Power brakes</source>
        <translation>Freno asistido</translation>
    </message>
    <message>
        <source>Solenoiod signal</source>
        <translation>Señal de la electroválvula</translation>
    </message>
    <message>
        <source>Return flow</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Stop engine</source>
        <translation>Parar motor</translation>
    </message>
    <message>
        <source>Engine running</source>
        <translation>Motor en marcha</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Half</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Quarter</source>
        <translation>Un &amp;cuarto</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Pressure chart</source>
        <translation>&amp;Gráfico de presiones</translation>
    </message>
    <message>
        <source>Half speed</source>
        <translation>Velocidad ½</translation>
    </message>
    <message>
        <source>Quarter speed</source>
        <translation>Velocidad ¼</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Avanzar un paso</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused, %1</source>
        <translation>En pausa, %1</translation>
    </message>
    <message>
        <source>Paused ½</source>
        <translation>En pausa ½</translation>
    </message>
    <message>
        <source>Paused ¼</source>
        <translation>En pausa ¼</translation>
    </message>
    <message>
        <source>Fast
leveling</source>
        <translation>Nivelación
rápida</translation>
    </message>
    <message>
        <source>Slow
leveling</source>
        <translation>Nivelación
lenta</translation>
    </message>
    <message>
        <source>The pressure chart cannot be opened: %1</source>
        <translation>No se puede abrir el gráfico de presiones: %1</translation>
    </message>
    <message>
        <source>&amp;No fault</source>
        <translation>&amp;Sin fallo</translation>
    </message>
    <message>
        <source>The warning lamps light soon after the engine stops; the brakes have no reserve.</source>
        <translation>Los testigos se encienden poco después de parar el motor; los frenos no tienen reserva.</translation>
    </message>
    <message>
        <source>The accumulators have lost their nitrogen charge: with the engine stopped they hold no pressure, and the pressure falls to 0 psi instead of 1000 psi.</source>
        <translation>Los acumuladores han perdido su carga de nitrógeno: con el motor parado no retienen presión, y la presión baja a 0 psi en lugar de 1000 psi.</translation>
    </message>
    <message>
        <source>&amp;Pump drive failed</source>
        <translation>Fallo del accionamiento de las &amp;bombas</translation>
    </message>
    <message>
        <source>The engine runs, but the pressure does not rise.</source>
        <translation>El motor funciona, pero la presión no sube.</translation>
    </message>
    <message>
        <source>The pumps&apos; drive from the engine has failed: the pumps stand still and deliver no fluid.</source>
        <translation>El accionamiento de las bombas por el motor ha fallado: las bombas están paradas y no impulsan líquido.</translation>
    </message>
    <message>
        <source>&amp;Solenoid valve stuck</source>
        <translation>&amp;Electroválvula atascada</translation>
    </message>
    <message>
        <source>The car levels slowly even with a door open or the gear in P/N.</source>
        <translation>El coche se nivela despacio incluso con una puerta abierta o la marcha en P/N.</translation>
    </message>
    <message>
        <source>The solenoid valve is stuck released: the signal from the doors and the gear reaches it, but it does not move.</source>
        <translation>La electroválvula está atascada en reposo: la señal de las puertas y de la marcha le llega, pero no se mueve.</translation>
    </message>
    <message>
        <source>&amp;Right height control valve jammed</source>
        <translation>Válvula de control de altura &amp;derecha bloqueada</translation>
    </message>
    <message>
        <source>The car leans: with a boot load only the left side levels.</source>
        <translation>El coche se inclina: con carga en el maletero solo se nivela el lado izquierdo.</translation>
    </message>
    <message>
        <source>The right height control valve is jammed: no fluid flows to or from the right ram.</source>
        <translation>La válvula de control de altura derecha está bloqueada: no fluye líquido hacia el cilindro derecho ni desde él.</translation>
    </message>
    <message>
        <source>&amp;G-valve stuck open</source>
        <translation>Válvula &amp;G bloqueada abierta</translation>
    </message>
    <message>
        <source>On a hard stop the rear brakes get full pressure.</source>
        <translation>En una frenada fuerte los frenos traseros reciben toda la presión.</translation>
    </message>
    <message>
        <source>The G-valve is stuck open: on a hard stop it no longer holds back the rear wheels.</source>
        <translation>La válvula G está bloqueada abierta: en una frenada fuerte ya no retiene las ruedas traseras.</translation>
    </message>
    <message>
        <source>No fault is set.</source>
        <translation>No hay ningún fallo activado.</translation>
    </message>
    <message>
        <source>The fault: %1

Symptoms: %2

Cause: %3</source>
        <translation>El fallo: %1

Síntomas: %2

Causa: %3</translation>
    </message>
    <message>
        <source>F&amp;aults</source>
        <translation>&amp;Fallos</translation>
    </message>
    <message>
        <source>A &amp;hidden fault</source>
        <translation>Un fallo &amp;oculto</translation>
    </message>
    <message>
        <source>Re&amp;veal the fault</source>
        <translation>&amp;Revelar el fallo</translation>
    </message>
    <message>
        <source>&amp;Accumulators without nitrogen charge</source>
        <translation>&amp;Acumuladores sin carga de nitrógeno</translation>
    </message>
    <message>
        <source>%1 menu</source>
        <translation>Menú %1</translation>
    </message>
    <message>
        <source>Opens the menu</source>
        <translation>Abre el menú</translation>
    </message>
    <message>
        <source>The next control, in the order below</source>
        <translation>El control siguiente, en el orden de abajo</translation>
    </message>
    <message>
        <source>The control before</source>
        <translation>El control anterior</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>What they do</source>
        <translation>Qué hacen</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>Step to a &amp;gauge change</source>
        <translation>Avanzar hasta un cambio de &amp;manómetro</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>Amp&amp;liación</translation>
    </message>
    <message>
        <source>&amp;Fit to window</source>
        <translation>Ajustar a la &amp;ventana</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>A&amp;cercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>&amp;Magnifier</source>
        <translation>L&amp;upa</translation>
    </message>
    <message>
        <source>Set-ups (*.corvane-setup);;All files (*)</source>
        <translation>Escenarios (*.corvane-setup);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save set-up</source>
        <translation>Guardar escenario</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>&amp;Note for the class:</source>
        <translation>&amp;Nota para la clase:</translation>
    </message>
    <message>
        <source>Lock the &amp;Faults menu</source>
        <translation>Bloquear el menú &amp;Fallos</translation>
    </message>
    <message>
        <source>Lock the s&amp;peed</source>
        <translation>Bloquear la &amp;velocidad</translation>
    </message>
    <message>
        <source>Start pa&amp;used</source>
        <translation>Empezar en &amp;pausa</translation>
    </message>
    <message>
        <source>&amp;Open set-up...</source>
        <translation>&amp;Abrir escenario...</translation>
    </message>
    <message>
        <source>&amp;Save set-up...</source>
        <translation>&amp;Guardar escenario...</translation>
    </message>
    <message>
        <source>&amp;Recent set-ups</source>
        <translation>Escenarios &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Close set-up</source>
        <translation>&amp;Cerrar escenario</translation>
    </message>
    <message>
        <source>&amp;About this set-up</source>
        <translation>Acerca de este &amp;escenario</translation>
    </message>
    <message>
        <source>Set-up: %1</source>
        <translation>Escenario: %1</translation>
    </message>
    <message>
        <source>a sequence is still under way</source>
        <translation>una secuencia aún está en curso</translation>
    </message>
    <message>
        <source>the brake fluid is still flowing back</source>
        <translation>el líquido de frenos aún está volviendo</translation>
    </message>
    <message>
        <source>the gauges have not yet shown the brake&apos;s pressure drop</source>
        <translation>los indicadores aún no muestran la caída de presión del freno</translation>
    </message>
    <message>
        <source>the fault has not yet taken effect</source>
        <translation>el fallo aún no ha surtido efecto</translation>
    </message>
    <message>
        <source>the model is not at rest (%1)</source>
        <translation>el modelo no está en reposo (%1)</translation>
    </message>
    <message>
        <source>The set-up &quot;%1&quot; cannot be opened; the model stays as it was.

%2</source>
        <translation>El escenario «%1» no se puede abrir; el modelo queda como estaba.

%2</translation>
    </message>
    <message>
        <source>Open set-up</source>
        <translation>Abrir escenario</translation>
    </message>
    <message>
        <source>The set-up cannot be saved yet: %1. Save it once the model has come to rest.</source>
        <translation>El escenario aún no se puede guardar: %1. Guárdelo cuando el modelo esté en reposo.</translation>
    </message>
    <message>
        <source>The set-up cannot be written to &quot;%1&quot;: %2</source>
        <translation>El escenario no se puede escribir en «%1»: %2</translation>
    </message>
    <message>
        <source>A set-up without a title</source>
        <translation>Un escenario sin título</translation>
    </message>
    <message>
        <source>The set-up has no note.</source>
        <translation>El escenario no tiene nota.</translation>
    </message>
    <message>
        <source>Lessons (*.corvane-lesson);;All files (*)</source>
        <translation>Lecciones (*.corvane-lesson);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Start the lesson</source>
        <translation>Empezar la lección</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Su &amp;nombre:</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lecciones</translation>
    </message>
    <message>
        <source>&amp;Open lesson...</source>
        <translation>&amp;Abrir lección...</translation>
    </message>
    <message>
        <source>&amp;Close lesson</source>
        <translation>&amp;Cerrar lección</translation>
    </message>
    <message>
        <source>Open lesson</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>The lesson &quot;%1&quot; cannot be opened; the model stays as it was.

%2</source>
        <translation>La lección «%1» no se puede abrir; el modelo se queda como estaba.

%2</translation>
    </message>
    <message>
        <source>Class &amp;results...</source>
        <translation>&amp;Resultados de la clase...</translation>
    </message>
    <message>
        <source>Save res&amp;ults...</source>
        <translation>Guardar res&amp;ultados...</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Guardar resultados</translation>
    </message>
    <message>
        <source>Results (*.csv);;All files (*)</source>
        <translation>Resultados (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The results cannot be written to &quot;%1&quot;: %2</source>
        <translation>Los resultados no se pueden escribir en «%1»: %2</translation>
    </message>
    <message>
        <source>Open a folder of results</source>
        <translation>Abrir una carpeta de resultados</translation>
    </message>
</context>
</TS>
