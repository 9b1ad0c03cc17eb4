<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu">
<context>
    <name>Accessibility</name>
    <message>
        <source>c1 bekapcsolva</source>
        <translation>c1 switched in</translation>
    </message>
    <message>
        <source>c2 bekapcsolva</source>
        <translation>c2 switched in</translation>
    </message>
    <message>
        <source>ct bekapcsolva</source>
        <translation>ct switched in</translation>
    </message>
    <message>
        <source>Sávválasztás</source>
        <translation>Band choice</translation>
    </message>
    <message>
        <source>Tekercsméretek és sávtáblázat</source>
        <translation>Coil dimensions and band table</translation>
    </message>
    <message>
        <source>Bal oldalt egy légmagos tekercs rajza a tekercs hosszával (L) és a tekercstest átmérőjével (D), és a tanács: a tekercs jósági tényezője (Q) akkor a legjobb, ha L/D 0,2 és 1,4 közé esik. Jobb oldalt az öt amatőrsáv: 80 m: 3,5–3,8 MHz, 40 m: 7,0–7,1 MHz, 20 m: 14,0–14,35 MHz, 15 m: 21,0–21,45 MHz, 10 m: 28,0–29,7 MHz.</source>
        <translation>On the left, an air-core coil with its winding length (L) and former diameter (D), and the advice: the coil&apos;s Q is best when L/D lies between 0.2 and 1.4. On the right, the five amateur bands: 80 m: 3.5–3.8 MHz, 40 m: 7.0–7.1 MHz, 20 m: 14.0–14.35 MHz, 15 m: 21.0–21.45 MHz, 10 m: 28.0–29.7 MHz.</translation>
    </message>
    <message>
        <source>A kondenzátorhálózat kapcsolási rajza</source>
        <translation>Schematic of the capacitor network</translation>
    </message>
    <message>
        <source>A cf forgókondenzátorral párhuzamosan kapcsolódik a c1, a kettővel sorosan a c2, az egész hálózattal párhuzamosan pedig a ct trimmer; a hálózat két kivezetése bal oldalt van.</source>
        <translation>c1 is in parallel with the tuning capacitor cf, c2 in series with the pair, and the trimmer ct across the whole network; the network&apos;s two terminals are on the left.</translation>
    </message>
    <message>
        <source>Váltás a menetszám és az induktivitás megadása között</source>
        <translation>Switch between typing the turns and typing the inductance</translation>
    </message>
    <message>
        <source>A huzalátmérő növelése 0,1 mm-rel</source>
        <translation>Increase the wire diameter by 0.1 mm</translation>
    </message>
    <message>
        <source>milliméter</source>
        <translation>millimetres</translation>
    </message>
    <message>
        <source>centiméter</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <source>mikrohenry</source>
        <translation>microhenries</translation>
    </message>
    <message>
        <source>pikofarad</source>
        <translation>picofarads</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>megahertz</translation>
    </message>
    <message>
        <source>%1; gyorsbillentyű: %2</source>
        <translation>%1; shortcut: %2</translation>
    </message>
    <message>
        <source>kezdete</source>
        <translation>start</translation>
    </message>
    <message>
        <source>vége</source>
        <translation>end</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Huzalátmérő (d) = </source>
        <translation>Wire diameter (d) = </translation>
    </message>
    <message>
        <source>Tekercstest átmérője (D)  = </source>
        <translation>Former diameter (D) = </translation>
    </message>
    <message>
        <source>A tekercs hossza = </source>
        <translation>Winding length = </translation>
    </message>
    <message>
        <source>A vezeték hossza = </source>
        <translation>Wire length = </translation>
    </message>
    <message>
        <source>A cf kezdő kapacitása = </source>
        <translation>cf start capacitance = </translation>
    </message>
    <message>
        <source>A cf vég kapacitása = </source>
        <translation>cf end capacitance = </translation>
    </message>
    <message>
        <source>A c1 kapacitása = </source>
        <translation>c1 capacitance = </translation>
    </message>
    <message>
        <source>A c2 kapacitása = </source>
        <translation>c2 capacitance = </translation>
    </message>
    <message>
        <source>A ct kapacitása = </source>
        <translation>ct capacitance = </translation>
    </message>
    <message>
        <source>Kapacitás átfogás  tól  - ig  = </source>
        <translation>Capacitance from - to = </translation>
    </message>
    <message>
        <source>A velunka átfogás tól - ig  =</source>
        <translation>Frequency from - to =</translation>
    </message>
    <message>
        <source> Optimális velunkai kapacitás </source>
        <translation> Band-spread design </translation>
    </message>
    <message>
        <source>Megoldás</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Törlés</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Vége</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>Model</name>
    <message>
        <source>Menetszám  (n)  =</source>
        <translation>Turns (n) =</translation>
    </message>
    <message>
        <source>A tekercs induktivitása  =</source>
        <translation>Coil inductance =</translation>
    </message>
    <message>
        <source>3,5 MH  = 100 pF</source>
        <translation>80 m: 100 pF</translation>
    </message>
    <message>
        <source>7 MHz = 50 pF</source>
        <translation>40 m: 50 pF</translation>
    </message>
    <message>
        <source>14 MHz = 25 </source>
        <translation>20 m: 25 pF</translation>
    </message>
    <message>
        <source>21 MHz = 17 pF</source>
        <translation>15 m: 17 pF</translation>
    </message>
    <message>
        <source>28 MHz = 12 pF</source>
        <translation>10 m: 12 pF</translation>
    </message>
    <message>
        <source>80 M = 3,5 - 3,8 MHz</source>
        <translation>80 m: 3.5 - 3.8 MHz</translation>
    </message>
    <message>
        <source>40 M = 7,0 - 7,1 MHz</source>
        <translation>40 m: 7.0 - 7.1 MHz</translation>
    </message>
    <message>
        <source>20 M = 14,0 - 14,35 MHz</source>
        <translation>20 m: 14.0 - 14.35 MHz</translation>
    </message>
    <message>
        <source>15 M = 21,0 - 21,45 MHz</source>
        <translation>15 m: 21.0 - 21.45 MHz</translation>
    </message>
    <message>
        <source>10 M = 28,0 - 29,7 MHz</source>
        <translation>10 m: 28.0 - 29.7 MHz</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Légmagos tek. esetén opt. Q ha</source>
        <translation>Air-core coil: best Q when</translation>
    </message>
    <message>
        <source>0,2&lt;=L/D&lt;= 1,4</source>
        <translation>0.2 &lt;= L/D &lt;= 1.4</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Használat: velunka [FÁJL]
Elindítja a velunka számítást; a FÁJL egy mentett terv (.velunka), amelyet induláskor megnyit.
</source>
        <translation>Usage: velunka [FILE]
Starts the velunka calculator; FILE is a saved design (.velunka) to open at start.
</translation>
    </message>
</context>
<context>
    <name>velunka::DesignFile</name>
    <message>
        <source>pozitív egész szám</source>
        <translation>a positive whole number</translation>
    </message>
    <message>
        <source>„TurnsGiven” vagy „InductanceGiven”</source>
        <translation>“TurnsGiven” or “InductanceGiven”</translation>
    </message>
    <message>
        <source>JSON-objektum</source>
        <translation>a JSON object</translation>
    </message>
    <message>
        <source>szöveg</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>0 vagy 1</source>
        <translation>0 or 1</translation>
    </message>
    <message>
        <source>1 és 5 közötti egész szám</source>
        <translation>a whole number from 1 to 5</translation>
    </message>
    <message>
        <source>szín, például „&amp;H00C00000&amp;”</source>
        <translation>a colour, such as “&amp;H00C00000&amp;”</translation>
    </message>
    <message>
        <source>a mérés módja: „tank”, „coil”, „lcr”, „sweep-coil”, „sweep-tank-start”, „sweep-tank-end” vagy „sweep-loop”</source>
        <translation>the way of measuring: “tank”, “coil”, “lcr”, “sweep-coil”, “sweep-tank-start”, “sweep-tank-end” or “sweep-loop”</translation>
    </message>
    <message>
        <source>véges szám</source>
        <translation>a finite number</translation>
    </message>
    <message>
        <source>véges szám, true vagy false</source>
        <translation>a finite number, true or false</translation>
    </message>
    <message>
        <source>nevesített cső</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>eszköz</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>különleges fájl</source>
        <translation>a file of another kind</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható: %2</source>
        <translation>The file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>A(z) „%1” nem közönséges fájl, hanem %2, ezért nem lehet velunka-terv.</source>
        <translation>“%1” is not a regular file but %2, so it cannot be a velunka design.</translation>
    </message>
    <message>
        <source>A terv nem menthető a(z) „%1” néven: ez mappát nevez meg, nem fájlt.</source>
        <translation>The design cannot be saved as “%1”: that names a folder, not a file.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem írható: %2</source>
        <translation>The file “%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nagyobb 1 MB-nál, ezért nem lehet velunka-terv.</source>
        <translation>The file “%1” is larger than 1 MB, so it cannot be a velunka design.</translation>
    </message>
    <message>
        <source>A terv nem menthető a(z) „%1” fájlba: a fájl nagyobb lenne 1 MB-nál (valamelyik mező szövege túl hosszú).</source>
        <translation>The design cannot be saved to “%1”: the file would be larger than 1 MB (a field&apos;s text is too long).</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem velunka-terv: nem érvényes JSON (hiba a(z) %2. bájt körül).</source>
        <translation>The file “%1” is not a velunka design: it is not valid JSON (error near byte %2).</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem velunka-terv.</source>
        <translation>The file “%1” is not a velunka design.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlt a velunka egy újabb változata mentette (%2. formátumváltozat); ez a változat legfeljebb a(z) %3. formátumváltozatot ismeri.</source>
        <translation>The file “%1” was saved by a newer version of velunka (file format version %2); this version reads format versions up to %3.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlból hiányzik a(z) „%2” tag.</source>
        <translation>The member “%2” is missing from the file “%1”.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” tag értéke hibás: %3 kell.</source>
        <translation>In the file “%1”, the member “%2” is wrong: it must be %3.</translation>
    </message>
</context>
<context>
    <name>velunka::Form1</name>
    <message>
        <source>Terv mentése</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Terv megnyitása</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>Terv nyomtatása</source>
        <translation>Print design</translation>
    </message>
    <message>
        <source>Velunka terv (*.velunka)</source>
        <translation>Velunka design (*.velunka)</translation>
    </message>
    <message>
        <source>Terv mentése…</source>
        <translation>Save design…</translation>
    </message>
    <message>
        <source>Terv megnyitása…</source>
        <translation>Open design…</translation>
    </message>
    <message>
        <source>Terv nyomtatása…</source>
        <translation>Print design…</translation>
    </message>
    <message>
        <source>Velunka számítás</source>
        <translation>Velunka calculator</translation>
    </message>
    <message>
        <source>A nyomtató nem indítható el.</source>
        <translation>The printer cannot be started.</translation>
    </message>
    <message>
        <source>Velunka számítás Ver. 1.1</source>
        <translation>Velunka calculator Ver. 1.1</translation>
    </message>
    <message>
        <source>Terv másolása</source>
        <translation>Copy design</translation>
    </message>
    <message>
        <source>Hangolási görbe…</source>
        <translation>Tuning curve…</translation>
    </message>
    <message>
        <source>Mérés…</source>
        <translation>Measure…</translation>
    </message>
    <message>
        <source>Alkatrészek…</source>
        <translation>Parts…</translation>
    </message>
    <message>
        <source>Javasolt alkatrészek:</source>
        <translation>Suggested parts:</translation>
    </message>
    <message>
        <source>Mérés és korrekció</source>
        <translation>Measurement and correction</translation>
    </message>
    <message>
        <source>Javasolt alkatrészek</source>
        <translation>Suggested parts</translation>
    </message>
    <message>
        <source>a PDF-oldal nem rajzolható meg</source>
        <translation>the PDF page cannot be drawn</translation>
    </message>
</context>
<context>
    <name>velunka::MeasurementWindow</name>
    <message>
        <source>A rezgőkör rezonanciája</source>
        <translation>Resonance of the tank</translation>
    </message>
    <message>
        <source>A tekercs ismert kondenzátorral</source>
        <translation>The coil with a known capacitor</translation>
    </message>
    <message>
        <source>LCR-mérő</source>
        <translation>LCR meter</translation>
    </message>
    <message>
        <source>Hálózatanalizátor (Touchstone-fájl)</source>
        <translation>Network analyser (Touchstone file)</translation>
    </message>
    <message>
        <source>a tekercs a kivezetésein</source>
        <translation>the coil at its terminals</translation>
    </message>
    <message>
        <source>a rezgőkör, cf az elején</source>
        <translation>the tank, cf at its start</translation>
    </message>
    <message>
        <source>a rezgőkör, cf a végén</source>
        <translation>the tank, cf at its end</translation>
    </message>
    <message>
        <source>a rezgőkör csatolóhurkon át</source>
        <translation>the tank via a coupling loop</translation>
    </message>
    <message>
        <source>Még nincs mérés: adja meg a mért értékeket, majd nyomja meg a „Számítás” gombot.</source>
        <translation>No measurement yet: enter the measured values, then press “Calculate”.</translation>
    </message>
    <message>
        <source>Mérés és korrekció</source>
        <translation>Measurement and correction</translation>
    </message>
    <message>
        <source>A mérés eredménye</source>
        <translation>Measurement result</translation>
    </message>
    <message>
        <source>A mérés módja</source>
        <translation>Way of measuring</translation>
    </message>
    <message>
        <source>A tervből (az utolsó „Megoldás” szerint)</source>
        <translation>From the design (as of the last “Solve”)</translation>
    </message>
    <message>
        <source>Pontosság</source>
        <translation>Accuracy</translation>
    </message>
    <message>
        <source>Számítás</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Beírás a főablakba</source>
        <translation>Write into the main window</translation>
    </message>
    <message>
        <source>Touchstone-fájl</source>
        <translation>Touchstone file</translation>
    </message>
    <message>
        <source>Fájl…</source>
        <translation>File…</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Mit mért</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Touchstone-fájl megnyitása</source>
        <translation>Open Touchstone file</translation>
    </message>
    <message>
        <source>Touchstone (*.s1p *.S1P);;Minden fájl (*)</source>
        <translation>Touchstone (*.s1p *.S1P);;All files (*)</translation>
    </message>
    <message>
        <source>A mérés fájlja nem olvasható, így nincs mit rajzolni.</source>
        <translation>The measurement&apos;s file cannot be read, so there is nothing to draw.</translation>
    </message>
    <message>
        <source>A tervvel mentett mérés; a korrekciók a következő „Megoldás” után.</source>
        <translation>The measurement saved with the design; the corrections follow the next “Solve”.</translation>
    </message>
</context>
<context>
    <name>velunka::PartsWindow</name>
    <message>
        <source>ct beállítása</source>
        <translation>ct setting</translation>
    </message>
    <message>
        <source>Névleges tartomány</source>
        <translation>Nominal range</translation>
    </message>
    <message>
        <source>Legrosszabb tartalék</source>
        <translation>Worst margin</translation>
    </message>
    <message>
        <source>Lefedi a sávot?</source>
        <translation>Covers the band?</translation>
    </message>
    <message>
        <source>Csévetest</source>
        <translation>Former</translation>
    </message>
    <message>
        <source>Huzal</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>Menet</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Tekercshossz</source>
        <translation>Winding length</translation>
    </message>
    <message>
        <source>Levágandó huzal</source>
        <translation>Wire to cut</translation>
    </message>
    <message>
        <source>Saját rezonancia</source>
        <translation>Self-resonance</translation>
    </message>
    <message>
        <source>Megfelel?</source>
        <translation>Suitable?</translation>
    </message>
    <message>
        <source>Beírás a főablakba</source>
        <translation>Write into the main window</translation>
    </message>
    <message>
        <source>Nincs sávterv: a kondenzátorok a „ Optimális velunkai kapacitás ” bekapcsolásával végzett számítás után kereshetők.</source>
        <translation>No band-spread design: the capacitors are searched after a calculation with “Band-spread design” ticked.</translation>
    </message>
    <message>
        <source>Nincs tekercs: a keresés egy számítás induktivitásához és frekvenciatartományához kell (sávterv, vagy tekercs a cf megadásával).</source>
        <translation>No coil: the search needs the inductance and frequency range of a calculation (a band-spread design, or a coil with cf given).</translation>
    </message>
    <message>
        <source>A levágandó huzal π × (D + d) × n a menetekre, és még 2 × 5 cm a kivezetésekre. A főablak huzalhossza a terv saját képlete, kivezetések nélkül.</source>
        <translation>The wire to cut is π × (D + d) × n for the turns, plus 2 × 5 cm for the leads. The main window&apos;s wire length is the design&apos;s own formula, without leads.</translation>
    </message>
    <message>
        <source>A tekercs beírva a főablakba. A főablak induktivitása kissé eltérően fog megjelenni: a főablak a terv saját képletével számol, a tekercset a fizikai modell induktivitása (rádiófrekvencián) alapján választottuk.</source>
        <translation>The coil is written into the main window. The main window will show a slightly different inductance: it computes with the design&apos;s own formula, while the coil was chosen by the physical model&apos;s inductance (at radio frequency).</translation>
    </message>
    <message>
        <source>A c1, a c2 és a trimmer beállítása beírva a főablakba; a sávterv kikapcsolva. A főablak a „Megoldás” megnyomására számol vele.</source>
        <translation>c1, c2 and the trimmer setting are written into the main window, and the band-spread design is switched off. The main window computes with them when “Solve” is pressed.</translation>
    </message>
    <message>
        <source>névleges értékek</source>
        <translation>nominal values</translation>
    </message>
    <message>
        <source>mindkettő alsó, ill. felső határán</source>
        <translation>both at their lower or upper limit</translation>
    </message>
    <message>
        <source>a legszűkebb tartalékú határok</source>
        <translation>the limits with the narrowest margin</translation>
    </message>
    <message>
        <source>A trimmer mindegyiknél újraállítva:</source>
        <translation>The trimmer reset for each:</translation>
    </message>
    <message>
        <source>Javasolt alkatrészek</source>
        <translation>Suggested parts</translation>
    </message>
    <message>
        <source>Kondenzátorok a sávtervhez</source>
        <translation>Capacitors for the band-spread design</translation>
    </message>
    <message>
        <source>egy</source>
        <translation>one</translation>
    </message>
    <message>
        <source>legfeljebb kettő párhuzamosan</source>
        <translation>up to two in parallel</translation>
    </message>
    <message>
        <source>A sávterv induktivitása, vagy a mért induktivitás, ha van mérés.</source>
        <translation>The band-spread design&apos;s inductance, or the measured inductance if there is a measurement.</translation>
    </message>
    <message>
        <source>Az első javasolt tekercs saját kapacitása, vagy a mért szórt kapacitás, ha van mérés.</source>
        <translation>The self-capacitance of the first suggested coil, or the measured stray capacitance if there is a measurement.</translation>
    </message>
    <message>
        <source>Sorozat:</source>
        <translation>Series:</translation>
    </message>
    <message>
        <source>c1 és c2 tűrése:</source>
        <translation>c1 and c2 tolerance:</translation>
    </message>
    <message>
        <source>Alkatrész kondenzátoronként:</source>
        <translation>Parts per capacitor:</translation>
    </message>
    <message>
        <source>A trimmer tartománya:</source>
        <translation>Trimmer range:</translation>
    </message>
    <message>
        <source>Induktivitás (µH):</source>
        <translation>Inductance (µH):</translation>
    </message>
    <message>
        <source>Szórt kapacitás a kör két végén (pF):</source>
        <translation>Stray capacitance across the tank (pF):</translation>
    </message>
    <message>
        <source>A választott javaslat hangolási görbéje a tűrésekkel</source>
        <translation>Tuning curve of the chosen proposal with the tolerances</translation>
    </message>
    <message>
        <source>Kondenzátorok beírása a főablakba</source>
        <translation>Write the capacitors into the main window</translation>
    </message>
    <message>
        <source>Tekercs a legjobb Q-val</source>
        <translation>Coil with the best Q</translation>
    </message>
    <message>
        <source>A saját rezonancia legalább a legmagasabb frekvencia ennyiszerese:</source>
        <translation>Self-resonance at least this many times the highest frequency:</translation>
    </message>
    <message>
        <source>Tekercs beírása a főablakba</source>
        <translation>Write the coil into the main window</translation>
    </message>
    <message>
        <source>Nincs javaslat.</source>
        <translation>No proposal.</translation>
    </message>
    <message>
        <source>Az induktivitás és a szórt kapacitás a mérésből való. </source>
        <translation>The inductance and the stray capacitance come from the measurement. </translation>
    </message>
    <message>
        <source>Ezekkel a beállításokkal nincs javaslat.</source>
        <translation>No proposal with these settings.</translation>
    </message>
</context>
<context>
    <name>velunka::PrintDesign</name>
    <message>
        <source>yyyy. MM. dd.</source>
        <extracomment>The printed page&apos;s date, a QDate format: ISO 8601 in English.</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
<context>
    <name>velunka::TuningCurveWindow</name>
    <message>
        <source>Hangolási görbe</source>
        <translation>Tuning curve</translation>
    </message>
</context>
</TS>
