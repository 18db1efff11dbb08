<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ChartCells</name>
    <message>
        <source>metal</source>
        <translation>metal</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>no metal</translation>
    </message>
    <message>
        <source>semi-metal</source>
        <translation>semimetal</translation>
    </message>
    <message>
        <source>%1, period %2, lanthanides</source>
        <translation>%1, periodo %2, lantánidos</translation>
    </message>
    <message>
        <source>%1, period %2, actinides</source>
        <translation>%1, periodo %2, actínidos</translation>
    </message>
    <message>
        <source>%1, period %2, group %3</source>
        <translation>%1, periodo %2, grupo %3</translation>
    </message>
</context>
<context>
    <name>ChartNavigation</name>
    <message>
        <source>%1, today %2 (%3)</source>
        <translation>%1, hoy %2 (%3)</translation>
    </message>
</context>
<context>
    <name>ElectronViews</name>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>1 electron</source>
        <translation>1 electrón</translation>
    </message>
    <message>
        <source>2 electrons, paired</source>
        <translation>2 electrones, apareados</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 de %3</translation>
    </message>
</context>
<context>
    <name>ElementNames</name>
    <message>
        <source>HYDROGEN</source>
        <translation>HIDRÓGENO</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>HELIO</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LITIO</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BERILIO</translation>
    </message>
    <message>
        <source>BORON</source>
        <translation>BORO</translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation>CARBONO</translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation>NITRÓGENO</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>OXÍGENO</translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation>FLÚOR</translation>
    </message>
    <message>
        <source>NEON</source>
        <translation>NEÓN</translation>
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
        <translation>ALUMINIO</translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation>SILICIO</translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation>FÓSFORO</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>AZUFRE</translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation>CLORO</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGÓN</translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation>POTASIO</translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation>CALCIO</translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation>ESCANDIO</translation>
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
        <translation>MANGANESO</translation>
    </message>
    <message>
        <source>IRON</source>
        <translation>HIERRO</translation>
    </message>
    <message>
        <source>COBALT</source>
        <translation>COBALTO</translation>
    </message>
    <message>
        <source>NICKEL</source>
        <translation>NÍQUEL</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>COBRE</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>CINC</translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation>GALIO</translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation>GERMANIO</translation>
    </message>
    <message>
        <source>ARSENIC</source>
        <translation>ARSÉNICO</translation>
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
        <translation>CRIPTÓN</translation>
    </message>
    <message>
        <source>RUBIDIUM</source>
        <translation>RUBIDIO</translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation>ESTRONCIO</translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation>ITRIO</translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation>CIRCONIO</translation>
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
        <translation>TECNECIO</translation>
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
        <translation>PALADIO</translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation>PLATA</translation>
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
        <translation>ESTAÑO</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTIMONIO</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELURIO</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>YODO</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>XENÓN</translation>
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
        <translation>LANTANO</translation>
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
        <translation>PROMETIO</translation>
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
        <translation>HOLMIO</translation>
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
        <translation>ITERBIO</translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation>LUTECIO</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>HAFNIO</translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation>TÁNTALO</translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translation>WOLFRAMIO</translation>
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
        <translation>TALIO</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>PLOMO</translation>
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
        <translation>RADÓN</translation>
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
        <translation>ACTINIO</translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation>TORIO</translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translation>PROTACTINIO</translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation>URANIO</translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation>NEPTUNIO</translation>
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
        <translation>EINSTENIO</translation>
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
        <translation>LAURENCIO</translation>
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
        <translation>hasio</translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation>meitnerio</translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation>darmstatio</translation>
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
        <translation>HIDRÓGENO</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>HELIO</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LITIO</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BERILIO</translation>
    </message>
    <message>
        <source>BORON</source>
        <translation>BORO</translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation>CARBONO</translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation>NITRÓGENO</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>OXÍGENO</translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation>FLÚOR</translation>
    </message>
    <message>
        <source>NEON</source>
        <translation>NEÓN</translation>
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
        <translation>ALUMINIO</translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation>SILICIO</translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation>FÓSFORO</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>AZUFRE</translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation>CLORO</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGÓN</translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation>POTASIO</translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation>CALCIO</translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation>ESCANDIO</translation>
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
        <translation>MANGANESO</translation>
    </message>
    <message>
        <source>IRON</source>
        <translation>HIERRO</translation>
    </message>
    <message>
        <source>COBALT</source>
        <translation>COBALTO</translation>
    </message>
    <message>
        <source>NICKEL</source>
        <translation>NÍQUEL</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>COBRE</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>CINC|ZINC</translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation>GALIO</translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation>GERMANIO</translation>
    </message>
    <message>
        <source>ARSENIC</source>
        <translation>ARSÉNICO</translation>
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
        <translation>CRIPTÓN|KRIPTÓN</translation>
    </message>
    <message>
        <source>RUBIDIUM</source>
        <translation>RUBIDIO</translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation>ESTRONCIO</translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation>ITRIO</translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation>CIRCONIO|ZIRCONIO</translation>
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
        <translation>TECNECIO</translation>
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
        <translation>PALADIO</translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation>PLATA</translation>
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
        <translation>ESTAÑO</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTIMONIO</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELURIO|TELURO</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>YODO|IODO</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>XENÓN</translation>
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
        <translation>LANTANO</translation>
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
        <translation>PROMETIO</translation>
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
        <translation>HOLMIO</translation>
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
        <translation>ITERBIO</translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation>LUTECIO</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>HAFNIO</translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation>TÁNTALO|TANTALIO</translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translation>WOLFRAMIO|TUNGSTENO|VOLFRAMIO|WÓLFRAM|WOLFRAM</translation>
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
        <translation>TALIO</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>PLOMO</translation>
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
        <translation>RADÓN</translation>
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
        <translation>ACTINIO</translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation>TORIO</translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translation>PROTACTINIO|PROTOACTINIO</translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation>URANIO</translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation>NEPTUNIO</translation>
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
        <translation>EINSTENIO|EINSTEINIO</translation>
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
        <translation>LAURENCIO|LAWRENCIO</translation>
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
        <translation>Error</translation>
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
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis Tabla de elementos</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Tabla periódica de los elementos</translation>
    </message>
    <message>
        <source>Look up the properties and electron structure of the chemical elements</source>
        <translation>Consultar las propiedades y la estructura electrónica de los elementos químicos</translation>
    </message>
    <message>
        <source>chemistry;element;periodic;table;atom;electron;</source>
        <extracomment>Search words of the desktop entry: each ends in a semicolon, the last too.</extracomment>
        <translation>química;elemento;periódica;tabla;átomo;electrón;</translation>
    </message>
    <message>
        <source>A reference program for the chemical elements. The main window shows the element chart with the 112 elements coloured as metals, non-metals and semi-metals; click a cell, or find an element by atomic number, name or symbol, to see its sixteen stored properties.</source>
        <translation>Una obra de consulta sobre los elementos químicos. La ventana principal muestra la tabla con los 112 elementos coloreados como metales, no metales y semimetales; haga clic en una casilla, o busque un elemento por número atómico, nombre o símbolo, para ver sus dieciséis propiedades almacenadas.</translation>
    </message>
    <message>
        <source>The normal dialog lists the properties in an order you choose and shows the element&apos;s electron configuration, its valence shell, an orbital box diagram and an electron dot diagram. A simplified dialog shows the properties in fixed fields. The chart can be used with the keyboard alone.</source>
        <translation>El cuadro de diálogo normal enumera las propiedades en el orden que usted elija y muestra la configuración electrónica del elemento, su capa de valencia, un diagrama de orbitales y su estructura de Lewis. Un cuadro de diálogo simplificado muestra las propiedades en campos fijos. La tabla también se puede manejar solo con el teclado.</translation>
    </message>
    <message>
        <source>The element chart</source>
        <translation>La tabla de elementos</translation>
    </message>
    <message>
        <source>The normal dialog with the electron structure of iron</source>
        <translation>El cuadro de diálogo normal con la estructura electrónica del hierro</translation>
    </message>
    <message>
        <source>The simplified dialog</source>
        <translation>El cuadro de diálogo simplificado</translation>
    </message>
    <message>
        <source>periodic table</source>
        <translation>tabla periódica</translation>
    </message>
    <message>
        <source>chemistry</source>
        <translation>química</translation>
    </message>
    <message>
        <source>element</source>
        <translation>elemento</translation>
    </message>
    <message>
        <source>electron configuration</source>
        <translation>configuración electrónica</translation>
    </message>
</context>
<context>
    <name>PropertyCaptions</name>
    <message>
        <source>Atomic number</source>
        <translation>Número atómico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Avg. atomic mass</source>
        <translation>Masa atómica</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegatividad</translation>
    </message>
    <message>
        <source>Ionization energy</source>
        <translation>Energía de ionización</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Mass of most stable isotope</source>
        <translation>Masa del isótopo más estable</translation>
    </message>
    <message>
        <source>No. of stable isotopes</source>
        <translation>N.º de isótopos estables</translation>
    </message>
    <message>
        <source>No. of isotopes</source>
        <translation>N.º de isótopos</translation>
    </message>
    <message>
        <source>Discoverer</source>
        <translation>Descubridor</translation>
    </message>
    <message>
        <source>Half-life of most stable isotope</source>
        <translation>Semivida, isótopo más estable</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Año de descubrimiento</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Punto de fusión</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Punto de ebullición</translation>
    </message>
    <message>
        <source>Earth crust content</source>
        <translation>Abundancia en la corteza</translation>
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
        <translation>%1 en la escala de Pauling</translation>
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
        <translation>%1&#xa0;% de la corteza terrestre, en masa</translation>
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
        <translation>Error desconocido</translation>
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
        <translation>años</translation>
    </message>
    <message>
        <source>yrs</source>
        <translation>años</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>ancient times</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>13th century</source>
        <translation>siglo XIII</translation>
    </message>
    <message>
        <source>15th century</source>
        <translation>siglo XV</translation>
    </message>
    <message>
        <source>18th cen. BC</source>
        <translation>siglo XVIII a. C.</translation>
    </message>
    <message>
        <source>%1 and others</source>
        <translation>%1 y otros</translation>
    </message>
    <message>
        <source>Teams from %1</source>
        <translation>Equipos de %1</translation>
    </message>
    <message>
        <source>Teams from %1 and %2</source>
        <translation>Equipos de %1 y %2</translation>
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
        <translation>años</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>A half-life of a whole number of days (244 days); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;día</numerusform>
            <numerusform>%n&#xa0;días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <comment>A half-life of a whole number of years (5715 years); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;año</numerusform>
            <numerusform>%n&#xa0;años</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblema</translation>
    </message>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis Tabla de elementos</translation>
    </message>
    <message>
        <source>A reference for the chemical elements</source>
        <translation>Una obra de consulta sobre los elementos químicos</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Memoria física disponible para Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Memoria en uso:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Physical Memory Available to %1:</source>
        <translation>Memoria física disponible para %1:</translation>
    </message>
</context>
<context>
    <name>TCopyKeys</name>
    <message>
        <source>Copied 1 property</source>
        <translation>1 propiedad copiada</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n properties</source>
        <translation>
            <numerusform>%n propiedad copiada</numerusform>
            <numerusform>%n propiedades copiadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEInfo</name>
    <message>
        <source>Information about the element</source>
        <translation>Información sobre el elemento</translation>
    </message>
    <message>
        <source>General information:</source>
        <translation>Información general:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Número atómico:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Símbolo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Av. atomic mass:</source>
        <translation>Masa atómica:</translation>
    </message>
    <message>
        <source>Physical properties:</source>
        <translation>Propiedades físicas:</translation>
    </message>
    <message>
        <source>Boiling point:</source>
        <translation>Pto. de ebullición:</translation>
    </message>
    <message>
        <source>Melting point:</source>
        <translation>Punto de fusión:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Densidad:</translation>
    </message>
    <message>
        <source>Electronegativity:</source>
        <translation>Electroneg.:</translation>
    </message>
    <message>
        <source>Ionization energy:</source>
        <translation>Energía de ioniz.:</translation>
    </message>
    <message>
        <source>Isotopes:</source>
        <translation>Isótopos:</translation>
    </message>
    <message>
        <source>No. of stable isotopes:</source>
        <translation>N.º de isótopos estables:</translation>
    </message>
    <message>
        <source>No. of isotopes:</source>
        <translation>N.º de isótopos:</translation>
    </message>
    <message>
        <source>Mass of most stable isotope:</source>
        <translation>Masa del isótopo más estable:</translation>
    </message>
    <message>
        <source>Half-life of most stable iso.:</source>
        <translation>Semivida, isót. más estable:</translation>
    </message>
    <message>
        <source>Discovery:</source>
        <translation>Descubrimiento:</translation>
    </message>
    <message>
        <source>Year of discovery:</source>
        <translation>Año de descubrimiento:</translation>
    </message>
    <message>
        <source>Earth crust content:</source>
        <translation>Abundancia en la corteza:</translation>
    </message>
    <message>
        <source>Discoverer:</source>
        <translation>Descubridor:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Copy all properties</source>
        <translation>&amp;Copiar todas las propiedades</translation>
    </message>
</context>
<context>
    <name>TEInfo2</name>
    <message>
        <source>Information about the element</source>
        <translation>Información sobre el elemento</translation>
    </message>
    <message>
        <source>List of properties:</source>
        <translation>Lista de propiedades:</translation>
    </message>
    <message>
        <source>Electron configuration:</source>
        <translation>Configuración electrónica:</translation>
    </message>
    <message>
        <source>Valence electrons:</source>
        <translation>Electrones de valencia:</translation>
    </message>
    <message>
        <source>Valence energy level:</source>
        <translation>Capa de valencia:</translation>
    </message>
    <message>
        <source>Valence orbital:</source>
        <translation>Orbital de valencia:</translation>
    </message>
    <message>
        <source>No. of valence electrons:</source>
        <translation>N.º de electrones:</translation>
    </message>
    <message>
        <source>Orbital box diagram:</source>
        <translation>Diagrama de orbitales:</translation>
    </message>
    <message>
        <source>Electron dot diagram:</source>
        <translation>Estructura de Lewis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>Casilla %1</translation>
    </message>
    <message>
        <source>%1 box %2</source>
        <translation>Casilla %1 n.º %2</translation>
    </message>
    <message>
        <source>%1 with %2 dot</source>
        <translation>%1 con %2 punto</translation>
    </message>
    <message>
        <source>%1 with %2 dots</source>
        <translation>%1 con %2 puntos</translation>
    </message>
    <message>
        <source>List of properties</source>
        <translation>Lista de propiedades</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuración electrónica</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Copy con&amp;figuration</source>
        <translation>Copiar con&amp;figuración</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Copied the electron configuration</source>
        <translation>Configuración electrónica copiada</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Orvantis Table of elements</source>
        <translation>Orvantis Tabla de elementos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Search by &amp;Atomic Number</source>
        <translation>Buscar por número &amp;atómico</translation>
    </message>
    <message>
        <source>Search by &amp;Name</source>
        <translation>Buscar por &amp;nombre</translation>
    </message>
    <message>
        <source>Search by &amp;Symbol</source>
        <translation>Buscar por &amp;símbolo</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the program?</source>
        <translation>¿Está seguro de que desea salir del programa?</translation>
    </message>
    <message>
        <source>Such an element does not exist!</source>
        <translation>¡Ese elemento no existe!</translation>
    </message>
    <message>
        <source>The element could not be found!</source>
        <translation>¡No se ha encontrado el elemento!</translation>
    </message>
    <message>
        <source>Press point %1</source>
        <translation>Punto de pulsación %1</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Presentación:</translation>
    </message>
    <message>
        <source>Dialog kind</source>
        <translation>Tipo de diálogo</translation>
    </message>
    <message>
        <source>Simplified dialog</source>
        <translation>Cuadro de diálogo simplificado</translation>
    </message>
    <message>
        <source>Normal dialog</source>
        <translation>Cuadro de diálogo normal</translation>
    </message>
    <message>
        <source>Order of properties</source>
        <translation>Orden de las propiedades</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nothing has been selected to move!</source>
        <translation>¡No se ha seleccionado nada para mover!</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
</context>
<context>
    <name>TPictureControl</name>
    <message>
        <source>Element chart</source>
        <translation>Tabla de elementos</translation>
    </message>
    <message>
        <source>Arrow keys, or typing a number or symbol, move between the elements; Enter shows one.</source>
        <translation>Las teclas de flecha, o escribir un número atómico o un símbolo, pasan de un elemento a otro; Intro muestra uno.</translation>
    </message>
    <message>
        <source>no element %1</source>
        <translation>ningún elemento %1</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
</context>
<context>
    <name>TSrchName</name>
    <message>
        <source>Search by name</source>
        <translation>Búsqueda por nombre</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>Introduzca el nombre:</translation>
    </message>
    <message>
        <source>Name of the element:</source>
        <translation>Nombre del elemento:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TSrchNumber</name>
    <message>
        <source>Search by atomic number</source>
        <translation>Búsqueda por número atómico</translation>
    </message>
    <message>
        <source>Enter atomic number:</source>
        <translation>Introduzca el número atómico:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Número atómico:</translation>
    </message>
    <message>
        <source>Element&apos;s name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Element&apos;s symbol:</source>
        <translation>Símbolo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TSrchSymbol</name>
    <message>
        <source>Search by symbol</source>
        <translation>Búsqueda por símbolo</translation>
    </message>
    <message>
        <source>Enter symbol:</source>
        <translation>Introduzca el símbolo:</translation>
    </message>
    <message>
        <source>Symbol of the element:</source>
        <translation>Símbolo del elemento:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TablePicture</name>
    <message>
        <source>Lanthanides</source>
        <extracomment>Drawn above the lanthanide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Lantánidos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <extracomment>Drawn above the actinide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Actínidos</translation>
    </message>
    <message>
        <source>- Metal</source>
        <extracomment>The chart&apos;s legend beside the metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Metal</translation>
    </message>
    <message>
        <source>- Non-metal</source>
        <extracomment>The chart&apos;s legend beside the non-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- No metal</translation>
    </message>
    <message>
        <source>- Semi-metal</source>
        <extracomment>The chart&apos;s legend beside the semi-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Semimetal</translation>
    </message>
</context>
</TS>
