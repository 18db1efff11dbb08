<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChartCells</name>
    <message>
        <source>metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>semi-metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, period %2, lanthanides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, period %2, actinides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, period %2, group %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartNavigation</name>
    <message>
        <source>%1, today %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectronViews</name>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 electron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 electrons, paired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementNames</name>
    <message>
        <source>HYDROGEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BORON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SODIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALUMINUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TITANIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHROMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANGANESE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COBALT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NICKEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARSENIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELENIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BROMINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KRYPTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUBIDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIOBIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RHODIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PALLADIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CADMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XENON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAMARIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EUROPIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GADOLINIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TERBIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DYSPROSIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERBIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THULIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YTTERBIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RHENIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRIDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLATINUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASTATINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RADON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRANCIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RADIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTINIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLUTONIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMERICIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALIFORNIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EINSTEINIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FERMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MENDELEVIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAWRENCIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILQUADIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILPENTIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILHEXIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILSEPTIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILOCTIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILENNIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNUNNILIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNUNUNIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNUNBIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rutherfordium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dubnium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seaborgium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bohrium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hassium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roentgenium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copernicium</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElementSpellings</name>
    <message>
        <source>HYDROGEN</source>
        <extracomment>Every spelling of this element&apos;s name that the name search takes, in capitals, &apos;|&apos; between them: the shown name and the forms readers of the language commonly write (older or national spellings, umlauts written out).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BORON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SODIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ALUMINUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TITANIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHROMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MANGANESE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COBALT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NICKEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARSENIC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELENIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BROMINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KRYPTON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUBIDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIOBIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RHODIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PALLADIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CADMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XENON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAMARIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EUROPIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GADOLINIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TERBIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DYSPROSIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOLMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERBIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THULIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YTTERBIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RHENIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OSMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IRIDIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLATINUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASTATINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RADON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRANCIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RADIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACTINIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLUTONIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMERICIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CALIFORNIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EINSTEINIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FERMIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MENDELEVIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LAWRENCIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILQUADIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILPENTIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILHEXIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILSEPTIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILOCTIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNNILENNIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNUNNILIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNUNUNIUM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNUNBIUM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MemoryCaptions</name>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The memory in use, in per cent of the physical memory</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>The element chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The normal dialog with the electron structure of iron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The simplified dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvantis table of elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look up the properties and electron structure of the chemical elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chemistry;element;periodic;table;atom;electron;</source>
        <extracomment>Search words of the desktop entry: each ends in a semicolon, the last too.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reference program for the chemical elements. The main window shows the element chart with the 112 elements coloured as metals, non-metals and semi-metals; click a cell, or find an element by atomic number, name or symbol, to see its sixteen stored properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The normal dialog lists the properties in an order you choose and shows the element&apos;s electron configuration, its valence shell, an orbital box diagram and an electron dot diagram. A simplified dialog shows the properties in fixed fields. The chart can be used with the keyboard alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>periodic table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chemistry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electron configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyCaptions</name>
    <message>
        <source>Atomic number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. atomic mass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ionization energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass of most stable isotope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of stable isotopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of isotopes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discoverer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-life of most stable isotope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth crust content</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyUnits</name>
    <message>
        <source>%1 u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on Pauling&apos;s scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kJ/mol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 g/cm³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 °C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 % of the earth&apos;s crust by mass</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunHandler</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShownData</name>
    <message>
        <source>.</source>
        <comment>The decimal separator of the figures in the element data</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yrs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A half-life: its number, then its unit word or symbol, kept on one line where the language wants it</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ancient times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13th century</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15th century</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18th cen. BC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teams from %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvantis table of elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reference for the chemical elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Memory Available to %1:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCopyKeys</name>
    <message>
        <source>Copied 1 property</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copied %n properties</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEInfo</name>
    <message>
        <source>Information about the element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Av. atomic mass:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical properties:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boiling point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Melting point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electronegativity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ionization energy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isotopes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of stable isotopes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of isotopes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mass of most stable isotope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-life of most stable iso.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discovery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year of discovery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earth crust content:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discoverer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy all properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEInfo2</name>
    <message>
        <source>Information about the element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of properties:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electron configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valence electrons:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valence energy level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valence orbital:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of valence electrons:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbital box diagram:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electron dot diagram:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 box %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with %2 dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 with %2 dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy con&amp;figuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied the electron configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Orvantis Table of elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by &amp;Atomic Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by &amp;Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit the program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press point %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Such an element does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The element could not be found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialog kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simplified dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order of properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been selected to move!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPictureControl</name>
    <message>
        <source>Element chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys, or typing a number or symbol, move between the elements; Enter shows one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no element %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSrchName</name>
    <message>
        <source>Search by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the element:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSrchNumber</name>
    <message>
        <source>Search by atomic number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter atomic number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element&apos;s symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSrchSymbol</name>
    <message>
        <source>Search by symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter symbol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol of the element:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
