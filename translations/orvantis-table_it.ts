<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ChartCells</name>
    <message>
        <source>metal</source>
        <translation>metallo</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>non metallo</translation>
    </message>
    <message>
        <source>semi-metal</source>
        <translation>semimetallo</translation>
    </message>
    <message>
        <source>%1, period %2, lanthanides</source>
        <translation>%1, periodo %2, lantanidi</translation>
    </message>
    <message>
        <source>%1, period %2, actinides</source>
        <translation>%1, periodo %2, attinidi</translation>
    </message>
    <message>
        <source>%1, period %2, group %3</source>
        <translation>%1, periodo %2, gruppo %3</translation>
    </message>
</context>
<context>
    <name>ChartNavigation</name>
    <message>
        <source>%1, today %2 (%3)</source>
        <translation>%1, oggi %2 (%3)</translation>
    </message>
</context>
<context>
    <name>ElectronViews</name>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>1 electron</source>
        <translation>1 elettrone</translation>
    </message>
    <message>
        <source>2 electrons, paired</source>
        <translation>2 elettroni, appaiati</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 su %3</translation>
    </message>
</context>
<context>
    <name>ElementNames</name>
    <message>
        <source>HYDROGEN</source>
        <translation>IDROGENO</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>ELIO</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LITIO</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BERILLIO</translation>
    </message>
    <message>
        <source>BORON</source>
        <translation>BORO</translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation>CARBONIO</translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation>AZOTO</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>OSSIGENO</translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation>FLUORO</translation>
    </message>
    <message>
        <source>NEON</source>
        <translation>NEON</translation>
    </message>
    <message>
        <source>SODIUM</source>
        <translation>SODIO</translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation>MAGNESIO</translation>
    </message>
    <message>
        <source>ALUMINUM</source>
        <translation>ALLUMINIO</translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation>SILICIO</translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation>FOSFORO</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>ZOLFO</translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation>CLORO</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGON</translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation>POTASSIO</translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation>CALCIO</translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation>SCANDIO</translation>
    </message>
    <message>
        <source>TITANIUM</source>
        <translation>TITANIO</translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation>VANADIO</translation>
    </message>
    <message>
        <source>CHROMIUM</source>
        <translation>CROMO</translation>
    </message>
    <message>
        <source>MANGANESE</source>
        <translation>MANGANESE</translation>
    </message>
    <message>
        <source>IRON</source>
        <translation>FERRO</translation>
    </message>
    <message>
        <source>COBALT</source>
        <translation>COBALTO</translation>
    </message>
    <message>
        <source>NICKEL</source>
        <translation>NICHEL</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>RAME</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>ZINCO</translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation>GALLIO</translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation>GERMANIO</translation>
    </message>
    <message>
        <source>ARSENIC</source>
        <translation>ARSENICO</translation>
    </message>
    <message>
        <source>SELENIUM</source>
        <translation>SELENIO</translation>
    </message>
    <message>
        <source>BROMINE</source>
        <translation>BROMO</translation>
    </message>
    <message>
        <source>KRYPTON</source>
        <translation>KRIPTON</translation>
    </message>
    <message>
        <source>RUBIDIUM</source>
        <translation>RUBIDIO</translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation>STRONZIO</translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation>ITTRIO</translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation>ZIRCONIO</translation>
    </message>
    <message>
        <source>NIOBIUM</source>
        <translation>NIOBIO</translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation>MOLIBDENO</translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation>TECNEZIO</translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation>RUTENIO</translation>
    </message>
    <message>
        <source>RHODIUM</source>
        <translation>RODIO</translation>
    </message>
    <message>
        <source>PALLADIUM</source>
        <translation>PALLADIO</translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation>ARGENTO</translation>
    </message>
    <message>
        <source>CADMIUM</source>
        <translation>CADMIO</translation>
    </message>
    <message>
        <source>INDIUM</source>
        <translation>INDIO</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>STAGNO</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTIMONIO</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELLURIO</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>IODIO</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>XENON</translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation>CESIO</translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation>BARIO</translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation>LANTANIO</translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation>CERIO</translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation>PRASEODIMIO</translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation>NEODIMIO</translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation>PROMEZIO</translation>
    </message>
    <message>
        <source>SAMARIUM</source>
        <translation>SAMARIO</translation>
    </message>
    <message>
        <source>EUROPIUM</source>
        <translation>EUROPIO</translation>
    </message>
    <message>
        <source>GADOLINIUM</source>
        <translation>GADOLINIO</translation>
    </message>
    <message>
        <source>TERBIUM</source>
        <translation>TERBIO</translation>
    </message>
    <message>
        <source>DYSPROSIUM</source>
        <translation>DISPROSIO</translation>
    </message>
    <message>
        <source>HOLMIUM</source>
        <translation>OLMIO</translation>
    </message>
    <message>
        <source>ERBIUM</source>
        <translation>ERBIO</translation>
    </message>
    <message>
        <source>THULIUM</source>
        <translation>TULIO</translation>
    </message>
    <message>
        <source>YTTERBIUM</source>
        <translation>ITTERBIO</translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation>LUTEZIO</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>AFNIO</translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation>TANTALIO</translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translation>TUNGSTENO</translation>
    </message>
    <message>
        <source>RHENIUM</source>
        <translation>RENIO</translation>
    </message>
    <message>
        <source>OSMIUM</source>
        <translation>OSMIO</translation>
    </message>
    <message>
        <source>IRIDIUM</source>
        <translation>IRIDIO</translation>
    </message>
    <message>
        <source>PLATINUM</source>
        <translation>PLATINO</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>ORO</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERCURIO</translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation>TALLIO</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>PIOMBO</translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation>BISMUTO</translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation>POLONIO</translation>
    </message>
    <message>
        <source>ASTATINE</source>
        <translation>ASTATO</translation>
    </message>
    <message>
        <source>RADON</source>
        <translation>RADON</translation>
    </message>
    <message>
        <source>FRANCIUM</source>
        <translation>FRANCIO</translation>
    </message>
    <message>
        <source>RADIUM</source>
        <translation>RADIO</translation>
    </message>
    <message>
        <source>ACTINIUM</source>
        <translation>ATTINIO</translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation>TORIO</translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translation>PROTOATTINIO</translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation>URANIO</translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation>NETTUNIO</translation>
    </message>
    <message>
        <source>PLUTONIUM</source>
        <translation>PLUTONIO</translation>
    </message>
    <message>
        <source>AMERICIUM</source>
        <translation>AMERICIO</translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation>CURIO</translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation>BERKELIO</translation>
    </message>
    <message>
        <source>CALIFORNIUM</source>
        <translation>CALIFORNIO</translation>
    </message>
    <message>
        <source>EINSTEINIUM</source>
        <translation>EINSTEINIO</translation>
    </message>
    <message>
        <source>FERMIUM</source>
        <translation>FERMIO</translation>
    </message>
    <message>
        <source>MENDELEVIUM</source>
        <translation>MENDELEVIO</translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation>NOBELIO</translation>
    </message>
    <message>
        <source>LAWRENCIUM</source>
        <translation>LAURENZIO</translation>
    </message>
    <message>
        <source>UNNILQUADIUM</source>
        <translation>UNNILQUADIO</translation>
    </message>
    <message>
        <source>UNNILPENTIUM</source>
        <translation>UNNILPENTIO</translation>
    </message>
    <message>
        <source>UNNILHEXIUM</source>
        <translation>UNNILHEXIO</translation>
    </message>
    <message>
        <source>UNNILSEPTIUM</source>
        <translation>UNNILSEPTIO</translation>
    </message>
    <message>
        <source>UNNILOCTIUM</source>
        <translation>UNNILOCTIO</translation>
    </message>
    <message>
        <source>UNNILENNIUM</source>
        <translation>UNNILENNIO</translation>
    </message>
    <message>
        <source>UNUNNILIUM</source>
        <translation>UNUNNILIO</translation>
    </message>
    <message>
        <source>UNUNUNIUM</source>
        <translation>UNUNUNIO</translation>
    </message>
    <message>
        <source>UNUNBIUM</source>
        <translation>UNUNBIO</translation>
    </message>
    <message>
        <source>rutherfordium</source>
        <translation>rutherfordio</translation>
    </message>
    <message>
        <source>dubnium</source>
        <translation>dubnio</translation>
    </message>
    <message>
        <source>seaborgium</source>
        <translation>seaborgio</translation>
    </message>
    <message>
        <source>bohrium</source>
        <translation>bohrio</translation>
    </message>
    <message>
        <source>hassium</source>
        <translation>hassio</translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation>meitnerio</translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation>darmstadtio</translation>
    </message>
    <message>
        <source>roentgenium</source>
        <translation>roentgenio</translation>
    </message>
    <message>
        <source>copernicium</source>
        <translation>copernicio</translation>
    </message>
</context>
<context>
    <name>ElementSpellings</name>
    <message>
        <source>HYDROGEN</source>
        <extracomment>Every spelling of this element&apos;s name that the name search takes, in capitals, &apos;|&apos; between them: the shown name and the forms readers of the language commonly write (older or national spellings, umlauts written out).</extracomment>
        <translatorcomment>Fonti delle grafie: per i nomi, la nomenclatura IUPAC in italiano (Nomenclatura di chimica inorganica, raccomandazioni IUPAC, edizione italiana); per le varianti, i vocabolari Treccani e Zingarelli, che le registrano accanto al nome; i nomi sistematici di 104-112 con le radici IUPAC e la desinenza -io.</translatorcomment>
        <translation>IDROGENO</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>ELIO</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LITIO</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BERILLIO</translation>
    </message>
    <message>
        <source>BORON</source>
        <translation>BORO</translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation>CARBONIO</translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation>AZOTO</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>OSSIGENO</translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation>FLUORO</translation>
    </message>
    <message>
        <source>NEON</source>
        <translation>NEON</translation>
    </message>
    <message>
        <source>SODIUM</source>
        <translation>SODIO</translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation>MAGNESIO</translation>
    </message>
    <message>
        <source>ALUMINUM</source>
        <translation>ALLUMINIO</translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation>SILICIO</translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation>FOSFORO</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>ZOLFO</translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation>CLORO</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translatorcomment>Treccani, Zingarelli: argon o argo.</translatorcomment>
        <translation>ARGON|ARGO</translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation>POTASSIO</translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation>CALCIO</translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation>SCANDIO</translation>
    </message>
    <message>
        <source>TITANIUM</source>
        <translation>TITANIO</translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation>VANADIO</translation>
    </message>
    <message>
        <source>CHROMIUM</source>
        <translation>CROMO</translation>
    </message>
    <message>
        <source>MANGANESE</source>
        <translation>MANGANESE</translation>
    </message>
    <message>
        <source>IRON</source>
        <translation>FERRO</translation>
    </message>
    <message>
        <source>COBALT</source>
        <translation>COBALTO</translation>
    </message>
    <message>
        <source>NICKEL</source>
        <translatorcomment>Treccani, Zingarelli: nichel, anche nichelio.</translatorcomment>
        <translation>NICHEL|NICHELIO</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>RAME</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>ZINCO</translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation>GALLIO</translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation>GERMANIO</translation>
    </message>
    <message>
        <source>ARSENIC</source>
        <translation>ARSENICO</translation>
    </message>
    <message>
        <source>SELENIUM</source>
        <translation>SELENIO</translation>
    </message>
    <message>
        <source>BROMINE</source>
        <translation>BROMO</translation>
    </message>
    <message>
        <source>KRYPTON</source>
        <translatorcomment>Treccani, Zingarelli: kripton, anche cripton o cripto.</translatorcomment>
        <translation>KRIPTON|CRIPTON|CRIPTO</translation>
    </message>
    <message>
        <source>RUBIDIUM</source>
        <translation>RUBIDIO</translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation>STRONZIO</translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation>ITTRIO</translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation>ZIRCONIO</translation>
    </message>
    <message>
        <source>NIOBIUM</source>
        <translation>NIOBIO</translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation>MOLIBDENO</translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation>TECNEZIO</translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation>RUTENIO</translation>
    </message>
    <message>
        <source>RHODIUM</source>
        <translation>RODIO</translation>
    </message>
    <message>
        <source>PALLADIUM</source>
        <translation>PALLADIO</translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation>ARGENTO</translation>
    </message>
    <message>
        <source>CADMIUM</source>
        <translation>CADMIO</translation>
    </message>
    <message>
        <source>INDIUM</source>
        <translation>INDIO</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>STAGNO</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTIMONIO</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELLURIO</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translatorcomment>Treccani, Zingarelli: iodio o jodio.</translatorcomment>
        <translation>IODIO|JODIO</translation>
    </message>
    <message>
        <source>XENON</source>
        <translatorcomment>Treccani, Zingarelli: xeno o xenon; IUPAC italiana: xenon.</translatorcomment>
        <translation>XENON|XENO</translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation>CESIO</translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation>BARIO</translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation>LANTANIO</translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation>CERIO</translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation>PRASEODIMIO</translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation>NEODIMIO</translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation>PROMEZIO</translation>
    </message>
    <message>
        <source>SAMARIUM</source>
        <translation>SAMARIO</translation>
    </message>
    <message>
        <source>EUROPIUM</source>
        <translation>EUROPIO</translation>
    </message>
    <message>
        <source>GADOLINIUM</source>
        <translation>GADOLINIO</translation>
    </message>
    <message>
        <source>TERBIUM</source>
        <translation>TERBIO</translation>
    </message>
    <message>
        <source>DYSPROSIUM</source>
        <translation>DISPROSIO</translation>
    </message>
    <message>
        <source>HOLMIUM</source>
        <translation>OLMIO</translation>
    </message>
    <message>
        <source>ERBIUM</source>
        <translation>ERBIO</translation>
    </message>
    <message>
        <source>THULIUM</source>
        <translation>TULIO</translation>
    </message>
    <message>
        <source>YTTERBIUM</source>
        <translation>ITTERBIO</translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation>LUTEZIO</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>AFNIO</translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translatorcomment>Treccani: tantalio, anche tantalo.</translatorcomment>
        <translation>TANTALIO|TANTALO</translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translatorcomment>IUPAC italiana: tungsteno; Treccani, Zingarelli: anche wolframio o volframio.</translatorcomment>
        <translation>TUNGSTENO|WOLFRAMIO|VOLFRAMIO</translation>
    </message>
    <message>
        <source>RHENIUM</source>
        <translation>RENIO</translation>
    </message>
    <message>
        <source>OSMIUM</source>
        <translation>OSMIO</translation>
    </message>
    <message>
        <source>IRIDIUM</source>
        <translation>IRIDIO</translation>
    </message>
    <message>
        <source>PLATINUM</source>
        <translation>PLATINO</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>ORO</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERCURIO</translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation>TALLIO</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>PIOMBO</translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation>BISMUTO</translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation>POLONIO</translation>
    </message>
    <message>
        <source>ASTATINE</source>
        <translatorcomment>IUPAC italiana: astato; nei testi anche astatinio.</translatorcomment>
        <translation>ASTATO|ASTATINIO</translation>
    </message>
    <message>
        <source>RADON</source>
        <translation>RADON</translation>
    </message>
    <message>
        <source>FRANCIUM</source>
        <translation>FRANCIO</translation>
    </message>
    <message>
        <source>RADIUM</source>
        <translation>RADIO</translation>
    </message>
    <message>
        <source>ACTINIUM</source>
        <translation>ATTINIO</translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation>TORIO</translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translatorcomment>IUPAC italiana: protoattinio; nei testi anche protattinio.</translatorcomment>
        <translation>PROTOATTINIO|PROTATTINIO</translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation>URANIO</translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation>NETTUNIO</translation>
    </message>
    <message>
        <source>PLUTONIUM</source>
        <translation>PLUTONIO</translation>
    </message>
    <message>
        <source>AMERICIUM</source>
        <translation>AMERICIO</translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation>CURIO</translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation>BERKELIO</translation>
    </message>
    <message>
        <source>CALIFORNIUM</source>
        <translation>CALIFORNIO</translation>
    </message>
    <message>
        <source>EINSTEINIUM</source>
        <translation>EINSTEINIO</translation>
    </message>
    <message>
        <source>FERMIUM</source>
        <translation>FERMIO</translation>
    </message>
    <message>
        <source>MENDELEVIUM</source>
        <translation>MENDELEVIO</translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation>NOBELIO</translation>
    </message>
    <message>
        <source>LAWRENCIUM</source>
        <translatorcomment>IUPAC italiana: laurenzio; nei testi anche lawrenzio.</translatorcomment>
        <translation>LAURENZIO|LAWRENZIO</translation>
    </message>
    <message>
        <source>UNNILQUADIUM</source>
        <translation>UNNILQUADIO</translation>
    </message>
    <message>
        <source>UNNILPENTIUM</source>
        <translation>UNNILPENTIO</translation>
    </message>
    <message>
        <source>UNNILHEXIUM</source>
        <translation>UNNILHEXIO</translation>
    </message>
    <message>
        <source>UNNILSEPTIUM</source>
        <translation>UNNILSEPTIO</translation>
    </message>
    <message>
        <source>UNNILOCTIUM</source>
        <translation>UNNILOCTIO</translation>
    </message>
    <message>
        <source>UNNILENNIUM</source>
        <translation>UNNILENNIO</translation>
    </message>
    <message>
        <source>UNUNNILIUM</source>
        <translation>UNUNNILIO</translation>
    </message>
    <message>
        <source>UNUNUNIUM</source>
        <translation>UNUNUNIO</translation>
    </message>
    <message>
        <source>UNUNBIUM</source>
        <translation>UNUNBIO</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>MemoryCaptions</name>
    <message>
        <source>%1 KB</source>
        <translation>%1&#xa0;KB</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The memory in use, in per cent of the physical memory</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>Look up the properties and electron structure of the chemical elements</source>
        <translation>Consultare le proprietà e la struttura elettronica degli elementi chimici</translation>
    </message>
    <message>
        <source>chemistry;element;periodic;table;atom;electron;</source>
        <extracomment>Search words of the desktop entry: each ends in a semicolon, the last too.</extracomment>
        <translation>chimica;elemento;periodica;tavola;atomo;elettrone;</translation>
    </message>
    <message>
        <source>A reference program for the chemical elements. The main window shows the element chart with the 112 elements coloured as metals, non-metals and semi-metals; click a cell, or find an element by atomic number, name or symbol, to see its sixteen stored properties.</source>
        <translation>Un prontuario degli elementi chimici. La finestra principale mostra la tavola dei 112 elementi, colorati come metalli, non metalli e semimetalli; un clic su una casella, o la ricerca di un elemento per numero atomico, nome o simbolo, ne mostra le sedici proprietà memorizzate.</translation>
    </message>
    <message>
        <source>The normal dialog lists the properties in an order you choose and shows the element&apos;s electron configuration, its valence shell, an orbital box diagram and an electron dot diagram. A simplified dialog shows the properties in fixed fields. The chart can be used with the keyboard alone.</source>
        <translation>La finestra normale elenca le proprietà nell’ordine che si preferisce e mostra la configurazione elettronica dell’elemento, il suo livello di valenza, il diagramma a caselle degli orbitali e la struttura di Lewis. Una finestra semplificata mostra le proprietà in campi fissi. La tavola si può usare anche solo con la tastiera.</translation>
    </message>
    <message>
        <source>The element chart</source>
        <translation>La tavola degli elementi</translation>
    </message>
    <message>
        <source>The normal dialog with the electron structure of iron</source>
        <translation>La finestra normale con la struttura elettronica del ferro</translation>
    </message>
    <message>
        <source>The simplified dialog</source>
        <translation>La finestra semplificata</translation>
    </message>
    <message>
        <source>periodic table</source>
        <translation>tavola periodica</translation>
    </message>
    <message>
        <source>chemistry</source>
        <translation>chimica</translation>
    </message>
    <message>
        <source>element</source>
        <translation>elemento</translation>
    </message>
    <message>
        <source>electron configuration</source>
        <translation>configurazione elettronica</translation>
    </message>
</context>
<context>
    <name>PropertyCaptions</name>
    <message>
        <source>Atomic number</source>
        <translation>Numero atomico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Avg. atomic mass</source>
        <translation>Massa atomica media</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elettronegatività</translation>
    </message>
    <message>
        <source>Ionization energy</source>
        <translation>Energia di ionizzazione</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Mass of most stable isotope</source>
        <translation>Massa dell’isotopo più stabile</translation>
    </message>
    <message>
        <source>No. of stable isotopes</source>
        <translation>Numero di isotopi stabili</translation>
    </message>
    <message>
        <source>No. of isotopes</source>
        <translation>Numero di isotopi</translation>
    </message>
    <message>
        <source>Discoverer</source>
        <translation>Scopritore</translation>
    </message>
    <message>
        <source>Half-life of most stable isotope</source>
        <translation>Emivita dell’isotopo più stabile</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Anno della scoperta</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto di fusione</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto di ebollizione</translation>
    </message>
    <message>
        <source>Earth crust content</source>
        <translation>Abbondanza nella crosta</translation>
    </message>
</context>
<context>
    <name>PropertyUnits</name>
    <message>
        <source>%1 u</source>
        <translation>%1&#xa0;u</translation>
    </message>
    <message>
        <source>%1 on Pauling&apos;s scale</source>
        <translation>%1 nella scala di Pauling</translation>
    </message>
    <message>
        <source>%1 kJ/mol</source>
        <translation>%1&#xa0;kJ/mol</translation>
    </message>
    <message>
        <source>%1 g/cm³</source>
        <translation>%1&#xa0;g/cm³</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation>%1&#xa0;°C</translation>
    </message>
    <message>
        <source>%1 % of the earth&apos;s crust by mass</source>
        <translation>%1% in massa della crosta terrestre</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key in shortcuts as the menus show them (&quot;Ctrl+X&quot;), as the desktop&apos;s own applications write it</extracomment>
        <translation>Ctrl</translation>
    </message>
</context>
<context>
    <name>RunHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>ShownData</name>
    <message>
        <source>.</source>
        <comment>The decimal separator of the figures in the element data</comment>
        <translation>,</translation>
    </message>
    <message>
        <source>years</source>
        <extracomment>The unit word after a half-life with decimals (12.32 years); whole numbers take the plural message</extracomment>
        <translation>anni</translation>
    </message>
    <message>
        <source>yrs</source>
        <translation>anni</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>ancient times</source>
        <translation>Antichità</translation>
    </message>
    <message>
        <source>13th century</source>
        <translation>XIII secolo</translation>
    </message>
    <message>
        <source>15th century</source>
        <translation>XV secolo</translation>
    </message>
    <message>
        <source>18th cen. BC</source>
        <translation>XVIII sec. a.C.</translation>
    </message>
    <message>
        <source>%1 and others</source>
        <translation>%1 e altri</translation>
    </message>
    <message>
        <source>Teams from %1</source>
        <translation>Gruppi di ricerca di %1</translation>
    </message>
    <message>
        <source>Teams from %1 and %2</source>
        <translation>Gruppi di ricerca di %1 e di %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A half-life: its number, then its unit word or symbol, kept on one line where the language wants it</extracomment>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>,</source>
        <comment>The digit group separator of the figures in the element data; English shows the figures as stored</comment>
        <translation>&#x202f;</translation>
    </message>
    <message>
        <source>-</source>
        <comment>The minus sign of negative figures</comment>
        <translation>−</translation>
    </message>
    <message>
        <source>years</source>
        <comment>The unit word of a half-life of less than two years (1.82 years)</comment>
        <translation>anni</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>A half-life of a whole number of days (244 days); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;giorno</numerusform>
            <numerusform>%n&#xa0;giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <comment>A half-life of a whole number of years (5715 years); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;anno</numerusform>
            <numerusform>%n&#xa0;anni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblema</translation>
    </message>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>A reference for the chemical elements</source>
        <translation>Un prontuario degli elementi chimici</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Memoria fisica disponibile per Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Memoria in uso:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to %1:</source>
        <translation>Memoria fisica disponibile per %1:</translation>
    </message>
</context>
<context>
    <name>TCopyKeys</name>
    <message>
        <source>Copied 1 property</source>
        <translation>1 proprietà copiata</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n properties</source>
        <translation>
            <numerusform>%n proprietà copiata</numerusform>
            <numerusform>%n proprietà copiate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEInfo</name>
    <message>
        <source>Information about the element</source>
        <translation>Informazioni sull’elemento</translation>
    </message>
    <message>
        <source>General information:</source>
        <translation>Informazioni generali:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Numero atomico:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Simbolo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Av. atomic mass:</source>
        <translation>Massa at. media:</translation>
    </message>
    <message>
        <source>Physical properties:</source>
        <translation>Proprietà fisiche:</translation>
    </message>
    <message>
        <source>Boiling point:</source>
        <translation>Punto di ebolliz.:</translation>
    </message>
    <message>
        <source>Melting point:</source>
        <translation>Punto di fusione:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Densità:</translation>
    </message>
    <message>
        <source>Electronegativity:</source>
        <translation>Elettronegatività:</translation>
    </message>
    <message>
        <source>Ionization energy:</source>
        <translation>Energia di ionizz.:</translation>
    </message>
    <message>
        <source>Isotopes:</source>
        <translation>Isotopi:</translation>
    </message>
    <message>
        <source>No. of stable isotopes:</source>
        <translation>Numero di isotopi stabili:</translation>
    </message>
    <message>
        <source>No. of isotopes:</source>
        <translation>Numero di isotopi:</translation>
    </message>
    <message>
        <source>Mass of most stable isotope:</source>
        <translation>Massa dell’isotopo più stabile:</translation>
    </message>
    <message>
        <source>Half-life of most stable iso.:</source>
        <translation>Emivita dell’isotopo più stabile:</translation>
    </message>
    <message>
        <source>Discovery:</source>
        <translation>Scoperta:</translation>
    </message>
    <message>
        <source>Year of discovery:</source>
        <translation>Anno della scoperta:</translation>
    </message>
    <message>
        <source>Earth crust content:</source>
        <translation>Abbondanza nella crosta:</translation>
    </message>
    <message>
        <source>Discoverer:</source>
        <translation>Scopritore:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Copy all properties</source>
        <translation>&amp;Copia tutte le proprietà</translation>
    </message>
</context>
<context>
    <name>TEInfo2</name>
    <message>
        <source>Information about the element</source>
        <translation>Informazioni sull’elemento</translation>
    </message>
    <message>
        <source>List of properties:</source>
        <translation>Elenco delle proprietà:</translation>
    </message>
    <message>
        <source>Electron configuration:</source>
        <translation>Configurazione elettronica:</translation>
    </message>
    <message>
        <source>Valence electrons:</source>
        <translation>Elettroni di valenza:</translation>
    </message>
    <message>
        <source>Valence energy level:</source>
        <translation>Livello di valenza:</translation>
    </message>
    <message>
        <source>Valence orbital:</source>
        <translation>Orbitale di valenza:</translation>
    </message>
    <message>
        <source>No. of valence electrons:</source>
        <translation>Numero di elettroni:</translation>
    </message>
    <message>
        <source>Orbital box diagram:</source>
        <translation>Diagramma a caselle:</translation>
    </message>
    <message>
        <source>Electron dot diagram:</source>
        <translation>Struttura di Lewis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>Casella %1</translation>
    </message>
    <message>
        <source>%1 box %2</source>
        <translation>Casella %1 n. %2</translation>
    </message>
    <message>
        <source>%1 with %2 dot</source>
        <translation>%1 con %2 punto</translation>
    </message>
    <message>
        <source>%1 with %2 dots</source>
        <translation>%1 con %2 punti</translation>
    </message>
    <message>
        <source>List of properties</source>
        <translation>Elenco delle proprietà</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configurazione elettronica</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>Copy con&amp;figuration</source>
        <translation>Copia con&amp;figurazione</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Copied the electron configuration</source>
        <translation>Configurazione elettronica copiata</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Orvantis Table of elements</source>
        <translation>Orvantis Tavola periodica degli elementi</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Search by &amp;Atomic Number</source>
        <translation>Cerca per numero &amp;atomico</translation>
    </message>
    <message>
        <source>Search by &amp;Name</source>
        <translation>Cerca per &amp;nome</translation>
    </message>
    <message>
        <source>Search by &amp;Symbol</source>
        <translation>Cerca per &amp;simbolo</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the program?</source>
        <translation>Vuoi davvero uscire dal programma?</translation>
    </message>
    <message>
        <source>Such an element does not exist!</source>
        <translation>Questo elemento non esiste!</translation>
    </message>
    <message>
        <source>The element could not be found!</source>
        <translation>Elemento non trovato!</translation>
    </message>
    <message>
        <source>Press point %1</source>
        <translation>Punto di clic %1</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Visualizzazione:</translation>
    </message>
    <message>
        <source>Dialog kind</source>
        <translation>Tipo di finestra</translation>
    </message>
    <message>
        <source>Simplified dialog</source>
        <translation>Finestra semplificata</translation>
    </message>
    <message>
        <source>Normal dialog</source>
        <translation>Finestra normale</translation>
    </message>
    <message>
        <source>Order of properties</source>
        <translation>Ordine delle proprietà</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Nothing has been selected to move!</source>
        <translation>Nessuna proprietà selezionata da spostare!</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 di %3</translation>
    </message>
</context>
<context>
    <name>TPictureControl</name>
    <message>
        <source>Element chart</source>
        <translation>Tavola degli elementi</translation>
    </message>
    <message>
        <source>Arrow keys, or typing a number or symbol, move between the elements; Enter shows one.</source>
        <translation>Con i tasti freccia, o digitando un numero atomico o un simbolo, ci si sposta tra gli elementi; Invio ne mostra uno.</translation>
    </message>
    <message>
        <source>no element %1</source>
        <translation>nessun elemento %1</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossibile creare la chiave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile salvare i dati di «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
</context>
<context>
    <name>TSrchName</name>
    <message>
        <source>Search by name</source>
        <translation>Ricerca per nome</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>Inserisci il nome:</translation>
    </message>
    <message>
        <source>Name of the element:</source>
        <translation>Nome dell’elemento:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TSrchNumber</name>
    <message>
        <source>Search by atomic number</source>
        <translation>Ricerca per numero atomico</translation>
    </message>
    <message>
        <source>Enter atomic number:</source>
        <translation>Inserisci il numero atomico:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Numero atomico:</translation>
    </message>
    <message>
        <source>Element&apos;s name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Element&apos;s symbol:</source>
        <translation>Simbolo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TSrchSymbol</name>
    <message>
        <source>Search by symbol</source>
        <translation>Ricerca per simbolo</translation>
    </message>
    <message>
        <source>Enter symbol:</source>
        <translation>Inserisci il simbolo:</translation>
    </message>
    <message>
        <source>Symbol of the element:</source>
        <translation>Simbolo dell’elemento:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TablePicture</name>
    <message>
        <source>Lanthanides</source>
        <extracomment>Drawn above the lanthanide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Lantanidi</translation>
    </message>
    <message>
        <source>Actinides</source>
        <extracomment>Drawn above the actinide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Attinidi</translation>
    </message>
    <message>
        <source>- Metal</source>
        <extracomment>The chart&apos;s legend beside the metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Metallo</translation>
    </message>
    <message>
        <source>- Non-metal</source>
        <extracomment>The chart&apos;s legend beside the non-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Non metallo</translation>
    </message>
    <message>
        <source>- Semi-metal</source>
        <extracomment>The chart&apos;s legend beside the semi-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Semimetallo</translation>
    </message>
</context>
</TS>
