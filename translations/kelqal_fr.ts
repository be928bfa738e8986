<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>KelQal</name>
    <message>
        <source>Invalid argument to time decode</source>
        <translation>Argument non valide pour décomposer une heure</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument non valide pour composer une date</translation>
    </message>
    <message>
        <source>Invalid argument to date decode</source>
        <translation>Argument non valide pour décomposer une date</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argument non valide pour composer une heure</translation>
    </message>
    <message>
        <source>%1 is not a valid date</source>
        <translation>%1 n’est pas une date valide</translation>
    </message>
    <message>
        <source>%1 is not a valid time</source>
        <translation>%1 n’est pas une heure valide</translation>
    </message>
    <message>
        <source>%1 is not a valid date and time</source>
        <translation>%1 n’est pas une date et heure valide</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>its lock file cannot be made: %1</source>
        <translation>son fichier de verrou ne peut pas être créé : %1</translation>
    </message>
    <message>
        <source>it cannot be locked: %1</source>
        <translation>il ne peut pas être verrouillé : %1</translation>
    </message>
    <message>
        <source>another program has held it locked for over %1 seconds</source>
        <translation>un autre programme le tient verrouillé depuis plus de %1 secondes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n’est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>An INI file cannot hold the section name &quot;%1&quot;</source>
        <translation>Un fichier INI ne peut pas contenir le nom de section « %1 »</translation>
    </message>
    <message>
        <source>An INI file cannot hold the key name &quot;%1&quot;</source>
        <translation>Un fichier INI ne peut pas contenir le nom de clé « %1 »</translation>
    </message>
    <message>
        <source>Cannot read the INI file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier INI « %1 » : %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an INI file; it is left as it is</source>
        <translation>Le fichier « %1 » n’est pas un fichier INI ; il reste tel quel</translation>
    </message>
    <message>
        <source>An INI file cannot hold the line breaks in the value of &quot;%1&quot;</source>
        <translation>Un fichier INI ne peut pas contenir les sauts de ligne de la valeur de « %1 »</translation>
    </message>
    <message>
        <source>Cannot write the INI file: it has no name</source>
        <translation>Impossible d’écrire le fichier INI : il n’a pas de nom</translation>
    </message>
    <message>
        <source>Cannot write the INI file &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire le fichier INI « %1 » : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>The registry file &quot;%1&quot; is damaged (%2); it is left as it is</source>
        <translation>Le fichier de registre « %1 » est endommagé (%2) ; il reste tel quel</translation>
    </message>
    <message>
        <source>no roots</source>
        <translation>aucune racine</translation>
    </message>
    <message>
        <source>malformed key</source>
        <translation>clé mal formée</translation>
    </message>
    <message>
        <source>Cannot read the registry file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier de registre « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <translation>impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>Cannot write the registry file &quot;%1&quot;: %2</source>
        <translation>Impossible d’écrire le fichier de registre « %1 » : %2</translation>
    </message>
    <message>
        <source>delete a key</source>
        <translation>supprimer une clé</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
    <message>
        <source>The value &apos;%1&apos; does not fit into %2 bytes</source>
        <translation>La valeur « %1 » ne tient pas dans %2 octets</translation>
    </message>
    <message>
        <source>Cannot %1: no registry key is open</source>
        <translation>Impossible de %1 : aucune clé de registre n’est ouverte</translation>
    </message>
    <message>
        <source>Cannot %1: the key %2 is open for reading only</source>
        <translation>Impossible de %1 : la clé %2 est ouverte en lecture seule</translation>
    </message>
    <message>
        <source>The registry key %1 no longer exists</source>
        <translation>La clé de registre %1 n’existe plus</translation>
    </message>
    <message>
        <source>write a value</source>
        <translation>écrire une valeur</translation>
    </message>
    <message>
        <source>delete a value</source>
        <translation>supprimer une valeur</translation>
    </message>
    <message>
        <source>Cannot open the registry key %1</source>
        <translation>Impossible d’ouvrir la clé de registre %1</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Invalid Value</source>
        <translation>Valeur non valide</translation>
    </message>
    <message>
        <source>IP Address Components must be between 0 and 255</source>
        <translation>Les composantes d’une adresse IP doivent être comprises entre 0 et 255</translation>
    </message>
    <message>
        <source>Angle Magnitude Too Large</source>
        <translation>Angle trop grand</translation>
    </message>
    <message>
        <source>Value must be &gt; 0</source>
        <translation>La valeur doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Power would cause Int64 overflow</source>
        <translation>La puissance dépasserait la capacité d’un Int64</translation>
    </message>
    <message>
        <source>Not Defined for that Value</source>
        <translation>Non défini pour cette valeur</translation>
    </message>
    <message>
        <source>The country file &quot;%1&quot; is incomplete or damaged: only %2 countries could be read from it, so the country list is left as it was</source>
        <translation>Le fichier des pays « %1 » est incomplet ou endommagé : seuls %2 pays ont pu y être lus, la liste des pays reste donc inchangée</translation>
    </message>
    <message>
        <source>Invalid Date - %1</source>
        <translation>Date non valide - %1</translation>
    </message>
    <message>
        <source>Invalid Day of the Week</source>
        <translation>Jour de la semaine non valide</translation>
    </message>
    <message>
        <source>Invalid Time</source>
        <translation>Heure non valide</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Date et heure non valides</translation>
    </message>
    <message>
        <source>Invalid file time</source>
        <translation>Horodatage de fichier non valide</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Denominator cannot be 0</source>
        <translation>Le dénominateur ne peut pas être 0</translation>
    </message>
    <message>
        <source>Complex Division by Zero</source>
        <translation>Division complexe par zéro</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Impossible d’affecter un %1 à un %2</translation>
    </message>
    <message>
        <source>The settings store cannot write &quot;%1&quot;: its registry path or section is empty</source>
        <translation>Le magasin de réglages ne peut pas écrire « %1 » : son chemin de registre ou sa section est vide</translation>
    </message>
    <message>
        <source>The settings store cannot write &quot;%1&quot;: its INI file or section is empty</source>
        <translation>Le magasin de réglages ne peut pas écrire « %1 » : son fichier INI ou sa section est vide</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Real part</source>
        <translation>Partie réelle</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Imaginary part</source>
        <translation>Partie imaginaire</translation>
    </message>
    <message>
        <source>The country file &quot;%1&quot; is incomplete or damaged: the country lists show the %2 countries read before the fault</source>
        <translation>Le fichier des pays « %1 » est incomplet ou endommagé : les listes de pays montrent les %2 pays lus avant l’erreur</translation>
    </message>
    <message>
        <source>%1 can only be changed for FormatType = ecfCustom</source>
        <translation>%1 ne peut être modifié qu’avec FormatType = ecfCustom</translation>
    </message>
    <message>
        <source>Cannot have more than %1 Decimal Places</source>
        <translation>Impossible d’avoir plus de %1 décimales</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Invalid Date %1</source>
        <translation>Date non valide : %1</translation>
    </message>
    <message>
        <source>Invalid Time %1</source>
        <translation>Heure non valide : %1</translation>
    </message>
    <message>
        <source>Your entered Value is not acceptable!</source>
        <translation>La valeur saisie n’est pas acceptable !</translation>
    </message>
    <message>
        <source>Your entered Value is below the acceptable limit of %1</source>
        <translation>La valeur saisie est inférieure à la limite acceptable de %1</translation>
    </message>
    <message>
        <source>Your entered Value is above the acceptable limit of %1</source>
        <translation>La valeur saisie est supérieure à la limite acceptable de %1</translation>
    </message>
    <message>
        <source>Numerator</source>
        <translation>Numérateur</translation>
    </message>
    <message>
        <source>Denominator</source>
        <translation>Dénominateur</translation>
    </message>
</context>
<context>
    <name>kel::TForm1</name>
    <message>
        <source>InspectorBar with Kel editors v%1</source>
        <translation>InspectorBar avec les éditeurs Kel v%1</translation>
    </message>
    <message>
        <source>Panel with Spin Editors</source>
        <translation>Panneau des éditeurs à flèches</translation>
    </message>
    <message>
        <source>Panel with ComboBox Editors</source>
        <translation>Panneau des éditeurs à liste déroulante</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
</context>
<context>
    <name>kel::TKelCustomStartEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
</TS>
