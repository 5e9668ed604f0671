<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="da">
<context>
    <name>Picture</name>
    <message>
        <source>:/assets/explanation.svg</source>
        <translation>:/assets/explanation_en.svg</translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Strimbel på fnasko!</source>
        <translation>Strimbel off kilter!</translation>
    </message>
    <message>
        <source>Et undervisningsinstrument til fysik og musik</source>
        <translation>A teaching instrument for physics and music</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Hvor kommer frekvenserne fra?</source>
        <translation>Where are the frequencies from?</translation>
    </message>
    <message>
        <source>Længde</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Frekv</source>
        <translation>Freq</translation>
    </message>
    <message>
        <source>Lyt til de to strenge slået an samtidig!</source>
        <translation>Listen to both strings plucked together!</translation>
    </message>
    <message>
        <source>Anslået enkeltvis og så samtidig</source>
        <translation>Plucked one by one, then together</translation>
    </message>
    <message>
        <source>Se/rediger partialtoner</source>
        <translation>View/edit partials</translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge</source>
        <translation>Change the base frequency of both strings</translation>
    </message>
    <message>
        <source>Vis streng</source>
        <translation>View strings</translation>
    </message>
    <message>
        <source>Vis frekvenser</source>
        <translation>View spectrum</translation>
    </message>
    <message>
        <source>Zoom ind/ud</source>
        <translation>Zoom in/out</translation>
    </message>
    <message>
        <source>Opgave 1</source>
        <translation>Exercise 1</translation>
    </message>
    <message>
        <source>Opgave 2</source>
        <translation>Exercise 2</translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>LUK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Luk</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Klarinet</source>
        <translation>Clarinet</translation>
    </message>
    <message>
        <source>Fløjte</source>
        <translation>Flute</translation>
    </message>
    <message>
        <source>Sinustone</source>
        <translation>Sine tone</translation>
    </message>
    <message>
        <source>partialtone nr    1              2              3               4               5              6              7              8</source>
        <translation>     partial no.    1              2              3               4               5              6              7              8</translation>
    </message>
    <message>
        <source>Angiv en ny frekvens og tryk på LUK</source>
        <translation>Enter a frequency and press OK</translation>
    </message>
    <message>
        <source>Angiv en ny længde og tryk på LUK</source>
        <translation>Enter a length and press OK</translation>
    </message>
    <message>
        <source>Flyt den røde klods med pilene nedenfor!</source>
        <translation>Move the red block with the arrows below!</translation>
    </message>
    <message>
        <source>Klik her for at ændre længden!</source>
        <translation>Click here to change the length!</translation>
    </message>
    <message>
        <source>Klik her for at ændre frekvensen!</source>
        <translation>Click here to change the frequency!</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til højre!</source>
        <translation>Move the block many steps to the right!</translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til venstre!</source>
        <translation>Move the block many steps to the left!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til højre!</source>
        <translation>Move the block one step to the right!</translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til venstre!</source>
        <translation>Move the block one step to the left!</translation>
    </message>
    <message>
        <source>Indtast en længde mellem 30 og 1000.</source>
        <translation>Type in a length between 30 and 1000.</translation>
    </message>
    <message>
        <source>Indtast en frekvens mellem </source>
        <translation>Type in a frequency between </translation>
    </message>
    <message>
        <source> og </source>
        <translation> and </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Angiv et tal mellem 30 og 1000.</source>
        <translation>Enter a number between 30 and 1000.</translation>
    </message>
    <message>
        <source>Angiv et tal, f.eks. </source>
        <translation>Enter a number, e.g. </translation>
    </message>
    <message>
        <source>Angiv en frekvens større end 0.</source>
        <translation>Enter a frequency greater than 0.</translation>
    </message>
    <message>
        <source>Frekvensen falder udenfor det område som Strimbelen kan spille.</source>
        <translation>The frequency lies outside the range that the Strimbel can play.</translation>
    </message>
    <message>
        <source>Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!</source>
        <translation>You change the base frequency of the two strings with the slider in the top right corner!</translation>
    </message>
    <message>
        <source>Et strimbel er et gammelt fysik- og musik-instrument, der bruges til at bestemme hvilke strengelængder, </source>
        <translation>A strimbel is an old physics and music instrument, used to find out which string lengths sound </translation>
    </message>
    <message>
        <source>der klinger godt sammen. Den Strimbel vi har her er imidlertid noget &quot;fnaskot&quot;, fordi overtonerne ikke følger </source>
        <translation>good together. The Strimbel we have here, however, is a bit &quot;off kilter&quot;, because its overtones do not follow </translation>
    </message>
    <message>
        <source>det almindelige mønster. I stedet for at have partialtoner på</source>
        <translation>the usual pattern. Instead of having partials at</translation>
    </message>
    <message>
        <source>                                     220Hz, 440 Hz, 660Hz, 880Hz, 1100Hz, 1320Hz ...</source>
        <translation>                                     220Hz, 440 Hz, 660Hz, 880Hz, 1100Hz, 1320Hz ...</translation>
    </message>
    <message>
        <source>har vi her et partialtonemønster der er strakt mere ud. Frekvenserne er</source>
        <translation>we have a pattern of partials here that is stretched further out. The frequencies are</translation>
    </message>
    <message>
        <source>                              220Hz, 462Hz, 712Hz, 970Hz, 1242Hz, 1496Hz, 1800Hz og 2037Hz</source>
        <translation>                             220Hz, 462Hz, 712Hz, 970Hz, 1242Hz, 1496Hz, 1800Hz and 2037Hz</translation>
    </message>
    <message>
        <source>Det betyder at den enkelte tone lyder lidt mærkeligt, men det betyder også, at det pludselig er nogle andre </source>
        <translation>This means that each single tone sounds a little strange, but it also means that suddenly other </translation>
    </message>
    <message>
        <source>toner der passer godt sammen! Ved at flytte på den røde klods gøres den  nederste streng kortere. Opgaven </source>
        <translation>tones go well together! Moving the red block makes the lower string shorter. The task is to find </translation>
    </message>
    <message>
        <source>går ud på at bestemme, hvilke strengelængder der lyder godt sammen. Lyder oktaven godt her (oktaven har </source>
        <translation>out which string lengths sound good together. Does the octave sound good here (the octave has </translation>
    </message>
    <message>
        <source>en frekvens der er dobbeltså stor som den dybe)?</source>
        <translation>a frequency twice as high as the low note)?</translation>
    </message>
    <message>
        <source>Hvis du klikker på pilene nedenfor flytter du den røde </source>
        <translation>If you click the arrows below, you move the red </translation>
    </message>
    <message>
        <source>klods og ændrer derved på længden af den nederste streng. </source>
        <translation>block and so change the length of the lower string. </translation>
    </message>
    <message>
        <source>Tryk derefter på knappen nederst for at høre de to strenge </source>
        <translation>Then press the button at the bottom to hear the two strings </translation>
    </message>
    <message>
        <source>samtidig.</source>
        <translation>together.</translation>
    </message>
    <message>
        <source>Opgave 1: </source>
        <translation>Exercise 1: </translation>
    </message>
    <message>
        <source>Bestem hvilke strengelængder der klinger godt sammen.</source>
        <translation>Find out which string lengths sound good together.</translation>
    </message>
    <message>
        <source>Nogle strengelængder lyder som en tone, når de klinger samtidig. Hvilke er </source>
        <translation>Some string lengths sound like a single tone when played together. Which are </translation>
    </message>
    <message>
        <source>det?</source>
        <translation>they?</translation>
    </message>
    <message>
        <source>Nogle strengelængder lyder som en pæn samklang. Hvilke er det?</source>
        <translation>Some string lengths sound like a pleasant harmony. Which are they?</translation>
    </message>
    <message>
        <source>Prøv at sætte navne på afstanden mellem de to toner (intervallet). Du kan </source>
        <translation>Try to name the distance between the two notes (the interval). You can </translation>
    </message>
    <message>
        <source>bruge følgende </source>
        <translation>use the following memory aids, </translation>
    </message>
    <message>
        <source>huskeregler:</source>
        <translation>one for each interval:</translation>
    </message>
    <message>
        <source>En lille terts: de to første toner i guitarriffet fra &quot;Smoke on the Water&quot; (DAM DAM - dam)</source>
        <translation>A minor third: the first two notes of the guitar riff in &quot;Smoke on the Water&quot; (DAM DAM - dam)</translation>
    </message>
    <message>
        <source>En stor terts: &quot;OH WHEN the saints go marching in&quot;</source>
        <translation>A major third: &quot;OH WHEN the saints go marching in&quot;</translation>
    </message>
    <message>
        <source>En kvart: &quot;HERE COMES the bride&quot; el.</source>
        <translation>A fourth: &quot;HERE COMES the bride&quot; or</translation>
    </message>
    <message>
        <source>&quot;A-MA-zing grace, how sweet the sound&quot;</source>
        <translation>&quot;A-MA-zing grace, how sweet the sound&quot;</translation>
    </message>
    <message>
        <source>En kvint: &quot;WISE MEN say, only fools rush in&quot;</source>
        <translation>A fifth: &quot;WISE MEN say, only fools rush in&quot;</translation>
    </message>
    <message>
        <source>En lille sekst: ?</source>
        <translation>A minor sixth: ?</translation>
    </message>
    <message>
        <source>En stor sekst: &quot;MY BON-nie lies over the ocean&quot;</source>
        <translation>A major sixth: &quot;MY BON-nie lies over the ocean&quot;</translation>
    </message>
    <message>
        <source>En oktav: &quot;SOME-WHERE over the rainbow&quot;</source>
        <translation>An octave: &quot;SOME-WHERE over the rainbow&quot;</translation>
    </message>
    <message>
        <source>Hvilket system er der i forholdet mellem strengelængderne for den korte </source>
        <translation>What pattern do you find in the ratio: the length of the short </translation>
    </message>
    <message>
        <source>streng divideret med </source>
        <translation>string divided by </translation>
    </message>
    <message>
        <source>længden for den lange streng?</source>
        <translation>the length of the long string?</translation>
    </message>
    <message>
        <source>Hvilket system er der i forholdet mellem frekvenserne for den korte streng </source>
        <translation>What pattern do you find in the ratio: the frequency of the short string </translation>
    </message>
    <message>
        <source>divideret med længden </source>
        <translation>divided by the frequency </translation>
    </message>
    <message>
        <source>for den lange streng?</source>
        <translation>of the long string?</translation>
    </message>
    <message>
        <source>Opg 2 - Bestemmelse af kritisk båndbredde.</source>
        <translation>Ex. 2 - Finding the critical bandwidth.</translation>
    </message>
    <message>
        <source>I opgave 1 har vi bestemt de de frekvensforhold eller forhold mellem strengelængder, der lyder godt. I </source>
        <translation>In exercise 1 we found the frequency ratios, or ratios between string lengths, that sound good. In </translation>
    </message>
    <message>
        <source>denne opgave skal vi uddybe hvor følsomt øret er for små afvigelser. Det kaldes den &quot;kritiske </source>
        <translation>this exercise we look more closely at how sensitive the ear is to small deviations. This is called the &quot;critical </translation>
    </message>
    <message>
        <source>båndbredde&quot; for et interval, og det er i et vist omfang individuelt.</source>
        <translation>bandwidth&quot; of an interval, and to some extent it differs from person to person.</translation>
    </message>
    <message>
        <source>Sæt jer to og to. Når I har fundet et bestemt interval/strengelængde I vil undersøge, skal den ene indstille </source>
        <translation>Work in pairs. When you have found an interval/string length that you want to study, one of you adjusts </translation>
    </message>
    <message>
        <source>maskinen, mens den anden lytter (uden at se). Ved hver strengelængde får samklangen en vurdering:</source>
        <translation>the machine while the other listens (without looking). At each string length the harmony is given a score:</translation>
    </message>
    <message>
        <source>4 -rigtig god samklang</source>
        <translation>4 - very good harmony</translation>
    </message>
    <message>
        <source>3 - god samklang men en begyndende skurren</source>
        <translation>3 - good harmony, but it is starting to grate</translation>
    </message>
    <message>
        <source>2- samklangen kan fornemmes med det skurrer meget</source>
        <translation>2 - the harmony can be heard, but it grates a lot</translation>
    </message>
    <message>
        <source>1 - samklangen er næsten væk</source>
        <translation>1 - the harmony has almost gone</translation>
    </message>
    <message>
        <source>0 - dissonans. Ingen pæn samklang.</source>
        <translation>0 - dissonance. No pleasant harmony.</translation>
    </message>
    <message>
        <source>Den der styrer maskinen skifter mellem forskellige længder, og den der lytter giver &quot;karakterer&quot;. Det gør </source>
        <translation>The one at the machine switches between different lengths, and the listener gives &quot;marks&quot;. It does </translation>
    </message>
    <message>
        <source>ikke noget at man ikke giver samklangene helt samme karakter, men der skal selvfølgelig helst være en </source>
        <translation>not matter if a harmony does not get exactly the same mark every time, but there should of course be a </translation>
    </message>
    <message>
        <source>vis gennemgående tendens. Afbild gennemsnitskarakteren overfor enten strengelængden eller </source>
        <translation>consistent trend. Plot the average mark against either the string length or </translation>
    </message>
    <message>
        <source>frekvensen for den korte streng eller frekvensforholdet mellem den korte streng og den lange streng. (Hvis </source>
        <translation>the frequency of the short string or the frequency ratio between the short string and the long string. (To </translation>
    </message>
    <message>
        <source>det skal være helt rigtigt er det bedre at tage logaritmen af vores x-værdier, da afstandene så bliver sammenlignelige).</source>
        <translation>be quite correct, it is better to take the logarithm of our x-values, since the distances then become comparable).</translation>
    </message>
    <message>
        <source>Spørgsmål:  Er der forskel på hvor nemt det er  at høre afvigelser fra den ideale værdi på nogle intervaller end for </source>
        <translation>Question: Is it easier to hear deviations from the ideal value for some intervals than for </translation>
    </message>
    <message>
        <source>andre?</source>
        <translation>others?</translation>
    </message>
    <message>
        <source>Grundfrekvens</source>
        <translation>Base frequency</translation>
    </message>
    <message>
        <source>Partialtone</source>
        <translation>Partial</translation>
    </message>
    <message>
        <source>styrke</source>
        <translation>strength</translation>
    </message>
    <message>
        <source>Streng</source>
        <translation>String</translation>
    </message>
    <message>
        <source>Frekvens</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Ny længde</source>
        <translation>New length</translation>
    </message>
    <message>
        <source>Ny frekvens</source>
        <translation>New frequency</translation>
    </message>
    <message>
        <source>Introduktion</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Vejledning</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Ansigt</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>Portræt</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Klods</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Indtastning</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>mellem</source>
        <translation>between</translation>
    </message>
    <message>
        <source>og</source>
        <translation>and</translation>
    </message>
    <message>
        <source>Tab til</source>
        <translation>Tab to</translation>
    </message>
    <message>
        <source>Der kommer ingen lyd: Strimbel kan ikke spille gennem computerens lydenhed. Se efter, at højttalere eller hovedtelefoner er sluttet til og tændt, at lyden ikke er slået fra, og at lydenheden virker (i Linux: ALSA-enheden &quot;default&quot;). Undervisningen fortsætter uden lyd.</source>
        <translation>There is no sound: Strimbel cannot play through the computer&apos;s sound device. Check that the speakers or headphones are plugged in and switched on, that the sound is not muted, and that the sound device works (on Linux: the ALSA device &quot;default&quot;). The lesson carries on without sound.</translation>
    </message>
    <message>
        <source>Lyden kom ikke tilbage, så »Hold tonen« er slået fra. Slå den til igen, når lydenheden virker.</source>
        <translation>The sound did not come back, so “Hold the tone” has been turned off. Turn it on again once the sound device works.</translation>
    </message>
    <message>
        <source>Konsonanskurve</source>
        <translation>Consonance</translation>
    </message>
    <message>
        <source>Vis hvor de to strenge klinger glat sammen, og flyt klodsen derhen</source>
        <translation>Show where the two strings sound smooth together, and move the block there</translation>
    </message>
    <message>
        <source>Strimbel – konsonanskurve</source>
        <translation>Strimbel – consonance curve</translation>
    </message>
    <message>
        <source>ru</source>
        <translation>rough</translation>
    </message>
    <message>
        <source>glat</source>
        <translation>smooth</translation>
    </message>
    <message>
        <source>Almindelig streng (1 … 8)</source>
        <translation>Ordinary string (1 … 8)</translation>
    </message>
    <message>
        <source>Kurven: lyttetonerne</source>
        <translation>Curve: the listen tones</translation>
    </message>
    <message>
        <source>Kurven: tonen, der klinger</source>
        <translation>Curve: the tone sounding</translation>
    </message>
    <message>
        <source>Træk på kurven: strengene klinger, mens klodsen følger med. »Hold tonen« (Ctrl+H) lader dem klinge, mens du flytter klodsen og ændrer klangen.</source>
        <translation>Drag on the curve: the strings sound while the bridge follows. “Hold the tone” (Ctrl+H) keeps them sounding while you move the bridge and change the timbre.</translation>
    </message>
    <message>
        <source>Hold tonen</source>
        <translation>Hold the tone</translation>
    </message>
    <message>
        <source>Lad de to strenge klinge mens du flytter klodsen (Ctrl+H)</source>
        <translation>Keep the two strings sounding while you move the bridge (Ctrl+H)</translation>
    </message>
    <message>
        <source>Klodsen: længde %1</source>
        <translation>Block: length %1</translation>
    </message>
    <message>
        <source>%1 ¢</source>
        <translation>%1 ¢</translation>
    </message>
    <message>
        <source>Længde %1 – %2</source>
        <translation>Length %1 – %2</translation>
    </message>
    <message>
        <source>Forhold %1 – %2 (%3 – %4 ¢)</source>
        <translation>Ratio %1 – %2 (%3 – %4 ¢)</translation>
    </message>
    <message>
        <source>Hele brættet, som klodsen står</source>
        <translation>The whole board, as the block stands</translation>
    </message>
    <message>
        <source>Aksen viser %1.</source>
        <translation>The axis shows %1.</translation>
    </message>
    <message>
        <source>klodsen</source>
        <translation>the block</translation>
    </message>
    <message>
        <source>Nærmeste dal: %1</source>
        <translation>Nearest dip: %1</translation>
    </message>
    <message>
        <source>Kurven har ingen dale</source>
        <translation>The curve has no dips</translation>
    </message>
    <message>
        <source>Valgt dal: %1. Mellemrum flytter klodsen derhen og spiller.</source>
        <translation>Chosen dip: %1. Space moves the block there and plays.</translation>
    </message>
    <message>
        <source>forholdet %1, %2 cent (%3) ved længden %4</source>
        <translation>ratio %1, %2 cents (%3) at length %4</translation>
    </message>
    <message>
        <source>prim</source>
        <translation>unison</translation>
    </message>
    <message>
        <source>lille sekund</source>
        <translation>minor second</translation>
    </message>
    <message>
        <source>stor sekund</source>
        <translation>major second</translation>
    </message>
    <message>
        <source>lille terts</source>
        <translation>minor third</translation>
    </message>
    <message>
        <source>stor terts</source>
        <translation>major third</translation>
    </message>
    <message>
        <source>kvart</source>
        <translation>fourth</translation>
    </message>
    <message>
        <source>tritonus</source>
        <translation>tritone</translation>
    </message>
    <message>
        <source>kvint</source>
        <translation>fifth</translation>
    </message>
    <message>
        <source>lille sekst</source>
        <translation>minor sixth</translation>
    </message>
    <message>
        <source>stor sekst</source>
        <translation>major sixth</translation>
    </message>
    <message>
        <source>lille septim</source>
        <translation>minor seventh</translation>
    </message>
    <message>
        <source>stor septim</source>
        <translation>major seventh</translation>
    </message>
    <message>
        <source>pseudo-oktav</source>
        <translation>pseudo-octave</translation>
    </message>
    <message>
        <source>%1 pseudo-oktaver</source>
        <translation>%1 pseudo-octaves</translation>
    </message>
    <message>
        <source>to</source>
        <translation>two</translation>
    </message>
    <message>
        <source>tre</source>
        <translation>three</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>four</translation>
    </message>
    <message>
        <source>fem</source>
        <translation>five</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>Tab / Skift+Tab</source>
        <translation>Tab / Shift+Tab</translation>
    </message>
    <message>
        <source>næste / forrige knap eller tekst</source>
        <translation>next / previous button or text</translation>
    </message>
    <message>
        <source>Mellemrum eller Enter</source>
        <translation>Space or Enter</translation>
    </message>
    <message>
        <source>trykker på knappen</source>
        <translation>presses the button</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>denne hjælp; Escape lukker den</source>
        <translation>this help; Escape closes it</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>afslutter programmet</source>
        <translation>ends the program</translation>
    </message>
    <message>
        <source>↑ / ↓ i en tekst</source>
        <translation>↑ / ↓ in a text</translation>
    </message>
    <message>
        <source>læser linje for linje</source>
        <translation>reads it line by line</translation>
    </message>
    <message>
        <source>← / → på klodsen</source>
        <translation>← / → on the block</translation>
    </message>
    <message>
        <source>flytter klodsen en plads; Page Up / Page Down ti, Home / End til enderne</source>
        <translation>move the block one step; Page Up / Page Down ten, Home / End to the ends</translation>
    </message>
    <message>
        <source>Ctrl+→ / Ctrl+←</source>
        <translation>Ctrl+→ / Ctrl+←</translation>
    </message>
    <message>
        <source>klodsen en plads til højre / venstre</source>
        <translation>the block one step to the right / left</translation>
    </message>
    <message>
        <source>Mellemrum holdt på en dobbeltpil</source>
        <translation>Space held on a double arrow</translation>
    </message>
    <message>
        <source>flytter klodsen, så længe den holdes</source>
        <translation>moves the block while it is held</translation>
    </message>
    <message>
        <source>Ctrl+L / Ctrl+F</source>
        <translation>Ctrl+L / Ctrl+F</translation>
    </message>
    <message>
        <source>skriv en længde / en frekvens for streng 2</source>
        <translation>type a length / a frequency for string 2</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>de to strenge slået an samtidig</source>
        <translation>both strings plucked together</translation>
    </message>
    <message>
        <source>Ctrl+Skift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>anslået enkeltvis og så samtidig</source>
        <translation>plucked one by one, then together</translation>
    </message>
    <message>
        <source>← → ↑ ↓, Page Up / Page Down, Home / End på en skyder</source>
        <translation>← → ↑ ↓, Page Up / Page Down, Home / End on a slider</translation>
    </message>
    <message>
        <source>flytter skyderen en, ti, til enderne</source>
        <translation>move the slider by one, by ten, to the ends</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>konsonanskurven</source>
        <translation>the consonance curve</translation>
    </message>
    <message>
        <source>↑ / ↓ på en partialtone</source>
        <translation>↑ / ↓ on a partial</translation>
    </message>
    <message>
        <source>en procent mere / mindre; Page Up / Page Down ti, Home / End til enderne</source>
        <translation>one per cent more / less; Page Up / Page Down ten, Home / End to the ends</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>lukker partialtonerne</source>
        <translation>closes the partials</translation>
    </message>
    <message>
        <source>lukker opgaven</source>
        <translation>closes the exercise</translation>
    </message>
    <message>
        <source>lukker forklaringen</source>
        <translation>closes the explanation</translation>
    </message>
    <message>
        <source>tal</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>skriv tallet i feltet</source>
        <translation>type it into the field</translation>
    </message>
    <message>
        <source>Tab, så Enter</source>
        <translation>Tab, then Enter</translation>
    </message>
    <message>
        <source>til LUK, som tager tallet</source>
        <translation>to OK, which takes the number</translation>
    </message>
    <message>
        <source>← / → på kurven</source>
        <translation>← / → on the curve</translation>
    </message>
    <message>
        <source>forrige / næste dal</source>
        <translation>previous / next dip</translation>
    </message>
    <message>
        <source>Mellemrum på kurven</source>
        <translation>Space on the curve</translation>
    </message>
    <message>
        <source>flytter klodsen til dalen og spiller</source>
        <translation>moves the block to the dip and plays</translation>
    </message>
    <message>
        <source>+ / − på kurven</source>
        <translation>+ / − on the curve</translation>
    </message>
    <message>
        <source>zoomer ind / ud om dalen eller klodsen (også musehjulet)</source>
        <translation>zooms in / out around the dip or the block (the mouse wheel too)</translation>
    </message>
    <message>
        <source>0 på kurven</source>
        <translation>0 on the curve</translation>
    </message>
    <message>
        <source>hele brættet</source>
        <translation>the whole board</translation>
    </message>
    <message>
        <source>I på kurven</source>
        <translation>I on the curve</translation>
    </message>
    <message>
        <source>aksen som klodsens længde / som interval i cent</source>
        <translation>the axis as the block&apos;s length / as the interval in cents</translation>
    </message>
    <message>
        <source>Hold tonen: strengene klinger, til den slås fra</source>
        <translation>Hold the tone: the strings sound until it is turned off</translation>
    </message>
    <message>
        <source>lukker kurven</source>
        <translation>closes the curve</translation>
    </message>
    <message>
        <source>Strimbel – tastatur</source>
        <translation>Strimbel – keys</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Tastaturet og om Strimbel</source>
        <translation>The keys, and about Strimbel</translation>
    </message>
    <message>
        <source>Tasterne og om Strimbel</source>
        <translation>Keys and about Strimbel</translation>
    </message>
    <message>
        <source>Tasterne her:</source>
        <translation>The keys here:</translation>
    </message>
    <message>
        <source>Om Strimbel</source>
        <translation>About Strimbel</translation>
    </message>
    <message>
        <source>version</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Fri software under GNU General Public License, version 3 eller (efter dit valg) en senere version (GPL-3.0-or-later). Der er ingen garanti.</source>
        <translation>Free software under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). There is no warranty.</translation>
    </message>
    <message>
        <source>Kildekoden: kildepakken strimbel i Debian (apt source strimbel); licensen og ophavsretten står i /usr/share/doc/strimbel/copyright.</source>
        <translation>The sources: the Debian source package strimbel (apt source strimbel); the licence and copyright are in /usr/share/doc/strimbel/copyright.</translation>
    </message>
    <message>
        <source>Skrifttyper: Liberation Sans og Liberation Serif (SIL Open Font License 1.1), DejaVu Sans (Bitstream Vera-licensen).</source>
        <translation>Fonts: Liberation Sans and Liberation Serif (SIL Open Font License 1.1), DejaVu Sans (Bitstream Vera licence).</translation>
    </message>
    <message>
        <source>Biblioteker: Qt 6 (LGPL-3.0), ALSA (LGPL-2.1), Fontconfig (MIT). Billeder og glyffer er tegnet til Strimbel.</source>
        <translation>Libraries: Qt 6 (LGPL-3.0), ALSA (LGPL-2.1), Fontconfig (MIT). Pictures and glyphs are drawn for Strimbel.</translation>
    </message>
    <message>
        <source>%1, %2, %3 cent, længde %4</source>
        <translation>%1, %2, %3 cents, length %4</translation>
    </message>
    <message>
        <source>, ruhed %1 %</source>
        <translation>, roughness %1%</translation>
    </message>
    <message>
        <source>Billedet viser tre partialtonerækker for en streng på 220 Hz, partialtone 1 til 8.</source>
        <translation>The picture shows three partial series of a string at 220 Hz, partials 1 to 8.</translation>
    </message>
    <message>
        <source>Den rigtige partialtonerække: 220, 440, 660, 880, 1100, 1320, 1540 og 1760 Hz, tonerne A −2, A −1, E 0, A 0, cis 1, E 1, G 1 og A 1; over den første: oktav, oktav + kvint, 2 oktaver, 2 okt. + storterts, 2 okt. + kvint, 2 okt. + &quot;lille sept&quot;, 3 okt.</source>
        <translation>The natural (harmonic) partial series: 220, 440, 660, 880, 1100, 1320, 1540 and 1760 Hz, the notes A3, A4, E5, A5, C♯6, E6, G6 and A6 (in Danish names A −2, A −1, E 0, A 0, cis 1, E 1, G 1 and A 1); above the first: octave, octave + fifth, 2 octaves, 2 oct. + major third, 2 oct. + fifth, 2 oct. + &quot;minor 7th&quot;, 3 oct.</translation>
    </message>
    <message>
        <source>Den tilnærmede ligesvævende partialtonerække: 2 opløftet i 0, 12, 19, 24, 28, 31, 34 og 36 tolvtedele er 1, 2, 3,00, 4,00, 5,04, 5,99, 7,13 og 8; frekvenserne 220, 440, 659,3, 880, 1108,73, 1318,5, 1567,98 og 1760 Hz.</source>
        <translation>The equal-tempered approximation of the partial series: 2 to the power 0, 12, 19, 24, 28, 31, 34 and 36 twelfths is 1, 2, 3.00, 4.00, 5.04, 5.99, 7.13 and 8; the frequencies 220, 440, 659.3, 880, 1108.73, 1318.5, 1567.98 and 1760 Hz.</translation>
    </message>
    <message>
        <source>Den &quot;strukne&quot; partialtonerække: 2,1 opløftet i 0, 12, 19, 24, 28, 31, 34 og 36 tolvtedele er 1, 2,10, 3,24, 4,41, 5,65, 6,80, 8,18 og 9,26; frekvenserne 220, 462,00, 712,20, 970,2, 1242,42, 1495,62, 1800,43 og 2037,42 Hz.</source>
        <translation>The &quot;stretched&quot; partial series: 2.1 to the power 0, 12, 19, 24, 28, 31, 34 and 36 twelfths is 1, 2.10, 3.24, 4.41, 5.65, 6.80, 8.18 and 9.26; the frequencies 220, 462.00, 712.20, 970.2, 1242.42, 1495.62, 1800.43 and 2037.42 Hz.</translation>
    </message>
    <message>
        <source>oktav</source>
        <translation>octave</translation>
    </message>
    <message>
        <source>%1 oktaver</source>
        <translation>%1 octaves</translation>
    </message>
    <message>
        <source>streng 2&apos;s %1. = streng 1&apos;s %2.</source>
        <translation>string 2&apos;s partial %1 = string 1&apos;s partial %2</translation>
    </message>
    <message>
        <source>streng 2&apos;s %1. foldet = streng 1&apos;s %2.</source>
        <translation>string 2&apos;s partial %1 folded = string 1&apos;s partial %2</translation>
    </message>
    <message>
        <source>Ruhed: %1 %</source>
        <translation>Roughness: %1%</translation>
    </message>
    <message>
        <source>af kurvens højeste punkt</source>
        <translation>of the curve&apos;s highest point</translation>
    </message>
    <message>
        <source>Tonen spilles ikke her</source>
        <translation>No tone is played here</translation>
    </message>
    <message>
        <source>glat strækning</source>
        <translation>smooth stretch</translation>
    </message>
    <message>
        <source>partialtoner mødes</source>
        <translation>partials meet</translation>
    </message>
    <message>
        <source>ingen plads imellem</source>
        <translation>no place between</translation>
    </message>
    <message>
        <source>foldet</source>
        <translation>folded</translation>
    </message>
    <message>
        <source>udeladt</source>
        <translation>left out</translation>
    </message>
    <message>
        <source>spilles ikke</source>
        <translation>not played</translation>
    </message>
    <message>
        <source>Kurven viser lydens ruhed: hvor meget partialtonerne i de to strenge slår mod hinanden (svæver), for hver placering af klodsen.</source>
        <translation>The curve shows the sound&apos;s roughness: how much the partials of the two strings beat against each other, for each place of the block.</translation>
    </message>
    <message>
        <source>En dal er et sted, hvor klodsen spiller en partialtone i streng 2, der mødes med en i streng 1, så de ikke slår, eller slår højst 5 gange i sekundet (»mødes næsten«); stregerne under aksen viser, hvor de mødes. Jo dybere dal, des kraftigere prik. Den grønne bjælke: en glat strækning uden dale, eller en bred, glat dal (grøn ring), hvor ingen partialtoner mødes, men alle slår svagt.</source>
        <translation>A dip is a place where the block plays a partial of string 2 that meets one of string 1, so that they do not beat, or beat at most 5 times a second (&quot;nearly meet&quot;); the ticks under the axis show where they meet. The deeper the dip, the stronger its dot. The green bar: a smooth stretch without dips, or a broad smooth valley (green ring) where no partials meet but all beat weakly.</translation>
    </message>
    <message>
        <source>Kurven går gennem klodsens pladser (hver tiendedel af en længde, spillet ved hele hertz). Zoomet ind mod den korte ende ligger to pladsers frekvenser langt fra hinanden; den prikkede streg mellem dem: ingen plads spiller det, der ligger imellem.</source>
        <translation>The curve goes through the block&apos;s places (every tenth of a length, played at whole hertz). Zoomed in towards the short end two places&apos; frequencies lie far apart; the dotted line between them: no place plays what lies between.</translation>
    </message>
    <message>
        <source>Det lyse felt: her folder de høje partialtoner ned, fordi lydens samplefrekvens er for lav; kurven viser det, man hører. Det grå felt: tonen er for høj til at blive spillet.</source>
        <translation>The light field: here the high partials fold down, because the sound&apos;s sample rate is too low; the curve shows what is heard. The grey field: the tone is too high to be played.</translation>
    </message>
    <message>
        <source>Klik på kurven: klodsen flytter derhen, og du hører strengene. ← og → vælger en dal, mellemrum spiller den, Escape eller Ctrl+K lukker.</source>
        <translation>Click the curve: the block moves there, and you hear the strings. ← and → choose a dip, Space plays it, Escape or Ctrl+K closes.</translation>
    </message>
    <message>
        <source>+ og − (eller musehjulet) zoomer ind og ud, ned til en kvart pseudo-oktav; 0 viser hele brættet; I viser aksen som interval i cent (1200 cent er en almindelig oktav, pseudo-oktaven er 1284) og igen som klodsens længde.</source>
        <translation>+ and − (or the mouse wheel) zoom in and out, down to a quarter of a pseudo-octave; 0 shows the whole board; I shows the axis as the interval in cents (1200 cents are an ordinary octave, the pseudo-octave is 1284) and again as the block&apos;s length.</translation>
    </message>
    <message>
        <source>Kurven måler kun slag mellem partialtoner, ikke om tonerne smelter sammen, og ikke langsomme svævninger.</source>
        <translation>The curve measures only beats between partials, not whether the tones fuse, and not slow beats.</translation>
    </message>
    <message>
        <source>Klodsen står ved længden %1, hvor ruheden er %2 % af kurvens højeste punkt. Nærmeste dal: %3.</source>
        <translation>The block stands at length %1, where the roughness is %2% of the curve&apos;s highest point. Nearest dip: %3.</translation>
    </message>
    <message>
        <source>Klodsen står ved længden %1, hvor ruheden er %2 % af kurvens højeste punkt. Kurven har ingen dale.</source>
        <translation>The block stands at length %1, where the roughness is %2% of the curve&apos;s highest point. The curve has no dips.</translation>
    </message>
    <message>
        <source>Klodsen står ved længden %1, hvor tonen er for høj til at blive spillet.</source>
        <translation>The block stands at length %1, where the tone is too high to be played.</translation>
    </message>
    <message>
        <source>forholdet %1, %2 cent (%3, %4) ved længden %5</source>
        <translation>the ratio %1, %2 cents (%3, %4) at length %5</translation>
    </message>
    <message>
        <source>Partialtoner der slår</source>
        <translation>Partials that beat</translation>
    </message>
    <message>
        <source>Hvad kurven viser</source>
        <translation>What the curve shows</translation>
    </message>
    <message>
        <source>F1: hvad kurven viser</source>
        <translation>F1: what the curve shows</translation>
    </message>
    <message>
        <source>Dal: %1 mødes</source>
        <translation>Dip: %1 meet</translation>
    </message>
    <message>
        <source>Dal: %1 mødes næsten, %2 slag pr. sekund</source>
        <translation>Dip: %1 nearly meet, %2 beats per second</translation>
    </message>
    <message>
        <source>%1 og %2 Hz: %3 slag pr. sekund, %4 %</source>
        <translation>%1 and %2 Hz: %3 beats per second, %4%</translation>
    </message>
    <message>
        <source>Glat dal: ingen partialtoner mødes, alle slår svagt</source>
        <translation>Smooth valley: no partials meet, all beat weakly</translation>
    </message>
    <message>
        <source>Ingen partialtoner slår her</source>
        <translation>No partials beat here</translation>
    </message>
    <message>
        <source>Ved klodsen:</source>
        <translation>At the block:</translation>
    </message>
    <message>
        <source>Skærmen er for lille til kurven ved siden af instrumentet, så den ligger over det: flyt den, eller luk den med Escape.</source>
        <translation>The screen is too small for the curve beside the instrument, so it lies over it: move it, or close it with Escape.</translation>
    </message>
    <message>
        <source>Under musen, længde %1:</source>
        <translation>Under the pointer, length %1:</translation>
    </message>
    <message>
        <source>Ved klodsen (for lav skærm til alle par: rul):</source>
        <translation>At the block (the screen is too low for every pair: scroll):</translation>
    </message>
    <message>
        <source>Under musen, længde %1 (for lav skærm til alle par: rul):</source>
        <translation>Under the pointer, length %1 (the screen is too low for every pair: scroll):</translation>
    </message>
    <message>
        <source>ingen dal valgt</source>
        <translation>no dip chosen</translation>
    </message>
    <message>
        <source>Hold tonen til</source>
        <translation>Hold the tone on</translation>
    </message>
    <message>
        <source>Hold tonen fra</source>
        <translation>Hold the tone off</translation>
    </message>
    <message>
        <source>; ved dalen: %1</source>
        <translation>; at the dip: %1</translation>
    </message>
    <message>
        <source>lukker uden at ændre noget</source>
        <translation>closes without changing anything</translation>
    </message>
    <message>
        <source>partialtone %1 %2 %</source>
        <translation>partial %1 %2%</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2%</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Instrumentet vises. Opgave 1 og 2 kommer frem, når partialtonerne har været åbnet. F1 viser tasterne.</source>
        <translation>The instrument is shown. Exercise 1 and 2 come out once the partials have been opened. F1 lists the keys.</translation>
    </message>
    <message>
        <source>Opgave 1 og Opgave 2 kan nu vælges.</source>
        <translation>Exercise 1 and Exercise 2 can now be chosen.</translation>
    </message>
    <message>
        <source>Ikke nu: tryk først på START.</source>
        <translation>Not now: press START first.</translation>
    </message>
    <message>
        <source>Ikke nu: indtastningen er åben. LUK tager tallet, Escape lukker uden at ændre noget.</source>
        <translation>Not now: the entry is open. OK takes the number, Escape closes it without changing anything.</translation>
    </message>
    <message>
        <source>Ikke nu: forklaringen er åben. Escape lukker den.</source>
        <translation>Not now: the explanation is open. Escape closes it.</translation>
    </message>
    <message>
        <source>Filer</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Gem lektion…</source>
        <translation>Save lesson…</translation>
    </message>
    <message>
        <source>Åbn lektion…</source>
        <translation>Open lesson…</translation>
    </message>
    <message>
        <source>Gem lyden som WAV…</source>
        <translation>Save the sound as WAV…</translation>
    </message>
    <message>
        <source>Gem kurven som CSV…</source>
        <translation>Save the curve as CSV…</translation>
    </message>
    <message>
        <source>Strimbel-lektioner</source>
        <translation>Strimbel lessons</translation>
    </message>
    <message>
        <source>WAV-lyd</source>
        <translation>WAV sound</translation>
    </message>
    <message>
        <source>CSV-tabel</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>lektion</source>
        <translation>lesson</translation>
    </message>
    <message>
        <source>lyttetone</source>
        <translation>listen-tone</translation>
    </message>
    <message>
        <source>konsonanskurve</source>
        <translation>consonance-curve</translation>
    </message>
    <message>
        <source>Lektionen %1 kan ikke åbnes: %2</source>
        <translation>The lesson %1 cannot be opened: %2</translation>
    </message>
    <message>
        <source>%1 er en mappe, ikke en lektion.</source>
        <translation>%1 is a folder, not a lesson.</translation>
    </message>
    <message>
        <source>%1 er ikke en lektion: den fylder %2 byte, og en lektion fylder højst %3 byte.</source>
        <translation>%1 is not a lesson: it takes %2 bytes, and a lesson takes %3 bytes at most.</translation>
    </message>
    <message>
        <source>%1 er ikke en lektion: den er ikke tekst.</source>
        <translation>%1 is not a lesson: it is not text.</translation>
    </message>
    <message>
        <source>Lektionen %1 er ikke hel: teksten holder op i utide. Gem den igen.</source>
        <translation>The lesson %1 is not whole: its text stops too early. Save it again.</translation>
    </message>
    <message>
        <source>%1 er ikke en lektion, eller den er ødelagt i linje %2.</source>
        <translation>%1 is not a lesson, or it is damaged in line %2.</translation>
    </message>
    <message>
        <source>%1 er ikke en Strimbel-lektion.</source>
        <translation>%1 is not a Strimbel lesson.</translation>
    </message>
    <message>
        <source>Lektionen %1 er gemt af en nyere Strimbel (lektionsformat %2); denne kan læse format %3.</source>
        <translation>The lesson %1 was saved by a newer Strimbel (lesson format %2); this one reads format %3.</translation>
    </message>
    <message>
        <source>Lektionen %1 mangler &quot;%2&quot;, som skal være %3.</source>
        <translation>The lesson %1 lacks &quot;%2&quot;, which must be %3.</translation>
    </message>
    <message>
        <source>I lektionen %1 skal &quot;%2&quot; være %3, men er %4.</source>
        <translation>In the lesson %1, &quot;%2&quot; must be %3, but is %4.</translation>
    </message>
    <message>
        <source>et helt tal fra 1 og op</source>
        <translation>a whole number from 1 up</translation>
    </message>
    <message>
        <source>et tal fra 110 til 440 med højst én decimal</source>
        <translation>a number from 110 to 440 with one decimal at most</translation>
    </message>
    <message>
        <source>et tal fra 30 til 1000</source>
        <translation>a number from 30 to 1000</translation>
    </message>
    <message>
        <source>otte hele tal fra 0 til 100</source>
        <translation>eight whole numbers from 0 to 100</translation>
    </message>
    <message>
        <source>&quot;strings&quot; eller &quot;columns&quot;</source>
        <translation>&quot;strings&quot; or &quot;columns&quot;</translation>
    </message>
    <message>
        <source>et helt tal fra 800 til 2400</source>
        <translation>a whole number from 800 to 2400</translation>
    </message>
    <message>
        <source>true eller false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>%1 kunne ikke gemmes: %2</source>
        <translation>%1 could not be saved: %2</translation>
    </message>
    <message>
        <source>længde</source>
        <translation>length</translation>
    </message>
    <message>
        <source>frekvens (Hz)</source>
        <translation>frequency (Hz)</translation>
    </message>
    <message>
        <source>ruhed (%)</source>
        <translation>roughness (%)</translation>
    </message>
    <message>
        <source>dal</source>
        <translation>dip</translation>
    </message>
    <message>
        <source>navn</source>
        <translation>name</translation>
    </message>
    <message>
        <source>mødes</source>
        <translation>meeting</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nej</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Ctrl+S / Ctrl+O</source>
        <translation>Ctrl+S / Ctrl+O</translation>
    </message>
    <message>
        <source>gem / åbn en lektion</source>
        <translation>save / open a lesson</translation>
    </message>
    <message>
        <source>F10 eller menutasten</source>
        <translation>F10 or the menu key</translation>
    </message>
    <message>
        <source>M (efter opgave 1)</source>
        <translation>M (after exercise 1)</translation>
    </message>
    <message>
        <source>Marker her: sæt et mærke ved klodsen, eller fjern det</source>
        <translation>Mark here: set a mark at the block, or remove it</translation>
    </message>
    <message>
        <source>Ctrl+G / Ctrl+D</source>
        <translation>Ctrl+G / Ctrl+D</translation>
    </message>
    <message>
        <source>Hvilken lyder mest ru? / dippenes skala</source>
        <translation>Which sounds rougher? / the scale of the dips</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Gem billedet af brættet…</source>
        <translation>Save a picture of the board…</translation>
    </message>
    <message>
        <source>Gem billedet af kurven…</source>
        <translation>Save a picture of the curve…</translation>
    </message>
    <message>
        <source>PNG-billede</source>
        <translation>PNG picture</translation>
    </message>
    <message>
        <source>PNG-billede i dobbelt størrelse, til tryk</source>
        <translation>PNG picture at twice the size, for print</translation>
    </message>
    <message>
        <source>SVG-tegning</source>
        <translation>SVG drawing</translation>
    </message>
    <message>
        <source>strengene</source>
        <translation>strings</translation>
    </message>
    <message>
        <source>Grundfrekvens %1, streng 2: længde %2, %3</source>
        <translation>Base frequency %1, string 2: length %2, %3</translation>
    </message>
    <message>
        <source>Partialtonernes styrke, 1. til 8.: %1 %</source>
        <translation>Strength of the partials, 1st to 8th: %1 %</translation>
    </message>
    <message>
        <source>Gem arbejdsark (PDF)…</source>
        <translation>Save a worksheet (PDF)…</translation>
    </message>
    <message>
        <source>PDF-dokument</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>arbejdsark</source>
        <translation>worksheet</translation>
    </message>
    <message>
        <source>Strimbel – arbejdsark om konsonans</source>
        <translation>Strimbel – a worksheet on consonance</translation>
    </message>
    <message>
        <source>Navn: ______________________________   Klasse: ________   Dato: ____________</source>
        <translation>Name: ______________________________   Class: ________   Date: ____________</translation>
    </message>
    <message>
        <source>Dalene på kurven</source>
        <translation>The dips of the curve</translation>
    </message>
    <message>
        <source>%1   %2 (længde %3: %4)</source>
        <translation>%1   %2 (length %3: %4)</translation>
    </message>
    <message>
        <source>Flyt klodsen til en dal og lyt. Hvordan lyder de to strenge der, og hvordan lyder de lidt ved siden af?</source>
        <translation>Move the bridge to a dip and listen. How do the two strings sound there, and how a little beside it?</translation>
    </message>
    <message>
        <source>Hvilke partialtoner mødes i den dybeste dal? Regn deres frekvenser ud.</source>
        <translation>Which partials meet in the deepest dip? Work out their frequencies.</translation>
    </message>
    <message>
        <source>Hvorfor ligger pseudo-oktaven ved forholdet 2,10 og ikke ved 2,00?</source>
        <translation>Why does the pseudo-octave lie at the ratio 2.10 and not at 2.00?</translation>
    </message>
    <message>
        <source>Gem den holdte tone som WAV (5 sekunder)…</source>
        <translation>Save the held tone as WAV (5 seconds)…</translation>
    </message>
    <message>
        <source>holdt-tone</source>
        <translation>held-tone</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>1 / 2 i Hvilken lyder mest ru?</source>
        <translation>1 / 2 in Which sounds rougher?</translation>
    </message>
    <message>
        <source>svar A / B</source>
        <translation>answer A / B</translation>
    </message>
    <message>
        <source>Marker her</source>
        <translation>Mark here</translation>
    </message>
    <message>
        <source>Sæt et mærke, hvor strengene klinger godt sammen (eller fjern mærket her)</source>
        <translation>Set a mark where the strings sound good together (or remove the mark here)</translation>
    </message>
    <message>
        <source>Vis svar</source>
        <translation>Show answer</translation>
    </message>
    <message>
        <source>Se dine mærker på konsonanskurven</source>
        <translation>See your marks on the consonance curve</translation>
    </message>
    <message>
        <source>Mærke %1: længde %2</source>
        <translation>Mark %1: length %2</translation>
    </message>
    <message>
        <source>Mærke sat ved længde %1 (%2 i alt)</source>
        <translation>Mark set at length %1 (%2 in all)</translation>
    </message>
    <message>
        <source>Mærket ved længde %1 er fjernet (%2 i alt)</source>
        <translation>The mark at length %1 is removed (%2 in all)</translation>
    </message>
    <message>
        <source>Der er allerede otte mærker: fjern et først</source>
        <translation>There are eight marks already: remove one first</translation>
    </message>
    <message>
        <source>Strimbel – lyt og lær</source>
        <translation>Strimbel – listen and learn</translation>
    </message>
    <message>
        <source>Svar</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Hvilken lyder mest ru?</source>
        <translation>Which sounds rougher?</translation>
    </message>
    <message>
        <source>Dippenes skala</source>
        <translation>The scale of the dips</translation>
    </message>
    <message>
        <source>Svar på dine mærker</source>
        <translation>The answer to your marks</translation>
    </message>
    <message>
        <source>Et mærke har fundet en dal, når det ligger højst %1 cent fra den.</source>
        <translation>A mark has found a dip when it lies at most %1 cents from it.</translation>
    </message>
    <message>
        <source>Du har ikke sat nogen mærker. Tryk på &quot;Marker her&quot; (M), hvor det klinger godt.</source>
        <translation>You have set no marks. Press &quot;Mark here&quot; (M) where it sounds good.</translation>
    </message>
    <message>
        <source>Kurven har ingen dale.</source>
        <translation>The curve has no dips.</translation>
    </message>
    <message>
        <source>Mærke %1 ved længde %2: fundet! %3 cent %4 dalen ved %5, hvor %6</source>
        <translation>Mark %1 at length %2: found! %3 cents %4 the dip at %5, where %6</translation>
    </message>
    <message>
        <source>Mærke %1 ved længde %2: ikke fundet – %3 cent %4 den nærmeste dal ved %5, hvor %6</source>
        <translation>Mark %1 at length %2: not found – %3 cents %4 the nearest dip at %5, where %6</translation>
    </message>
    <message>
        <source>over</source>
        <translation>above</translation>
    </message>
    <message>
        <source>under</source>
        <translation>below</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Ikke markeret: dalen ved %1, længde %2, hvor %3</source>
        <translation>Not marked: the dip at %1, length %2, where %3</translation>
    </message>
    <message>
        <source>Ved kortere længder (over %2) har kurven %1 dale mere.</source>
        <translation>At shorter lengths (above %2) the curve has %1 more dips.</translation>
    </message>
    <message>
        <source>10 cent er lidt under den mindste tonehøjdeforskel, øret hører her (Zwicker og Fastl, Psychoacoustics, kapitel 7).</source>
        <translation>10 cents is a little under the smallest difference in pitch the ear hears here (Zwicker and Fastl, Psychoacoustics, chapter 7).</translation>
    </message>
    <message>
        <source>Nyt spil</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Hør igen</source>
        <translation>Hear again</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>A lyder mest ru</source>
        <translation>A sounds rougher</translation>
    </message>
    <message>
        <source>B lyder mest ru</source>
        <translation>B sounds rougher</translation>
    </message>
    <message>
        <source>Spillets forløb</source>
        <translation>The game so far</translation>
    </message>
    <message>
        <source>To steder på broen spilles efter hinanden, A og så B. Hvilket lyder mest ru? Ti runder; forskellen bliver mindre, når du svarer rigtigt. Tryk på &quot;Nyt spil&quot;.</source>
        <translation>Two places of the bridge are played one after the other, A and then B. Which sounds rougher? Ten rounds; the difference gets smaller when you answer right. Press &quot;New game&quot;.</translation>
    </message>
    <message>
        <source>Runde %1 af %2: hvilken lyder mest ru, A eller B? (tast 1 eller 2)</source>
        <translation>Round %1 of %2: which sounds rougher, A or B? (key 1 or 2)</translation>
    </message>
    <message>
        <source>Rigtigt! A: længde %1, ruhed %2 %. B: længde %3, ruhed %4 %.</source>
        <translation>Right! A: length %1, roughness %2%. B: length %3, roughness %4%.</translation>
    </message>
    <message>
        <source>Forkert. A: længde %1, ruhed %2 %. B: længde %3, ruhed %4 %.</source>
        <translation>Wrong. A: length %1, roughness %2%. B: length %3, roughness %4%.</translation>
    </message>
    <message>
        <source>Du kan høre forskel ned til %1 % af kurvens højeste ruhed (%2 rigtige af %3).</source>
        <translation>You can hear a difference down to %1% of the curve&apos;s highest roughness (%2 right of %3).</translation>
    </message>
    <message>
        <source>Ingen rigtige svar denne gang (%1 af %2). Prøv et nyt spil.</source>
        <translation>No right answers this time (%1 of %2). Try a new game.</translation>
    </message>
    <message>
        <source>%1   %2 cent   længde %3   %4 Hz   %5   %6</source>
        <translation>%1   %2 cents   length %3   %4 Hz   %5   %6</translation>
    </message>
    <message>
        <source>Spil skalaen</source>
        <translation>Play the scale</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Op og ned på instrumentets klang, så på en almindelig klang (1 … 8)</source>
        <translation>Up and down on the instrument&apos;s timbre, then on an ordinary timbre (1 … 8)</translation>
    </message>
    <message>
        <source>Gem som Scala (.scl)</source>
        <translation>Save as Scala (.scl)</translation>
    </message>
    <message>
        <source>Gem som CSV</source>
        <translation>Save as CSV</translation>
    </message>
    <message>
        <source>Scala-skala (*.scl)</source>
        <translation>Scala scale (*.scl)</translation>
    </message>
    <message>
        <source>Regneark, CSV (*.csv)</source>
        <translation>Spreadsheet, CSV (*.csv)</translation>
    </message>
    <message>
        <source>Strimbel: dalene i konsonanskurven, grundtone %1</source>
        <translation>Strimbel: the dips of the consonance curve, base %1</translation>
    </message>
    <message>
        <source>Filen kunne ikke gemmes: %1</source>
        <translation>The file could not be saved: %1</translation>
    </message>
    <message>
        <source>forhold</source>
        <translation>ratio</translation>
    </message>
    <message>
        <source>cent</source>
        <translation>cents</translation>
    </message>
    <message>
        <source>frekvens</source>
        <translation>frequency</translation>
    </message>
    <message>
        <source>streng 2&apos;s partialtone</source>
        <translation>string 2&apos;s partial</translation>
    </message>
    <message>
        <source>streng 1&apos;s partialtone</source>
        <translation>string 1&apos;s partial</translation>
    </message>
    <message>
        <source>filmenuen: gem lektionen, lyden, kurven, billeder og et arbejdsark</source>
        <translation>the file menu: save the lesson, the sound, the curve, pictures and a worksheet</translation>
    </message>
    <message>
        <source>Ikke nu: luk først det, der er åbent, med Escape.</source>
        <translation>Not now: first close what is open, with Escape.</translation>
    </message>
    <message>
        <source>Dalene fra primen til %2 (%3 × %3), grundtone %1:</source>
        <translation>The dips from the unison to %2 (%3 × %3), base %1:</translation>
    </message>
    <message>
        <source>Strækning</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Hvor strakt partialtonerne ligger: partialtone 2 ligger ved 2,00 til 2,20 gange grundtonens frekvens (instrumentets egen strækning er 2,10), og de andre følger med</source>
        <translation>How stretched the partials lie: partial 2 lies at 2.00 to 2.20 times the fundamental&apos;s frequency (the instrument&apos;s own stretch is 2.10), and the others follow</translation>
    </message>
    <message>
        <source>et tal fra 2.00 til 2.20 med højst to decimaler</source>
        <translation>a number from 2.00 to 2.20 with two decimals at most</translation>
    </message>
    <message>
        <source>Partialtonernes strækning: %1 (instrumentets egen: %2)</source>
        <translation>Stretch of the partials: %1 (the instrument&apos;s own: %2)</translation>
    </message>
    <message>
        <source>Partialtonerne er strakt med %1. Hvor ligger dalen, hvor streng 2&apos;s 1. møder streng 1&apos;s 2., og hvorfor netop der?</source>
        <translation>The partials are stretched by %1. Where does the dip lie at which string 2&apos;s partial 1 meets string 1&apos;s partial 2, and why just there?</translation>
    </message>
    <message>
        <source>Tasten gjorde intet, mens strengene spillede. Tryk igen nu.</source>
        <translation>The key did nothing while the strings were playing. Press it again now.</translation>
    </message>
</context>
</TS>
