<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>KelQal</name>
    <message>
        <source>Invalid argument to time decode</source>
        <translation>Ungültiges Argument beim Zerlegen einer Uhrzeit</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument beim Bilden eines Datums</translation>
    </message>
    <message>
        <source>Invalid argument to date decode</source>
        <translation>Ungültiges Argument beim Zerlegen eines Datums</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ungültiges Argument beim Bilden einer Uhrzeit</translation>
    </message>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>%1 is not a valid time</source>
        <translation>%1 ist keine gültige Uhrzeit</translation>
    </message>
    <message>
        <source>%1 is not a valid date and time</source>
        <translation>%1 ist keine gültige Datums- und Zeitangabe</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>its lock file cannot be made: %1</source>
        <translation>ihre Sperrdatei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>it cannot be locked: %1</source>
        <translation>sie kann nicht gesperrt werden: %1</translation>
    </message>
    <message>
        <source>another program has held it locked for over %1 seconds</source>
        <translation>ein anderes Programm hält sie seit über %1 Sekunden gesperrt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>An INI file cannot hold the section name &quot;%1&quot;</source>
        <translation>Eine INI-Datei kann den Abschnittsnamen „%1“ nicht aufnehmen</translation>
    </message>
    <message>
        <source>An INI file cannot hold the key name &quot;%1&quot;</source>
        <translation>Eine INI-Datei kann den Schlüsselnamen „%1“ nicht aufnehmen</translation>
    </message>
    <message>
        <source>Cannot read the INI file &quot;%1&quot;: %2</source>
        <translation>Die INI-Datei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an INI file; it is left as it is</source>
        <translation>Die Datei „%1“ ist keine INI-Datei; sie bleibt unverändert</translation>
    </message>
    <message>
        <source>An INI file cannot hold the line breaks in the value of &quot;%1&quot;</source>
        <translation>Eine INI-Datei kann die Zeilenumbrüche im Wert von „%1“ nicht aufnehmen</translation>
    </message>
    <message>
        <source>Cannot write the INI file: it has no name</source>
        <translation>Die INI-Datei kann nicht geschrieben werden: Sie hat keinen Namen</translation>
    </message>
    <message>
        <source>Cannot write the INI file &quot;%1&quot;: %2</source>
        <translation>Die INI-Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; is damaged (%2); it is left as it is</source>
        <translation>Die Registrierungsdatei „%1“ ist beschädigt (%2); sie bleibt unverändert</translation>
    </message>
    <message>
        <source>no roots</source>
        <translation>keine Wurzeln</translation>
    </message>
    <message>
        <source>malformed key</source>
        <translation>fehlerhafter Schlüssel</translation>
    </message>
    <message>
        <source>Cannot read the registry file &quot;%1&quot;: %2</source>
        <translation>Die Registrierungsdatei „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write the registry file &quot;%1&quot;: %2</source>
        <translation>Die Registrierungsdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>delete a key</source>
        <translation>Schlüssel löschen</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>The value &apos;%1&apos; does not fit into %2 bytes</source>
        <translation>Der Wert „%1“ passt nicht in %2 Bytes</translation>
    </message>
    <message>
        <source>Cannot %1: no registry key is open</source>
        <translation>„%1“ ist nicht möglich: Kein Registrierungsschlüssel ist geöffnet</translation>
    </message>
    <message>
        <source>Cannot %1: the key %2 is open for reading only</source>
        <translation>„%1“ ist nicht möglich: Der Schlüssel %2 ist nur zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>The registry key %1 no longer exists</source>
        <translation>Der Registrierungsschlüssel %1 existiert nicht mehr</translation>
    </message>
    <message>
        <source>write a value</source>
        <translation>Wert schreiben</translation>
    </message>
    <message>
        <source>delete a value</source>
        <translation>Wert löschen</translation>
    </message>
    <message>
        <source>Cannot open the registry key %1</source>
        <translation>Der Registrierungsschlüssel %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Invalid Value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>IP Address Components must be between 0 and 255</source>
        <translation>Die Teile einer IP-Adresse müssen zwischen 0 und 255 liegen</translation>
    </message>
    <message>
        <source>Angle Magnitude Too Large</source>
        <translation>Winkel zu groß</translation>
    </message>
    <message>
        <source>Value must be &gt; 0</source>
        <translation>Der Wert muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Power would cause Int64 overflow</source>
        <translation>Die Potenz würde den Int64-Bereich überschreiten</translation>
    </message>
    <message>
        <source>Not Defined for that Value</source>
        <translation>Für diesen Wert nicht definiert</translation>
    </message>
    <message>
        <source>The country file &quot;%1&quot; is incomplete or damaged: only %2 countries could be read from it, so the country list is left as it was</source>
        <translation>Die Länderdatei „%1“ ist unvollständig oder beschädigt: Nur %2 Länder konnten aus ihr gelesen werden, daher bleibt die Länderliste unverändert</translation>
    </message>
    <message>
        <source>Invalid Date - %1</source>
        <translation>Ungültiges Datum - %1</translation>
    </message>
    <message>
        <source>Invalid Day of the Week</source>
        <translation>Ungültiger Wochentag</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>Ungültige Uhrzeit</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Ungültige Datums-/Zeitangabe</translation>
    </message>
    <message>
        <source>Invalid file time</source>
        <translation>Ungültiger Dateizeitstempel</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Denominator cannot be 0</source>
        <translation>Der Nenner darf nicht 0 sein</translation>
    </message>
    <message>
        <source>Complex Division by Zero</source>
        <translation>Komplexe Division durch null</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Ein %1 kann keinem %2 zugewiesen werden</translation>
    </message>
    <message>
        <source>The settings store cannot write &quot;%1&quot;: its registry path or section is empty</source>
        <translation>Der Einstellungsspeicher kann „%1“ nicht schreiben: Sein Registrierungspfad oder Abschnitt ist leer</translation>
    </message>
    <message>
        <source>The settings store cannot write &quot;%1&quot;: its INI file or section is empty</source>
        <translation>Der Einstellungsspeicher kann „%1“ nicht schreiben: Seine INI-Datei oder sein Abschnitt ist leer</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Realteil</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Imaginärteil</translation>
    </message>
    <message>
        <source>The country file &quot;%1&quot; is incomplete or damaged: the country lists show the %2 countries read before the fault</source>
        <translation>Die Länderdatei „%1“ ist unvollständig oder beschädigt: Die Länderlisten zeigen die %2 Länder, die vor dem Fehler gelesen wurden</translation>
    </message>
    <message>
        <source>%1 can only be changed for FormatType = ecfCustom</source>
        <translation>%1 kann nur bei FormatType = ecfCustom geändert werden</translation>
    </message>
    <message>
        <source>Cannot have more than %1 Decimal Places</source>
        <translation>Mehr als %1 Nachkommastellen sind nicht möglich</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Invalid Date %1</source>
        <translation>Ungültiges Datum: %1</translation>
    </message>
    <message>
        <source>Invalid Time %1</source>
        <translation>Ungültige Uhrzeit: %1</translation>
    </message>
    <message>
        <source>Your entered Value is not acceptable!</source>
        <translation>Der eingegebene Wert ist nicht zulässig!</translation>
    </message>
    <message>
        <source>Your entered Value is below the acceptable limit of %1</source>
        <translation>Der eingegebene Wert liegt unter der zulässigen Grenze von %1</translation>
    </message>
    <message>
        <source>Your entered Value is above the acceptable limit of %1</source>
        <translation>Der eingegebene Wert liegt über der zulässigen Grenze von %1</translation>
    </message>
    <message>
        <source>Numerator</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Nenner</translation>
    </message>
</context>
<context>
    <name>kel::TForm1</name>
    <message>
        <source>InspectorBar with Kel editors v%1</source>
        <translation>InspectorBar mit Kel-Editoren v%1</translation>
    </message>
    <message>
        <source>Panel with Spin Editors</source>
        <translation>Panel mit Drehfeld-Editoren</translation>
    </message>
    <message>
        <source>Panel with ComboBox Editors</source>
        <translation>Panel mit Auswahllisten-Editoren</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
</context>
<context>
    <name>kel::TKelCustomStartEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
</TS>
