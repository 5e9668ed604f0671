<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="da">
<context>
    <name>Picture</name>
    <message>
        <source>:/assets/explanation.svg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>Strimbel på fnasko!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et undervisningsinstrument til fysik og musik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hvor kommer frekvenserne fra?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Længde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frekv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyt til de to strenge slået an samtidig!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anslået enkeltvis og så samtidig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se/rediger partialtoner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skift grundfrekvensen for de to strenge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vis streng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vis frekvenser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom ind/ud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opgave 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opgave 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilbage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klarinet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fløjte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sinustone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>partialtone nr    1              2              3               4               5              6              7              8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angiv en ny frekvens og tryk på LUK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angiv en ny længde og tryk på LUK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flyt den røde klods med pilene nedenfor!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klik her for at ændre længden!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klik her for at ændre frekvensen!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til højre!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flyt klodsen mange pladser til venstre!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til højre!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flyt klodsen en plads til venstre!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indtast en længde mellem 30 og 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indtast en frekvens mellem </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> og </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angiv et tal mellem 30 og 1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frekvensen falder udenfor det område som Strimbelen kan spille.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Du ændrer grundfrekvensen på de to strenge på skyderen i øverste højre hjørne!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Et strimbel er et gammelt fysik- og musik-instrument, der bruges til at bestemme hvilke strengelængder, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der klinger godt sammen. Den Strimbel vi har her er imidlertid noget &quot;fnaskot&quot;, fordi overtonerne ikke følger </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>det almindelige mønster. I stedet for at have partialtoner på</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                                     220Hz, 440 Hz, 660Hz, 880Hz, 1100Hz, 1320Hz ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>har vi her et partialtonemønster der er strakt mere ud. Frekvenserne er</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                              220Hz, 462Hz, 712Hz, 970Hz, 1242Hz, 1496Hz, 1800Hz og 2037Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Det betyder at den enkelte tone lyder lidt mærkeligt, men det betyder også, at det pludselig er nogle andre </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toner der passer godt sammen! Ved at flytte på den røde klods gøres den  nederste streng kortere. Opgaven </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>går ud på at bestemme, hvilke strengelængder der lyder godt sammen. Lyder oktaven godt her (oktaven har </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en frekvens der er dobbeltså stor som den dybe)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hvis du klikker på pilene nedenfor flytter du den røde </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klods og ændrer derved på længden af den nederste streng. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tryk derefter på knappen nederst for at høre de to strenge </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>samtidig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opgave 1: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestem hvilke strengelængder der klinger godt sammen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nogle strengelængder lyder som en tone, når de klinger samtidig. Hvilke er </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>det?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nogle strengelængder lyder som en pæn samklang. Hvilke er det?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prøv at sætte navne på afstanden mellem de to toner (intervallet). Du kan </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bruge følgende </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>huskeregler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En lille terts: de to første toner i guitarriffet fra &quot;Smoke on the Water&quot; (DAM DAM - dam)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En stor terts: &quot;OH WHEN the saints go marching in&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En kvart: &quot;HERE COMES the bride&quot; el.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;A-MA-zing grace, how sweet the sound&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En kvint: &quot;WISE MEN say, only fools rush in&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En lille sekst: ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En stor sekst: &quot;MY BON-nie lies over the ocean&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En oktav: &quot;SOME-WHERE over the rainbow&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hvilket system er der i forholdet mellem strengelængderne for den korte </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>streng divideret med </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>længden for den lange streng?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hvilket system er der i forholdet mellem frekvenserne for den korte streng </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>divideret med længden </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for den lange streng?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opg 2 - Bestemmelse af kritisk båndbredde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I opgave 1 har vi bestemt de de frekvensforhold eller forhold mellem strengelængder, der lyder godt. I </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>denne opgave skal vi uddybe hvor følsomt øret er for små afvigelser. Det kaldes den &quot;kritiske </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>båndbredde&quot; for et interval, og det er i et vist omfang individuelt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sæt jer to og to. Når I har fundet et bestemt interval/strengelængde I vil undersøge, skal den ene indstille </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maskinen, mens den anden lytter (uden at se). Ved hver strengelængde får samklangen en vurdering:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 -rigtig god samklang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 - god samklang men en begyndende skurren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2- samklangen kan fornemmes med det skurrer meget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 - samklangen er næsten væk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - dissonans. Ingen pæn samklang.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den der styrer maskinen skifter mellem forskellige længder, og den der lytter giver &quot;karakterer&quot;. Det gør </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ikke noget at man ikke giver samklangene helt samme karakter, men der skal selvfølgelig helst være en </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vis gennemgående tendens. Afbild gennemsnitskarakteren overfor enten strengelængden eller </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frekvensen for den korte streng eller frekvensforholdet mellem den korte streng og den lange streng. (Hvis </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>det skal være helt rigtigt er det bedre at tage logaritmen af vores x-værdier, da afstandene så bliver sammenlignelige).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spørgsmål:  Er der forskel på hvor nemt det er  at høre afvigelser fra den ideale værdi på nogle intervaller end for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>andre?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konsonanskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vis hvor de to strenge klinger glat sammen, og flyt klodsen derhen (Ctrl+K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strimbel – konsonanskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almindelig streng (1 … 8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klodsen: længde %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nærmeste dal: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurven har ingen dale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ruhed: %1 % af den største</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurven viser hvor ru de to strenge lyder sammen for hver placering af klodsen. I dalene klinger de glat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klik på kurven: klodsen flytter derhen, og du hører strengene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>← og → vælger en dal, mellemrum spiller den.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klodsen står ved længden %1, hvor ruheden er %2 % af den største. Nærmeste dal: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klodsen står ved længden %1, hvor ruheden er %2 % af den største. Kurven har ingen dale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valgt dal: %1. Mellemrum flytter klodsen derhen og spiller.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forholdet %1 (%2) ved længden %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forholdet %1 ved længden %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lille sekund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stor sekund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lille terts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stor terts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kvart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tritonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kvint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lille sekst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stor sekst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lille septim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stor septim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pseudo-oktav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pseudo-oktaver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
