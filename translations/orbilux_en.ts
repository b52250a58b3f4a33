<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AnimationChoice</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Kreisradius</source>
        <translation>Circle radius</translation>
    </message>
    <message>
        <source>M waagerecht</source>
        <translation>M horizontal</translation>
    </message>
    <message>
        <source>M senkrecht</source>
        <translation>M vertical</translation>
    </message>
    <message>
        <source>Punkt A</source>
        <translation>Point A</translation>
    </message>
    <message>
        <source>Zeitlupe</source>
        <translation>Slow motion</translation>
    </message>
</context>
<context>
    <name>Orbilux</name>
    <message>
        <source>eine Animation braucht eine Datei auf .gif oder eine PNG-Reihe wie bild-%03d.png, nicht „%1“</source>
        <translation>an animation needs a file ending in .gif or a PNG series such as picture-%03d.png, not “%1”</translation>
    </message>
    <message>
        <source>der Name einer PNG-Reihe braucht genau eine Nummer wie %03d, nicht „%1“</source>
        <translation>the name of a PNG series needs exactly one number such as %03d, not “%1”</translation>
    </message>
    <message>
        <source>--lang braucht einen Wert</source>
        <translation>--lang needs a value</translation>
    </message>
    <message>
        <source>--lang: erwartet de oder en, nicht „%1“</source>
        <translation>--lang: expected de or en, not “%1”</translation>
    </message>
    <message>
        <source>Kreis: M(%1 | %2), r = %3</source>
        <translation>Circle: M(%1 | %2), r = %3</translation>
    </message>
    <message>
        <source>1 Einheit = %1 cm</source>
        <translation>1 unit = %1 cm</translation>
    </message>
    <message>
        <source>erwartet on oder off, nicht „%1“</source>
        <translation>expected on or off, not “%1”</translation>
    </message>
    <message>
        <source>erwartet BREITExHÖHE mit 1 bis %1 Pixeln je Seite, nicht „%2“</source>
        <translation>expected WIDTHxHEIGHT with 1 to %1 pixels a side, not “%2”</translation>
    </message>
    <message>
        <source>die Datei muss auf .png, .svg, .pdf oder .gif enden, nicht „%1“</source>
        <translation>the file must end in .png, .svg, .pdf or .gif, not “%1”</translation>
    </message>
    <message>
        <source>erwartet die Länge einer Einheit in cm, von %1 bis %2, nicht „%3“</source>
        <translation>expected the length of a unit in cm, from %1 to %2, not “%3”</translation>
    </message>
    <message>
        <source>erwartet a4 oder a4-landscape, nicht „%1“</source>
        <translation>expected a4 or a4-landscape, not “%1”</translation>
    </message>
    <message>
        <source>erwartet %1, nicht „%2“</source>
        <translation>expected %1, not “%2”</translation>
    </message>
    <message>
        <source>erwartet eine ganze Zahl von %1 bis %2, nicht „%3“</source>
        <translation>expected a whole number from %1 to %2, not “%3”</translation>
    </message>
    <message>
        <source>--polar-formula lässt sich nicht mit --x-formula oder --y-formula verbinden</source>
        <translation>--polar-formula cannot be combined with --x-formula or --y-formula</translation>
    </message>
    <message>
        <source>--scale-cm, --paper und --bw gelten nur für eine PDF-Datei</source>
        <translation>--scale-cm, --paper and --bw apply only to a PDF file</translation>
    </message>
    <message>
        <source>--frames und --delay gelten nur mit --animate</source>
        <translation>--frames and --delay apply only with --animate</translation>
    </message>
    <message>
        <source>„%1“ ist eine Animation: --animate MODUS und --frames N fehlen</source>
        <translation>“%1” is an animation: --animate MODE and --frames N are missing</translation>
    </message>
    <message>
        <source>--animate braucht --frames N</source>
        <translation>--animate needs --frames N</translation>
    </message>
    <message>
        <source>--delay gilt nur für eine GIF-Datei</source>
        <translation>--delay applies only to a GIF file</translation>
    </message>
    <message>
        <source>die Szene muss auf .orbilux enden, nicht „%1“</source>
        <translation>the scene file must end in .orbilux, not “%1”</translation>
    </message>
    <message>
        <source>unbekannte Option „%1“</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>%1 braucht einen Wert</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--curve: keine Kurve „%1“ in der Kurvenbibliothek; ähnliche Namen: %2</source>
        <translation>--curve: no curve “%1” in the curve library; similar names: %2</translation>
    </message>
    <message>
        <source>%1: „%2“ ist kein gültiger Wert</source>
        <translation>%1: “%2” is not a valid value</translation>
    </message>
    <message>
        <source>--radius: der Radius muss größer als 0 sein, nicht „%1“</source>
        <translation>--radius: the radius must be greater than 0, not “%1”</translation>
    </message>
    <message>
        <source>--zoom: erwartet einen Faktor größer als 0, nicht „%1“</source>
        <translation>--zoom: expected a factor greater than 0, not “%1”</translation>
    </message>
    <message>
        <source>Hinweis: bei %1 cm je Einheit ist das Bild größer als die Seite; die Seite zeigt seine Mitte</source>
        <translation>note: at %1 cm a unit the picture is larger than the page; the page shows its middle</translation>
    </message>
    <message>
        <source>Hilfe: orbilux --help</source>
        <translation>Help: orbilux --help</translation>
    </message>
    <message>
        <source>„%1“ konnte nicht geschrieben werden</source>
        <translation>“%1” could not be written</translation>
    </message>
    <message>
        <source>Die Kurvenbibliothek konnte nicht gelesen werden.</source>
        <translation>The curve library could not be read.</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG graphic (*.svg)</translation>
    </message>
    <message>
        <source>W von %1 bis %2</source>
        <translation>W from %1 to %2</translation>
    </message>
    <message>
        <source>K von %1 bis %2</source>
        <translation>K from %1 to %2</translation>
    </message>
    <message>
        <source>sie bricht mitten im Inhalt ab (unvollständig gespeichert?)</source>
        <translation>it breaks off in the middle of its content (saved incompletely?)</translation>
    </message>
    <message>
        <source>sie ist zu tief verschachtelt</source>
        <translation>it is nested too deeply</translation>
    </message>
    <message>
        <source>sie ist kein gültiges JSON (Fehler bei Byte %1: %2)</source>
        <translation>it is not valid JSON (error at byte %1: %2)</translation>
    </message>
    <message>
        <source>sie ist leer</source>
        <translation>it is empty</translation>
    </message>
    <message>
        <source>sie ist mit %1 Bytes zu groß</source>
        <translation>it is too large at %1 bytes</translation>
    </message>
    <message>
        <source>sie ist kein UTF-8-Text</source>
        <translation>it is not UTF-8 text</translation>
    </message>
    <message>
        <source>sie enthält kein JSON-Objekt</source>
        <translation>it holds no JSON object</translation>
    </message>
    <message>
        <source>sie hat nicht das Format „%1“</source>
        <translation>it does not have the format “%1”</translation>
    </message>
    <message>
        <source>ein Text in Anführungszeichen ist fehlerhaft</source>
        <translation>a quoted text is malformed</translation>
    </message>
    <message>
        <source>eine Zahl ist fehlerhaft</source>
        <translation>a number is malformed</translation>
    </message>
    <message>
        <source>eine Zahl ist zu groß</source>
        <translation>a number is too large</translation>
    </message>
    <message>
        <source>ein unbekanntes Wort oder Zeichen</source>
        <translation>an unknown word or character</translation>
    </message>
    <message>
        <source>nach dem Ende folgt noch etwas</source>
        <translation>something follows the end</translation>
    </message>
    <message>
        <source>ein Wert oder Zeichen an falscher Stelle</source>
        <translation>a value or character out of place</translation>
    </message>
    <message>
        <source>ihre Versionsnummer fehlt oder ist keine ganze Zahl ab 1</source>
        <translation>its version number is missing or is not a whole number from 1</translation>
    </message>
    <message>
        <source>sie stammt aus einer neueren Version von Orbilux (Format-Version %1; dieses Programm kennt bis Version %2)</source>
        <translation>it comes from a newer version of Orbilux (format version %1; this program knows up to version %2)</translation>
    </message>
    <message>
        <source>sie lässt sich nicht öffnen (%1)</source>
        <translation>it cannot be opened (%1)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2.</source>
        <translation>The file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ fehlt</source>
        <translation>the entry “%1” is missing</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ ist kein Objekt</source>
        <translation>the entry “%1” is not an object</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ ist kein Text</source>
        <translation>the entry “%1” is not a text</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ ist mit %2 Zeichen länger, als ein Feld fassen kann (%3)</source>
        <translation>the entry “%1” is longer, at %2 characters, than a field can hold (%3)</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ enthält einen Zeilenumbruch oder ein Steuerzeichen</source>
        <translation>the entry “%1” contains a line break or a control character</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ ist nicht true oder false</source>
        <translation>the entry “%1” is not true or false</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ ist keine Zahl von %2 bis %3</source>
        <translation>the entry “%1” is not a number from %2 to %3</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ ist keines von „%2“</source>
        <translation>the entry “%1” is none of “%2”</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ ist keine Liste</source>
        <translation>the entry “%1” is not a list</translation>
    </message>
    <message>
        <source>Orbilux-Kurven (*.orbilux-kurven)</source>
        <translation>Orbilux curves (*.orbilux-kurven)</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht umbenennen und bleibt unverändert; eigene Kurven werden in dieser Sitzung nicht gespeichert.</source>
        <translation>It could not be renamed and stays unchanged; own curves are not saved in this session.</translation>
    </message>
    <message>
        <source>Sie wurde unverändert als „%1“ beiseitegelegt.</source>
        <translation>It was put aside unchanged as “%1”.</translation>
    </message>
    <message>
        <source>Eigene Kurven</source>
        <translation>Own Curves</translation>
    </message>
    <message>
        <source>Orbilux startet mit der eingebauten Kurvenbibliothek.</source>
        <translation>Orbilux starts with the built-in curve library.</translation>
    </message>
    <message>
        <source>Name der Kurve:</source>
        <translation>Name of the curve:</translation>
    </message>
    <message>
        <source>Dieser Name geht nicht: %1.</source>
        <translation>This name does not work: %1.</translation>
    </message>
    <message>
        <source>Als eigene Kurve speichern</source>
        <translation>Save as Own Curve</translation>
    </message>
    <message>
        <source>Eigene Kurve umbenennen</source>
        <translation>Rename Own Curve</translation>
    </message>
    <message>
        <source>Eigene Kurve löschen</source>
        <translation>Delete Own Curve</translation>
    </message>
    <message>
        <source>Die eigene Kurve „%1“ löschen?</source>
        <translation>Delete the own curve “%1”?</translation>
    </message>
    <message>
        <source>Eigene Kurven exportieren</source>
        <translation>Export Own Curves</translation>
    </message>
    <message>
        <source>eigene-kurven.orbilux-kurven</source>
        <translation>own-curves.orbilux-kurven</translation>
    </message>
    <message>
        <source>Eigene Kurven importieren</source>
        <translation>Import Own Curves</translation>
    </message>
    <message>
        <source>Die Datei der eigenen Kurven „%1“ ließ sich beim Start nicht lesen und wird nicht überschrieben.</source>
        <translation>The file of own curves “%1” could not be read at start and will not be overwritten.</translation>
    </message>
    <message>
        <source>Mitgelieferte Kurven</source>
        <translation>Built-in Curves</translation>
    </message>
    <message>
        <source>Als eigene Kurve &amp;speichern …</source>
        <translation>&amp;Save as Own Curve …</translation>
    </message>
    <message>
        <source>Eigene Kurve &amp;umbenennen …</source>
        <translation>&amp;Rename Own Curve …</translation>
    </message>
    <message>
        <source>Eigene Kurve &amp;löschen</source>
        <translation>&amp;Delete Own Curve</translation>
    </message>
    <message>
        <source>Eigene Kurven &amp;exportieren …</source>
        <translation>&amp;Export Own Curves …</translation>
    </message>
    <message>
        <source>Eigene Kurven &amp;importieren …</source>
        <translation>&amp;Import Own Curves …</translation>
    </message>
    <message>
        <source>der Name in „%1“ taugt nicht: %2</source>
        <translation>the name in “%1” does not do: %2</translation>
    </message>
    <message>
        <source>Die Kurven konnten nicht nach „%1“ geschrieben werden: %2.</source>
        <translation>The curves could not be written to “%1”: %2.</translation>
    </message>
    <message>
        <source>der Name ist leer</source>
        <translation>the name is empty</translation>
    </message>
    <message>
        <source>der Name ist länger als %1 Zeichen</source>
        <translation>the name is longer than %1 characters</translation>
    </message>
    <message>
        <source>der Name enthält einen Zeilenumbruch oder ein Steuerzeichen</source>
        <translation>the name contains a line break or a control character</translation>
    </message>
    <message>
        <source>es gibt schon eine eigene Kurve „%1“</source>
        <translation>there is already an own curve “%1”</translation>
    </message>
    <message>
        <source>Orbilux-Szene (*.orbilux)</source>
        <translation>Orbilux scene (*.orbilux)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Gitter</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Mittelpunkt verschieben</source>
        <translation>Move Centre</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Neue Szene* – Orbilux</source>
        <translation>New Scene* – Orbilux</translation>
    </message>
    <message>
        <source>Neue Szene</source>
        <translation>New Scene</translation>
    </message>
    <message>
        <source>Szene öffnen</source>
        <translation>Open Scene</translation>
    </message>
    <message>
        <source>szene.orbilux</source>
        <translation>scene.orbilux</translation>
    </message>
    <message>
        <source>Szene speichern unter</source>
        <translation>Save Scene As</translation>
    </message>
    <message>
        <source>Szene speichern</source>
        <translation>Save Scene</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;As …</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederherstellen: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>Die Szene konnte nicht nach „%1“ geschrieben werden: %2.</source>
        <translation>The scene could not be written to “%1”: %2.</translation>
    </message>
    <message>
        <source>Speichern in:</source>
        <translation>Save in:</translation>
    </message>
    <message>
        <source>Suchen in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Dateiname:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Änderungen speichern?</source>
        <translation>Save Changes?</translation>
    </message>
    <message>
        <source>Die Szene „%1“ hat Änderungen, die noch nicht gespeichert sind. Sollen sie gespeichert werden?</source>
        <translation>The scene “%1” has changes that are not saved yet. Should they be saved?</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>erwartet zwei Werte X Y, nicht „%1“</source>
        <translation>expected two values X Y, not “%1”</translation>
    </message>
    <message>
        <source>--point lässt sich nicht mit --free-point verbinden</source>
        <translation>--point cannot be combined with --free-point</translation>
    </message>
    <message>
        <source>--morph: erwartet einen Wert von 0 bis 1, nicht „%1“</source>
        <translation>--morph: expected a value from 0 to 1, not “%1”</translation>
    </message>
    <message>
        <source>Parameter P</source>
        <translation>Parameter P</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Mittelpunkt x</source>
        <translation>Centre x</translation>
    </message>
    <message>
        <source>Mittelpunkt y</source>
        <translation>Centre y</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>keine Formel</source>
        <translation>no formula</translation>
    </message>
    <message>
        <source>unbekannter Name „%1“ an Stelle %2</source>
        <translation>unknown name “%1” at position %2</translation>
    </message>
    <message>
        <source>unerwartetes Zeichen „%1“ an Stelle %2</source>
        <translation>unexpected character “%1” at position %2</translation>
    </message>
    <message>
        <source>vor „%1“ an Stelle %2 fehlt eine Zahl, Variable oder Funktion</source>
        <translation>a number, variable or function is missing before “%1” at position %2</translation>
    </message>
    <message>
        <source>unerwartetes Ende: nach Stelle %1 fehlt eine Zahl, Variable oder Funktion</source>
        <translation>unexpected end: a number, variable or function is missing after position %1</translation>
    </message>
    <message>
        <source>an Stelle %1 zu tief verschachtelt</source>
        <translation>nested too deeply at position %1</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 hat keine gültige Formel</source>
        <translation>“%1” at position %2 has no valid formula</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 schließt keine Klammer, „%3“ wird nicht gelesen</source>
        <translation>“%1” at position %2 closes no bracket, “%3” is not read</translation>
    </message>
    <message>
        <source>„%1“ am Ende wird nicht gelesen</source>
        <translation>“%1” at the end is not read</translation>
    </message>
    <message>
        <source>„%1“ an Stelle %2 wird erst vom Ende geschlossen</source>
        <translation>“%1” at position %2 is only closed by the end</translation>
    </message>
    <message>
        <source>„%1“ ergibt keinen gültigen Wert, gelesen wird 0</source>
        <translation>“%1” gives no valid value, 0 is read</translation>
    </message>
    <message>
        <source>F(W)</source>
        <translation>F(W)</translation>
    </message>
    <message>
        <source>X = f(K)</source>
        <translation>X = f(K)</translation>
    </message>
    <message>
        <source>Y = f(K)</source>
        <translation>Y = f(K)</translation>
    </message>
    <message>
        <source>Quadrat t²</source>
        <translation>square t²</translation>
    </message>
    <message>
        <source>Quadratwurzel √t (t &lt; 0: 0)</source>
        <translation>square root √t (t &lt; 0: 0)</translation>
    </message>
    <message>
        <source>Quadratwurzel √t, wie SQRT</source>
        <translation>square root √t, like SQRT</translation>
    </message>
    <message>
        <source>Kubikwurzel mit dem Vorzeichen von t</source>
        <translation>cube root with the sign of t</translation>
    </message>
    <message>
        <source>Kubikwurzel, wie WURZEL3</source>
        <translation>cube root, like WURZEL3</translation>
    </message>
    <message>
        <source>vierte Wurzel (t &lt; 0: 0)</source>
        <translation>fourth root (t &lt; 0: 0)</translation>
    </message>
    <message>
        <source>vierte Wurzel, wie WURZEL4</source>
        <translation>fourth root, like WURZEL4</translation>
    </message>
    <message>
        <source>P-te Wurzel von t</source>
        <translation>P-th root of t</translation>
    </message>
    <message>
        <source>Exponentialfunktion eᵗ (t begrenzt auf ±50)</source>
        <translation>exponential function eᵗ (t limited to ±50)</translation>
    </message>
    <message>
        <source>Exponentialfunktion eᵗ, wie EXP</source>
        <translation>exponential function eᵗ, like EXP</translation>
    </message>
    <message>
        <source>P hoch t</source>
        <translation>P to the power t</translation>
    </message>
    <message>
        <source>natürlicher Logarithmus</source>
        <translation>natural logarithm</translation>
    </message>
    <message>
        <source>Zehnerlogarithmus</source>
        <translation>common logarithm (base 10)</translation>
    </message>
    <message>
        <source>Zweierlogarithmus</source>
        <translation>binary logarithm (base 2)</translation>
    </message>
    <message>
        <source>Logarithmus zur Basis P</source>
        <translation>logarithm to base P</translation>
    </message>
    <message>
        <source>Betrag |t|</source>
        <translation>absolute value |t|</translation>
    </message>
    <message>
        <source>Sinus (Bogenmaß)</source>
        <translation>sine (radians)</translation>
    </message>
    <message>
        <source>Kosinus (Bogenmaß)</source>
        <translation>cosine (radians)</translation>
    </message>
    <message>
        <source>Tangens (Bogenmaß)</source>
        <translation>tangent (radians)</translation>
    </message>
    <message>
        <source>Kotangens (Bogenmaß)</source>
        <translation>cotangent (radians)</translation>
    </message>
    <message>
        <source>Sekans 1/cos t</source>
        <translation>secant 1/cos t</translation>
    </message>
    <message>
        <source>Kosekans 1/sin t</source>
        <translation>cosecant 1/sin t</translation>
    </message>
    <message>
        <source>Sinus, t in Grad</source>
        <translation>sine, t in degrees</translation>
    </message>
    <message>
        <source>Kosinus, t in Grad</source>
        <translation>cosine, t in degrees</translation>
    </message>
    <message>
        <source>Tangens, t in Grad</source>
        <translation>tangent, t in degrees</translation>
    </message>
    <message>
        <source>Kotangens, t in Grad</source>
        <translation>cotangent, t in degrees</translation>
    </message>
    <message>
        <source>Arkussinus</source>
        <translation>arcsine</translation>
    </message>
    <message>
        <source>Arkuskosinus</source>
        <translation>arccosine</translation>
    </message>
    <message>
        <source>Arkustangens</source>
        <translation>arctangent</translation>
    </message>
    <message>
        <source>Arkuskotangens</source>
        <translation>arccotangent</translation>
    </message>
    <message>
        <source>Arkussekans (|t| ≥ 1)</source>
        <translation>arcsecant (|t| ≥ 1)</translation>
    </message>
    <message>
        <source>Winkel in [0, π) mit dem Tangens t</source>
        <translation>angle in [0, π) whose tangent is t</translation>
    </message>
    <message>
        <source>Winkel mit dem Sinus t, negative t gespiegelt (Bogenmaß)</source>
        <translation>angle whose sine is t, negative t mirrored (radians)</translation>
    </message>
    <message>
        <source>Sinus hyperbolicus</source>
        <translation>hyperbolic sine</translation>
    </message>
    <message>
        <source>Kosinus hyperbolicus</source>
        <translation>hyperbolic cosine</translation>
    </message>
    <message>
        <source>Tangens hyperbolicus</source>
        <translation>hyperbolic tangent</translation>
    </message>
    <message>
        <source>Areasinus hyperbolicus</source>
        <translation>inverse hyperbolic sine</translation>
    </message>
    <message>
        <source>Areakosinus hyperbolicus (t ≥ 1)</source>
        <translation>inverse hyperbolic cosine (t ≥ 1)</translation>
    </message>
    <message>
        <source>Areatangens hyperbolicus (|t| &lt; 1)</source>
        <translation>inverse hyperbolic tangent (|t| &lt; 1)</translation>
    </message>
    <message>
        <source>größte ganze Zahl ≤ t (Treppe, Punkte nicht verbunden)</source>
        <translation>greatest whole number ≤ t (staircase, points not joined)</translation>
    </message>
    <message>
        <source>Nachkommaanteil mit dem Vorzeichen von t</source>
        <translation>fractional part with the sign of t</translation>
    </message>
    <message>
        <source>Vorzeichen: −1, 0 oder 1</source>
        <translation>sign: −1, 0 or 1</translation>
    </message>
    <message>
        <source>Vorzeichen, wie SGN</source>
        <translation>sign, like SGN</translation>
    </message>
    <message>
        <source>Sprungfunktion: 0, ½ bei 0, 1</source>
        <translation>step function: 0, ½ at 0, 1</translation>
    </message>
    <message>
        <source>Dichte der Standardnormalverteilung</source>
        <translation>density of the standard normal distribution</translation>
    </message>
    <message>
        <source>Verteilungsfunktion der Standardnormalverteilung (Näherung)</source>
        <translation>distribution function of the standard normal distribution (approximation)</translation>
    </message>
    <message>
        <source>Zufallszahl: bei 0 aus [0, 1), sonst ganz von 0 bis t−1</source>
        <translation>random number: at 0 from [0, 1), otherwise whole from 0 to t−1</translation>
    </message>
    <message>
        <source>Gammafunktion Γ(t)</source>
        <translation>gamma function Γ(t)</translation>
    </message>
    <message>
        <source>Logarithmus der Gammafunktion ln Γ(t)</source>
        <translation>logarithm of the gamma function ln Γ(t)</translation>
    </message>
    <message>
        <source>Betafunktion B(t, P)</source>
        <translation>beta function B(t, P)</translation>
    </message>
    <message>
        <source>Besselfunktion J₀</source>
        <translation>Bessel function J₀</translation>
    </message>
    <message>
        <source>Besselfunktion J₁</source>
        <translation>Bessel function J₁</translation>
    </message>
    <message>
        <source>Integralsinus Si(t)</source>
        <translation>sine integral Si(t)</translation>
    </message>
    <message>
        <source>Integralkosinus Ci(t) (t &gt; 0)</source>
        <translation>cosine integral Ci(t) (t &gt; 0)</translation>
    </message>
    <message>
        <source>Exponentialintegral Ei(t)</source>
        <translation>exponential integral Ei(t)</translation>
    </message>
    <message>
        <source>Airy-Funktion Ai</source>
        <translation>Airy function Ai</translation>
    </message>
    <message>
        <source>Airy-Funktion Bi</source>
        <translation>Airy function Bi</translation>
    </message>
    <message>
        <source>Jacobische elliptische Funktion sn (Modul Q)</source>
        <translation>Jacobi elliptic function sn (modulus Q)</translation>
    </message>
    <message>
        <source>Jacobische elliptische Funktion cn (Modul Q)</source>
        <translation>Jacobi elliptic function cn (modulus Q)</translation>
    </message>
    <message>
        <source>Jacobische elliptische Funktion dn (Modul Q)</source>
        <translation>Jacobi elliptic function dn (modulus Q)</translation>
    </message>
    <message>
        <source>Eulersche φ-Funktion einer ganzen Zahl</source>
        <translation>Euler’s φ function of a whole number</translation>
    </message>
    <message>
        <source>eigene Funktion 1 (Formelspeicher 1, hier leer)</source>
        <translation>own function 1 (formula memory 1, empty here)</translation>
    </message>
    <message>
        <source>eigene Funktion 2 (Formelspeicher 2, hier leer)</source>
        <translation>own function 2 (formula memory 2, empty here)</translation>
    </message>
    <message>
        <source>eigene Funktion 3 (Formelspeicher 3, hier leer)</source>
        <translation>own function 3 (formula memory 3, empty here)</translation>
    </message>
    <message>
        <source>eigene Funktion 4 (Formelspeicher 4, hier leer)</source>
        <translation>own function 4 (formula memory 4, empty here)</translation>
    </message>
    <message>
        <source>eigene Funktion 5 (Formelspeicher 5, hier leer)</source>
        <translation>own function 5 (formula memory 5, empty here)</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>sum</translation>
    </message>
    <message>
        <source>Differenz</source>
        <translation>difference</translation>
    </message>
    <message>
        <source>Produkt</source>
        <translation>product</translation>
    </message>
    <message>
        <source>Produkt, wie *</source>
        <translation>product, like *</translation>
    </message>
    <message>
        <source>Quotient</source>
        <translation>quotient</translation>
    </message>
    <message>
        <source>Potenz (von links: 2^3^2 ist 64)</source>
        <translation>power (from the left: 2^3^2 is 64)</translation>
    </message>
    <message>
        <source>Wurzel: a\b ist die b-te Wurzel aus a</source>
        <translation>root: a\b is the b-th root of a</translation>
    </message>
    <message>
        <source>Rest der ganzzahligen Division</source>
        <translation>remainder of whole-number division</translation>
    </message>
    <message>
        <source>Binomialkoeffizient: a über b</source>
        <translation>binomial coefficient: a choose b</translation>
    </message>
    <message>
        <source>arithmetisches Mittel</source>
        <translation>arithmetic mean</translation>
    </message>
    <message>
        <source>geometrisches Mittel</source>
        <translation>geometric mean</translation>
    </message>
    <message>
        <source>Minimum der beiden Werte</source>
        <translation>minimum of the two values</translation>
    </message>
    <message>
        <source>Maximum der beiden Werte</source>
        <translation>maximum of the two values</translation>
    </message>
    <message>
        <source>Konstante</source>
        <translation>constant</translation>
    </message>
    <message>
        <source>Kreiszahl π = 3,14159…</source>
        <translation>pi π = 3.14159…</translation>
    </message>
    <message>
        <source>goldener Schnitt (1 + √5)/2</source>
        <translation>golden ratio (1 + √5)/2</translation>
    </message>
    <message>
        <source>Eulersche Zahl e = 2,71828…</source>
        <translation>Euler’s number e = 2.71828…</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>variable</translation>
    </message>
    <message>
        <source>Kurvenparameter in der Parameterform</source>
        <translation>curve parameter in the parametric form</translation>
    </message>
    <message>
        <source>Winkel in Polarkoordinaten</source>
        <translation>angle in polar coordinates</translation>
    </message>
    <message>
        <source>Variable der Formel (K und W werden zu X)</source>
        <translation>variable of the formula (K and W become X)</translation>
    </message>
    <message>
        <source>Parameter P aus dem Feld „Parameter P“</source>
        <translation>parameter P from the field “Parameter P”</translation>
    </message>
    <message>
        <source>Modul Q der elliptischen Funktionen (hier 0)</source>
        <translation>modulus Q of the elliptic functions (0 here)</translation>
    </message>
    <message>
        <source>Variable R (hier 0)</source>
        <translation>variable R (0 here)</translation>
    </message>
    <message>
        <source>Variablen K1 bis K5 (hier 0); nur in Polarkoordinaten, in der Parameterform ist jedes K der Kurvenparameter</source>
        <translation>variables K1 to K5 (0 here); only in polar coordinates, in the parametric form every K is the curve parameter</translation>
    </message>
    <message>
        <source>Klammer</source>
        <translation>bracket</translation>
    </message>
    <message>
        <source>runde Klammern</source>
        <translation>round brackets</translation>
    </message>
    <message>
        <source>abrunden auf die nächste ganze Zahl</source>
        <translation>round down to the next whole number</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>absolute value</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>operator</translation>
    </message>
    <message>
        <source>Funktion</source>
        <translation>function</translation>
    </message>
    <message>
        <source>Ansicht verschieben</source>
        <translation>Move View</translation>
    </message>
    <message>
        <source>unendlich</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>A ist kein Punkt der Ebene</source>
        <translation>A is not a point of the plane</translation>
    </message>
    <message>
        <source>Die Kurve ist bei %1 = %2 nicht definiert</source>
        <translation>The curve is not defined at %1 = %2</translation>
    </message>
    <message>
        <source>A liegt auf M: kein Bildpunkt A´</source>
        <translation>A lies on M: no image point A´</translation>
    </message>
    <message>
        <source>A liegt auf dem Kreis: A´ = A, |MA| = r = %1</source>
        <translation>A lies on the circle: A´ = A, |MA| = r = %1</translation>
    </message>
    <message>
        <source>Übergang s = %1</source>
        <translation>Transition s = %1</translation>
    </message>
    <message>
        <source>Kurve in Polarkoordinaten: r = %1, W von %2 bis %3.</source>
        <translation>Curve in polar coordinates: r = %1, W from %2 to %3.</translation>
    </message>
    <message>
        <source>Kurve in Parameterform: X = %1, Y = %2, K von %3 bis %4.</source>
        <translation>Curve in parametric form: X = %1, Y = %2, K from %3 to %4.</translation>
    </message>
    <message>
        <source>Parameter P = %1.</source>
        <translation>Parameter P = %1.</translation>
    </message>
    <message>
        <source>Inversionskreis: M = (%1|%2), r = %3.</source>
        <translation>Circle of inversion: M = (%1|%2), r = %3.</translation>
    </message>
    <message>
        <source>Punktepaar: %1</source>
        <translation>Point pair: %1</translation>
    </message>
    <message>
        <source>Ausschnitt: x von %1 bis %2, Mitte (%3|%4).</source>
        <translation>View: x from %1 to %2, centre (%3|%4).</translation>
    </message>
    <message>
        <source>Ohne Gitternetz.</source>
        <translation>No grid.</translation>
    </message>
    <message>
        <source>Ebene: %1.</source>
        <translation>Plane: %1.</translation>
    </message>
    <message>
        <source>Bild der Ebene: %1, invertiert.</source>
        <translation>Image of the plane: %1, inverted.</translation>
    </message>
    <message>
        <source>Schachbrett</source>
        <translation>checkerboard</translation>
    </message>
    <message>
        <source>Polarraster</source>
        <translation>polar grid</translation>
    </message>
    <message>
        <source>Bild aus Datei</source>
        <translation>picture from file</translation>
    </message>
    <message>
        <source>Außerdem gezeigt: %1.</source>
        <translation>Also shown: %1.</translation>
    </message>
    <message>
        <source>Millimeternetz</source>
        <translation>fine grid</translation>
    </message>
    <message>
        <source>Gitterbild</source>
        <translation>grid image</translation>
    </message>
    <message>
        <source>Zeitlupe</source>
        <translation>slow motion</translation>
    </message>
    <message>
        <source>Feine Bildkurve</source>
        <translation>fine image curve</translation>
    </message>
    <message>
        <source>Keine Tangente: der freie Punkt A liegt auf keiner Kurve</source>
        <translation>No tangent: the free point A lies on no curve</translation>
    </message>
    <message>
        <source>Keine Tangente: die Kurve ist bei %1 = %2 nicht definiert</source>
        <translation>No tangent: the curve is not defined at %1 = %2</translation>
    </message>
    <message>
        <source>A liegt auf M: kein Strahl MA, kein Winkel</source>
        <translation>A lies on M: no ray MA, no angle</translation>
    </message>
    <message>
        <source>Tangente zu MA: %1</source>
        <translation>Tangent to MA: %1</translation>
    </message>
    <message>
        <source>Bildtangente zu MA´: %1</source>
        <translation>Image tangent to MA´: %1</translation>
    </message>
    <message>
        <source>die Tabelle muss auf .csv enden, nicht „%1“</source>
        <translation>the table file must end in .csv, not “%1”</translation>
    </message>
    <message>
        <source>--export DATEI fehlt (die Optionen gelten nur für den Export, --save-scene oder --table)</source>
        <translation>--export FILE is missing (the options apply only to the export, --save-scene or --table)</translation>
    </message>
    <message>
        <source>--steps gilt nur mit --table</source>
        <translation>--steps applies only with --table</translation>
    </message>
    <message>
        <source>undefiniert</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>kein Bildpunkt</source>
        <translation>no image point</translation>
    </message>
    <message>
        <source>Die Tabelle konnte nicht nach „%1“ geschrieben werden: %2.</source>
        <translation>The table could not be written to “%1”: %2.</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Keine Tangente in A und in A´</source>
        <translation>No tangent at A or at A´</translation>
    </message>
    <message>
        <source>Aufruf: orbilux [SZENE.orbilux]
        orbilux --export DATEI.png|DATEI.svg|DATEI.pdf [OPTIONEN]
        orbilux --export DATEI.gif|DATEI-%03d.png --animate MODUS --frames N [OPTIONEN]
        orbilux --save-scene SZENE.orbilux [OPTIONEN]
        orbilux --table TABELLE.csv [--steps N] [OPTIONEN]
        orbilux --list-curves | --version | --help

Ohne Optionen öffnet orbilux sein Fenster, mit einer Szenendatei zeigt es diese Szene.
Mit --export schreibt es das Bild, das das Fenster beim Start zeigt, ohne Bildschirm in
eine Datei. Die Optionen setzen, was die Eingabefelder enthalten; was nicht gesetzt
wird, behält seinen Startwert (oder den Wert der Szene aus --scene).

Optionen:
  --export DATEI          Zieldatei; die Endung .png, .svg, .pdf oder .gif bestimmt das
                          Format
  --scene DATEI           beginnt mit der Szene aus dieser Datei statt mit dem Start
  --save-scene DATEI      schreibt die Szene, die die Optionen beschreiben (.orbilux)
  --curve NAME            eine Kurve der Kurvenbibliothek, wie ein Klick in der Liste;
                          Groß- und Kleinschreibung und Leerzeichen am Rand zählen nicht
  --x-formula FORMEL      X = f(K)             (Start: SIN(K+P))
  --y-formula FORMEL      Y = f(K)             (Start: 2*COS(K))
  --polar-formula FORMEL  F(W); wählt die Polarkoordinaten
  --p WERT                Parameter P          (Start: 1)
  --from WERT             von: Anfang des Bereichs von K oder W   (Start: -PI)
  --to WERT               bis: Ende des Bereichs                  (Start: PI)
  --centre-x WERT         Mittelpunkt x des Inversionskreises    (Start: 0)
  --centre-y WERT         Mittelpunkt y                          (Start: 0)
  --radius WERT           Radius, größer als 0                   (Start: 2)
  --zoom WERT             Zoomfaktor z, größer als 0: x läuft von -6z bis 6z (Start: 1)
  --size BREITExHÖHE      Bildgröße in Pixeln, je Seite 1 bis 8192 (Start: 784x682)
  --grid on|off           Gitternetz           (Start: on)
  --fine-grid on|off      Millimeternetz       (Start: off)
  --point K               Punktepaar: A auf der Kurve bei K (Polarform: W), mit A′
  --free-point X Y        Punktepaar mit freiem Punkt A = (X, Y)
  --inverted-grid on|off  Gitterbild: Bild des Gitternetzes (Start: off)
  --morph S               Zeitlupe: Übergang s von 0 (Kurve) bis 1 (Bildkurve)
  --angles on|off         Winkeltreue: die Tangenten in A und A′ und ihre Winkel zum
                          Strahl von M; on schaltet das Punktepaar ein (Start: off)
  --plane BILD            Ebene hinter den Kurven: checkerboard (Schachbrett), polar
                          (Polarraster), none oder eine Bilddatei (PNG, JPEG)
  --plane-image on|off    Bild der Ebene: jedes Pixel in der Farbe seines Bildpunkts
                          (ohne --plane: das Schachbrett)  (Start: off)
  --fine-image on|off     Feine Bildkurve: ohne Lücken nahe M   (Start: off)
  --presentation          Bild für den Hörsaal: breite Kurven, große Schrift,
                          das Bild der Kurve gestrichelt, glatte Linien
  --antialias             glatte Linien (Kantenglättung)

PDF (A4, eine Seite, Titelzeile mit Formeln, P, Bereich und Kreis):
  --scale-cm CM           1 Einheit = CM Zentimeter auf dem Papier, 0,1 bis 1000
                          (ohne: das Bild füllt die Seite, ganze Millimeter je Einheit);
                          ein Bild größer als die Seite wird beschnitten
  --paper a4|a4-landscape A4 hoch oder quer (Start: a4)
  --bw                    schwarz-weiß für Kopien: Kurve durchgezogen, Bild gestrichelt,
                          Kreis gepunktet, Gitter hellgrau

Wertetabelle (mit oder ohne --export):
  --table DATEI.csv       schreibt die Wertetabelle: K (Polarform: W), x, y von A,
                          x′, y′ von A′, |MA|, |MA′|, |MA| · |MA′|; Semikolon,
                          Dezimalkomma, UTF-8 mit Kopfzeile
  --steps N               Schritte von „von“ bis „bis“ (N + 1 Zeilen), 1 bis 100000
                          (Start: 100)

Animation (Bild 1 ist das Startbild, jedes weitere das Bild nach einem Schritt):
  --animate MODUS         parameter, radius, centre-x, centre-y, point (Punkt A)
                          oder transition (Zeitlupe)
  --frames N              Zahl der Bilder, 1 bis 10000
  --delay MS              Pause je Bild im GIF in Millisekunden, 10 bis 655350
                          (Start: 20, der Takt des Fensters)
  DATEI-%03d.png          eine PNG-Reihe: %03d wird zu 001, 002, …

  --list-curves           die Namen der Kurvenbibliothek, einer je Zeile (UTF-8)
  --lang de|en            Sprache der Meldungen und des Fensters (Start: de)
  --version               die Version
  --help                  diese Hilfe

Werte werden gelesen wie in den Eingabefeldern: Formeln wie PI/2 oder 2*SQRT(2) sind
erlaubt, ein Komma gilt als Dezimalpunkt, kleine Buchstaben als große. Eine Option kann
als &quot;--p 2&quot; oder als &quot;--p=2&quot; geschrieben werden. Zuerst wird --scene gelesen, dann
--curve ausgeführt; die übrigen Optionen ändern dann Szene und Kurve.

Was das Fenster zu einer Formel sagt (etwa ein unbekannter Name), steht auf der
Standardfehlerausgabe; das Bild wird trotzdem geschrieben.

Rückgabewert: 0 wenn Bild, Szene oder Tabelle geschrieben sind, 2 bei einer falschen Option oder einem
falschen Wert (dann wird nichts geschrieben), 1 wenn die Datei nicht geschrieben werden kann.

Beispiel:
  orbilux --export kardioide.svg --polar-formula &quot;1+COS(W)&quot; --radius 1
</source>
        <translation>Usage: orbilux [SCENE.orbilux]
       orbilux --export FILE.png|FILE.svg|FILE.pdf [OPTIONS]
       orbilux --export FILE.gif|FILE-%03d.png --animate MODE --frames N [OPTIONS]
       orbilux --save-scene SCENE.orbilux [OPTIONS]
       orbilux --table TABLE.csv [--steps N] [OPTIONS]
       orbilux --list-curves | --version | --help

Without options orbilux opens its window; with a scene file it shows that scene.
With --export it writes the picture the window shows at start to a file, without a
screen. The options set what the input fields hold; whatever is not set keeps its
start value (or the value of the scene from --scene).

Options:
  --export FILE           target file; the ending .png, .svg, .pdf or .gif decides the
                          format
  --scene FILE            starts with the scene from this file instead of the start
  --save-scene FILE       writes the scene the options describe (.orbilux)
  --curve NAME            a curve of the curve library, like a click in the list;
                          upper and lower case and blanks at the edges do not count
  --x-formula FORMULA     X = f(K)             (start: SIN(K+P))
  --y-formula FORMULA     Y = f(K)             (start: 2*COS(K))
  --polar-formula FORMULA F(W); chooses polar coordinates
  --p VALUE               parameter P          (start: 1)
  --from VALUE            from: start of the range of K or W      (start: -PI)
  --to VALUE              to: end of the range                    (start: PI)
  --centre-x VALUE        centre x of the circle of inversion    (start: 0)
  --centre-y VALUE        centre y                               (start: 0)
  --radius VALUE          radius, greater than 0                 (start: 2)
  --zoom VALUE            zoom factor z, greater than 0: x runs from -6z to 6z (start: 1)
  --size WIDTHxHEIGHT     picture size in pixels, 1 to 8192 a side (start: 784x682)
  --grid on|off           grid                 (start: on)
  --fine-grid on|off      fine grid            (start: off)
  --point K               point pair: A on the curve at K (polar form: W), with A′
  --free-point X Y        point pair with a free point A = (X, Y)
  --inverted-grid on|off  grid image: image of the grid (start: off)
  --morph S               slow motion: transition s from 0 (curve) to 1 (image curve)
  --angles on|off         angles kept: the tangents at A and A′ and their angles to the
                          ray from M; on turns the point pair on (start: off)
  --plane PICTURE         the plane behind the curves: checkerboard, polar (polar
                          grid), none or a picture file (PNG, JPEG)
  --plane-image on|off    image of the plane: each pixel in the colour of its image
                          point (without --plane: the checkerboard)  (start: off)
  --fine-image on|off     fine image curve: no gaps near M   (start: off)
  --presentation          picture for the lecture hall: wide curves, large type,
                          the image of the curve dashed, smooth lines
  --antialias             smooth lines (antialiasing)

PDF (A4, one page, title line with formulas, P, range and circle):
  --scale-cm CM           1 unit = CM centimetres on paper, 0.1 to 1000
                          (without it: the picture fills the page, whole millimetres a
                          unit); a picture larger than the page is cropped
  --paper a4|a4-landscape A4 portrait or landscape (start: a4)
  --bw                    black and white for photocopies: curve solid, image dashed,
                          circle dotted, grid light grey

Table of values (with or without --export):
  --table FILE.csv        writes the table of values: K (polar form: W), x, y of A,
                          x′, y′ of A′, |MA|, |MA′|, |MA| · |MA′|; semicolons,
                          decimal comma, UTF-8 with a header line
  --steps N               steps from “from” to “to” (N + 1 rows), 1 to 100000
                          (start: 100)

Animation (frame 1 is the start picture, each further one the picture after one step):
  --animate MODE          parameter, radius, centre-x, centre-y, point (point A)
                          or transition (slow motion)
  --frames N              number of frames, 1 to 10000
  --delay MS              pause per frame in the GIF in milliseconds, 10 to 655350
                          (start: 20, the window&apos;s pace)
  FILE-%03d.png           a PNG series: %03d becomes 001, 002, …

  --list-curves           the names of the curve library, one a line (UTF-8)
  --lang de|en            language of the messages and the window (start: de)
  --version               the version
  --help                  this help

Values are read as in the input fields: formulas such as PI/2 or 2*SQRT(2) are
allowed, a comma counts as a decimal point, small letters as capitals. An option can
be written as &quot;--p 2&quot; or as &quot;--p=2&quot;. First --scene is read, then --curve is carried
out; the other options then change scene and curve.

What the window says about a formula (an unknown name, say) goes to standard
error; the picture is written all the same.

Exit status: 0 when the picture, scene or table is written, 2 for a wrong option or a wrong
value (then nothing is written), 1 when the file cannot be written.

Example:
  orbilux --export cardioid.svg --polar-formula &quot;1+COS(W)&quot; --radius 1
</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ ist kein Base64-Text</source>
        <translation>the entry “%1” is not Base64 text</translation>
    </message>
    <message>
        <source>der Eintrag „%1“ ist mit %2 Bytes zu groß</source>
        <translation>the entry “%1” is too large at %2 bytes</translation>
    </message>
    <message>
        <source>das Bild der Ebene in ihr ist kein lesbares Bild</source>
        <translation>the picture of the plane in it is not a readable picture</translation>
    </message>
    <message>
        <source>Schritte N: %1</source>
        <translation>Steps N: %1</translation>
    </message>
    <message>
        <source>„%1“ ist nicht größer als 0, der Kreis wird mit r = 1 gezeichnet</source>
        <translation>“%1” is not greater than 0, the circle is drawn with r = 1</translation>
    </message>
    <message>
        <source>„%1“ ist größer als bis, gezeichnet wird nur ein Punkt</source>
        <translation>“%1” is greater than to, only one point is drawn</translation>
    </message>
    <message>
        <source>„%1“ ist gleich bis, gezeichnet wird nur ein Punkt</source>
        <translation>“%1” equals to, only one point is drawn</translation>
    </message>
    <message>
        <source>ergibt für kein %1 zwischen von und bis einen gültigen Wert, die Kurve bleibt leer</source>
        <translation>gives no valid value for any %1 between from and to, the curve stays empty</translation>
    </message>
    <message>
        <source>der Bereich bis „%1“ ist zu weit für ein flüssiges Bild, die Kurve wird aus nur %2 Punkten gezeichnet</source>
        <translation>the range up to “%1” is too wide for a fluent picture, the curve is drawn from only %2 points</translation>
    </message>
    <message>
        <source>zu aufwendig für ein flüssiges Bild, die Kurve wird aus nur %1 statt %2 Punkten gezeichnet</source>
        <translation>too costly for a fluent picture, the curve is drawn from only %1 points instead of %2</translation>
    </message>
    <message>
        <source>sie ist keine Szenendatei (sie enthält Nullbytes, ist also kein Text)</source>
        <translation>it is no scene file (it holds NUL bytes, so it is no text)</translation>
    </message>
    <message>
        <source>der Radius „%1“ ist nicht größer als 0</source>
        <translation>the radius “%1” is not greater than 0</translation>
    </message>
</context>
<context>
    <name>PlanePicture</name>
    <message>
        <source>Das Bild hat keine Pixel.</source>
        <translation>The picture has no pixels.</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß (%1 × %2 Pixel); höchstens %3 Pixel je Seite und 40 Millionen Pixel sind möglich.</source>
        <translation>The picture is too large (%1 × %2 pixels); at most %3 pixels a side and 40 million pixels are possible.</translation>
    </message>
    <message>
        <source>Die Bilddaten sind unvollständig.</source>
        <translation>The picture data are incomplete.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ enthält kein lesbares Bild (PNG oder JPEG). Die Ebene bleibt, wie sie war.</source>
        <translation>The file “%1” holds no readable picture (PNG or JPEG). The plane stays as it was.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht laden (zu wenig Speicher?). Die Ebene bleibt, wie sie war.</source>
        <translation>The file “%1” could not be loaded (too little memory?). The plane stays as it was.</translation>
    </message>
    <message>
        <source>Die Datei ist zu groß (%1 MB); höchstens %2 MB sind möglich.</source>
        <translation>The file is too large (%1 MB); at most %2 MB are possible.</translation>
    </message>
</context>
<context>
    <name>PrintSettingsDialog</name>
    <message>
        <source>A4 hoch</source>
        <translation>A4 portrait</translation>
    </message>
    <message>
        <source>A4 quer</source>
        <translation>A4 landscape</translation>
    </message>
    <message>
        <source>Schwarz-weiß für Kopien (Bild gestrichelt, Kreis gepunktet)</source>
        <translation>Black and white for photocopies (image dashed, circle dotted)</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>1 Einheit =</source>
        <translation>1 unit =</translation>
    </message>
    <message>
        <source>Papier:</source>
        <translation>Paper:</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Animation exportieren</source>
        <translation>Export Animation</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Bilder:</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>Pause je Bild (GIF):</source>
        <translation>Delay per frame (GIF):</translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Als PDF exportieren …</source>
        <translation>Export as PDF…</translation>
    </message>
    <message>
        <source>Animation exportieren …</source>
        <translation>Export Animation…</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Druckvorschau</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Als PDF exportieren</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ konnte nicht geschrieben werden.</source>
        <translation>The file “%1” could not be written.</translation>
    </message>
    <message>
        <source>Bei dieser Länge der Einheit ist das Bild größer als die Seite; die Seite zeigt seine Mitte.</source>
        <translation>At this length of a unit the picture is larger than the page; the page shows its middle.</translation>
    </message>
    <message>
        <source>GIF-Animation (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>PNG-Reihe (*.png)</source>
        <translation>PNG series (*.png)</translation>
    </message>
    <message>
        <source>Animation wird geschrieben …</source>
        <translation>Writing the animation…</translation>
    </message>
    <message>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sprache wechselt beim nächsten Start von Orbilux.</source>
        <translation>The language changes the next time Orbilux starts.</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Kurven</source>
        <translation>&amp;Curves</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation>Save Picture …</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Gitternetz</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Millimeternetz</source>
        <translation>Fine Grid</translation>
    </message>
    <message>
        <source>Intervall verkleinern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Intervall zurücksetzen</source>
        <translation>Reset Zoom</translation>
    </message>
    <message>
        <source>Intervall vergrößern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Über Orbilux</source>
        <translation>About Orbilux</translation>
    </message>
    <message>
        <source>&lt;b&gt;Orbilux&lt;/b&gt;&lt;br&gt;Kurven und ihr Bild bei der Inversion am Kreis.</source>
        <translation>&lt;b&gt;Orbilux&lt;/b&gt;&lt;br&gt;Curves and their image under inversion at a circle.</translation>
    </message>
    <message>
        <source>Kurve und ihr Bild bei der Inversion am Kreis</source>
        <translation>Curve and its image under inversion at a circle</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht nach „%1“ geschrieben werden.</source>
        <translation>The picture could not be written to “%1”.</translation>
    </message>
    <message>
        <source>Orbilux am Kreis</source>
        <translation>Orbilux at the Circle</translation>
    </message>
    <message>
        <source>Millimeternetz ein- und ausschalten</source>
        <translation>Fine grid on and off</translation>
    </message>
    <message>
        <source>Gitternetz ein- und ausschalten</source>
        <translation>Grid on and off</translation>
    </message>
    <message>
        <source>Kurve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Parameterform</source>
        <translation>Parametric</translation>
    </message>
    <message>
        <source>Polarkoordinaten</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>Parameter P</source>
        <translation>Parameter P</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>Kreisparameter</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Mittelpunkt x =</source>
        <translation>Centre x =</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Kurvenbibliothek</source>
        <translation>Curve Library</translation>
    </message>
    <message>
        <source>Menü</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Ansicht zurücksetzen</source>
        <translation>Reset View</translation>
    </message>
    <message>
        <source>Bild: Kurve und ihr Bild bei der Inversion am Kreis</source>
        <translation>Picture: curve and its image under inversion at a circle</translation>
    </message>
    <message>
        <source>Formel X = f(K) oder F(W)</source>
        <translation>Formula X = f(K) or F(W)</translation>
    </message>
    <message>
        <source>Formel Y = f(K)</source>
        <translation>Formula Y = f(K)</translation>
    </message>
    <message>
        <source>Bereich von</source>
        <translation>Range from</translation>
    </message>
    <message>
        <source>Bereich bis</source>
        <translation>Range to</translation>
    </message>
    <message>
        <source>Schrittweite der Animation</source>
        <translation>Step of the animation</translation>
    </message>
    <message>
        <source>Mittelpunkt x</source>
        <translation>Centre x</translation>
    </message>
    <message>
        <source>Mittelpunkt y</source>
        <translation>Centre y</translation>
    </message>
    <message>
        <source>Kurve suchen</source>
        <translation>Find Curve</translation>
    </message>
    <message>
        <source>Hinweis zu den Formeln</source>
        <translation>Note on the formulas</translation>
    </message>
    <message>
        <source>Funktionen</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>Suchen …</source>
        <translation>Search …</translation>
    </message>
    <message>
        <source>Funktionen durchsuchen</source>
        <translation>Search the functions</translation>
    </message>
    <message>
        <source>Funktionen, Operatoren, Konstanten und Variablen</source>
        <translation>Functions, operators, constants and variables</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Doppelklick fügt den Namen in das zuletzt benutzte Formelfeld ein.</source>
        <translation>A double click inserts the name into the formula field used last.</translation>
    </message>
    <message>
        <source>Kurve suchen …</source>
        <translation>Find Curve …</translation>
    </message>
    <message>
        <source>Präsentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Glatte Linien</source>
        <translation>Smooth Lines</translation>
    </message>
    <message>
        <source>Punktepaar</source>
        <translation>Point Pair</translation>
    </message>
    <message>
        <source>A frei</source>
        <translation>A Free</translation>
    </message>
    <message>
        <source>Gitterbild</source>
        <translation>Grid Image</translation>
    </message>
    <message>
        <source>Zeitlupe</source>
        <translation>Slow Motion</translation>
    </message>
    <message>
        <source>Animation starten</source>
        <translation>Start the animation</translation>
    </message>
    <message>
        <source>Animation abbrechen</source>
        <translation>Stop the animation</translation>
    </message>
    <message>
        <source>Winkeltreue</source>
        <translation>Angles kept</translation>
    </message>
    <message>
        <source>Wertetabelle …</source>
        <translation>Table of values …</translation>
    </message>
    <message>
        <source>Ebene</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Schachbrett</source>
        <translation>Checkerboard</translation>
    </message>
    <message>
        <source>Polarraster</source>
        <translation>Polar grid</translation>
    </message>
    <message>
        <source>Bild aus Datei …</source>
        <translation>Picture from file …</translation>
    </message>
    <message>
        <source>Lage des Bildes …</source>
        <translation>Place of the picture …</translation>
    </message>
    <message>
        <source>Lage des Bildes</source>
        <translation>Place of the picture</translation>
    </message>
    <message>
        <source>Mitte x, Mitte y und Breite in Einheiten:</source>
        <translation>Centre x, centre y and width in units:</translation>
    </message>
    <message>
        <source>Erwartet drei Zahlen: Mitte x, Mitte y und eine Breite größer als 0, etwa „0 0 8“.</source>
        <translation>Expected three numbers: centre x, centre y and a width above 0, e.g. “0 0 8”.</translation>
    </message>
    <message>
        <source>Bild der Ebene</source>
        <translation>Image of the plane</translation>
    </message>
    <message>
        <source>Feine Bildkurve</source>
        <translation>Fine image curve</translation>
    </message>
    <message>
        <source>Bild für die Ebene öffnen</source>
        <translation>Open a picture for the plane</translation>
    </message>
    <message>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp *.gif)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Bild für die Ebene</source>
        <translation>Picture for the plane</translation>
    </message>
</context>
<context>
    <name>TeachingPanel</name>
    <message>
        <source>Punktepaar</source>
        <translation>Point pair</translation>
    </message>
    <message>
        <source>A frei</source>
        <translation>A free</translation>
    </message>
    <message>
        <source>K =</source>
        <translation>K =</translation>
    </message>
    <message>
        <source>Gitterbild</source>
        <translation>Grid image</translation>
    </message>
    <message>
        <source>Zeitlupe</source>
        <translation>Slow motion</translation>
    </message>
    <message>
        <source>Übergang s</source>
        <translation>Transition s</translation>
    </message>
    <message>
        <source>W =</source>
        <translation>W =</translation>
    </message>
    <message>
        <source>Punkt A: W</source>
        <translation>Point A: W</translation>
    </message>
    <message>
        <source>Punkt A: K</source>
        <translation>Point A: K</translation>
    </message>
    <message>
        <source>Schieberegler W</source>
        <translation>Slider W</translation>
    </message>
    <message>
        <source>Schieberegler K</source>
        <translation>Slider K</translation>
    </message>
    <message>
        <source>Winkeltreue</source>
        <translation>Angles kept</translation>
    </message>
</context>
<context>
    <name>ValueTablePane</name>
    <message>
        <source>Wertetabelle</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>Schritte N =</source>
        <translation>Steps N =</translation>
    </message>
    <message>
        <source>Schritte N von „von“ bis „bis“</source>
        <translation>Steps N from “from” to “to”</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Als CSV speichern …</source>
        <translation>Save as CSV …</translation>
    </message>
    <message>
        <source>Wertetabelle speichern</source>
        <translation>Save table of values</translation>
    </message>
    <message>
        <source>CSV-Tabelle (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>wertetabelle.csv</source>
        <translation>table-of-values.csv</translation>
    </message>
    <message>
        <source>Wird berechnet …</source>
        <translation>Working …</translation>
    </message>
</context>
</TS>
