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
        <source>A(z) „%1” fájl nem írható.</source>
        <translation>The file “%1” cannot be written.</translation>
    </message>
    <message>
        <source>Velunka számítás Ver. 1.1</source>
        <translation>Velunka calculator Ver. 1.1</translation>
    </message>
    <message>
        <source>Nincs mit rajzolni: még nem volt számítás, vagy a „Törlés” vagy a módváltás óta nem.</source>
        <translation>Nothing to draw: no calculation yet, or none since “Clear” or the mode switch.</translation>
    </message>
    <message>
        <source>Terv másolása</source>
        <translation>Copy design</translation>
    </message>
    <message>
        <source>Hangolási görbe…</source>
        <translation>Tuning curve…</translation>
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
