<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChartCells</name>
    <message>
        <source>metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>Nichtmetall</translation>
    </message>
    <message>
        <source>semi-metal</source>
        <translation>Halbmetall</translation>
    </message>
    <message>
        <source>%1, period %2, lanthanides</source>
        <translation>%1, Periode %2, Lanthanoide</translation>
    </message>
    <message>
        <source>%1, period %2, actinides</source>
        <translation>%1, Periode %2, Actinoide</translation>
    </message>
    <message>
        <source>%1, period %2, group %3</source>
        <translation>%1, Periode %2, Gruppe %3</translation>
    </message>
</context>
<context>
    <name>ChartNavigation</name>
    <message>
        <source>%1, today %2 (%3)</source>
        <translation>%1, heute %2 (%3)</translation>
    </message>
</context>
<context>
    <name>ElectronViews</name>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>1 electron</source>
        <translation>1 Elektron</translation>
    </message>
    <message>
        <source>2 electrons, paired</source>
        <translation>2 Elektronen, gepaart</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 von %3</translation>
    </message>
</context>
<context>
    <name>ElementNames</name>
    <message>
        <source>HYDROGEN</source>
        <translation>WASSERSTOFF</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>HELIUM</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LITHIUM</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BERYLLIUM</translation>
    </message>
    <message>
        <source>BORON</source>
        <translation>BOR</translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation>KOHLENSTOFF</translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation>STICKSTOFF</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>SAUERSTOFF</translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation>FLUOR</translation>
    </message>
    <message>
        <source>NEON</source>
        <translation>NEON</translation>
    </message>
    <message>
        <source>SODIUM</source>
        <translation>NATRIUM</translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation>MAGNESIUM</translation>
    </message>
    <message>
        <source>ALUMINUM</source>
        <translation>ALUMINIUM</translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation>SILICIUM</translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation>PHOSPHOR</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>SCHWEFEL</translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation>CHLOR</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGON</translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation>KALIUM</translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation>CALCIUM</translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation>SCANDIUM</translation>
    </message>
    <message>
        <source>TITANIUM</source>
        <translation>TITAN</translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation>VANADIUM</translation>
    </message>
    <message>
        <source>CHROMIUM</source>
        <translation>CHROM</translation>
    </message>
    <message>
        <source>MANGANESE</source>
        <translation>MANGAN</translation>
    </message>
    <message>
        <source>IRON</source>
        <translation>EISEN</translation>
    </message>
    <message>
        <source>COBALT</source>
        <translation>COBALT</translation>
    </message>
    <message>
        <source>NICKEL</source>
        <translation>NICKEL</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>KUPFER</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>ZINK</translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation>GALLIUM</translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation>GERMANIUM</translation>
    </message>
    <message>
        <source>ARSENIC</source>
        <translation>ARSEN</translation>
    </message>
    <message>
        <source>SELENIUM</source>
        <translation>SELEN</translation>
    </message>
    <message>
        <source>BROMINE</source>
        <translation>BROM</translation>
    </message>
    <message>
        <source>KRYPTON</source>
        <translation>KRYPTON</translation>
    </message>
    <message>
        <source>RUBIDIUM</source>
        <translation>RUBIDIUM</translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation>STRONTIUM</translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation>YTTRIUM</translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation>ZIRCONIUM</translation>
    </message>
    <message>
        <source>NIOBIUM</source>
        <translation>NIOB</translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation>MOLYBDÄN</translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation>TECHNETIUM</translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation>RUTHENIUM</translation>
    </message>
    <message>
        <source>RHODIUM</source>
        <translation>RHODIUM</translation>
    </message>
    <message>
        <source>PALLADIUM</source>
        <translation>PALLADIUM</translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation>SILBER</translation>
    </message>
    <message>
        <source>CADMIUM</source>
        <translation>CADMIUM</translation>
    </message>
    <message>
        <source>INDIUM</source>
        <translation>INDIUM</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ZINN</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTIMON</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELLUR</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>IOD</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>XENON</translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation>CAESIUM</translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation>BARIUM</translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation>LANTHAN</translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation>CER</translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation>PRASEODYM</translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation>NEODYM</translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation>PROMETHIUM</translation>
    </message>
    <message>
        <source>SAMARIUM</source>
        <translation>SAMARIUM</translation>
    </message>
    <message>
        <source>EUROPIUM</source>
        <translation>EUROPIUM</translation>
    </message>
    <message>
        <source>GADOLINIUM</source>
        <translation>GADOLINIUM</translation>
    </message>
    <message>
        <source>TERBIUM</source>
        <translation>TERBIUM</translation>
    </message>
    <message>
        <source>DYSPROSIUM</source>
        <translation>DYSPROSIUM</translation>
    </message>
    <message>
        <source>HOLMIUM</source>
        <translation>HOLMIUM</translation>
    </message>
    <message>
        <source>ERBIUM</source>
        <translation>ERBIUM</translation>
    </message>
    <message>
        <source>THULIUM</source>
        <translation>THULIUM</translation>
    </message>
    <message>
        <source>YTTERBIUM</source>
        <translation>YTTERBIUM</translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation>LUTETIUM</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>HAFNIUM</translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation>TANTAL</translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translation>WOLFRAM</translation>
    </message>
    <message>
        <source>RHENIUM</source>
        <translation>RHENIUM</translation>
    </message>
    <message>
        <source>OSMIUM</source>
        <translation>OSMIUM</translation>
    </message>
    <message>
        <source>IRIDIUM</source>
        <translation>IRIDIUM</translation>
    </message>
    <message>
        <source>PLATINUM</source>
        <translation>PLATIN</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>GOLD</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>QUECKSILBER</translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation>THALLIUM</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>BLEI</translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation>BISMUT</translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation>POLONIUM</translation>
    </message>
    <message>
        <source>ASTATINE</source>
        <translation>ASTAT</translation>
    </message>
    <message>
        <source>RADON</source>
        <translation>RADON</translation>
    </message>
    <message>
        <source>FRANCIUM</source>
        <translation>FRANCIUM</translation>
    </message>
    <message>
        <source>RADIUM</source>
        <translation>RADIUM</translation>
    </message>
    <message>
        <source>ACTINIUM</source>
        <translation>ACTINIUM</translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation>THORIUM</translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translation>PROTACTINIUM</translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation>URAN</translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation>NEPTUNIUM</translation>
    </message>
    <message>
        <source>PLUTONIUM</source>
        <translation>PLUTONIUM</translation>
    </message>
    <message>
        <source>AMERICIUM</source>
        <translation>AMERICIUM</translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation>CURIUM</translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation>BERKELIUM</translation>
    </message>
    <message>
        <source>CALIFORNIUM</source>
        <translation>CALIFORNIUM</translation>
    </message>
    <message>
        <source>EINSTEINIUM</source>
        <translation>EINSTEINIUM</translation>
    </message>
    <message>
        <source>FERMIUM</source>
        <translation>FERMIUM</translation>
    </message>
    <message>
        <source>MENDELEVIUM</source>
        <translation>MENDELEVIUM</translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation>NOBELIUM</translation>
    </message>
    <message>
        <source>LAWRENCIUM</source>
        <translation>LAWRENCIUM</translation>
    </message>
    <message>
        <source>UNNILQUADIUM</source>
        <translation>UNNILQUADIUM</translation>
    </message>
    <message>
        <source>UNNILPENTIUM</source>
        <translation>UNNILPENTIUM</translation>
    </message>
    <message>
        <source>UNNILHEXIUM</source>
        <translation>UNNILHEXIUM</translation>
    </message>
    <message>
        <source>UNNILSEPTIUM</source>
        <translation>UNNILSEPTIUM</translation>
    </message>
    <message>
        <source>UNNILOCTIUM</source>
        <translation>UNNILOCTIUM</translation>
    </message>
    <message>
        <source>UNNILENNIUM</source>
        <translation>UNNILENNIUM</translation>
    </message>
    <message>
        <source>UNUNNILIUM</source>
        <translation>UNUNNILIUM</translation>
    </message>
    <message>
        <source>UNUNUNIUM</source>
        <translation>UNUNUNIUM</translation>
    </message>
    <message>
        <source>UNUNBIUM</source>
        <translation>UNUNBIUM</translation>
    </message>
    <message>
        <source>rutherfordium</source>
        <translation>Rutherfordium</translation>
    </message>
    <message>
        <source>dubnium</source>
        <translation>Dubnium</translation>
    </message>
    <message>
        <source>seaborgium</source>
        <translation>Seaborgium</translation>
    </message>
    <message>
        <source>bohrium</source>
        <translation>Bohrium</translation>
    </message>
    <message>
        <source>hassium</source>
        <translation>Hassium</translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation>Meitnerium</translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation>Darmstadtium</translation>
    </message>
    <message>
        <source>roentgenium</source>
        <translation>Roentgenium</translation>
    </message>
    <message>
        <source>copernicium</source>
        <translation>Copernicium</translation>
    </message>
</context>
<context>
    <name>ElementSpellings</name>
    <message>
        <source>HYDROGEN</source>
        <extracomment>Every spelling of this element&apos;s name that the name search takes, in capitals, &apos;|&apos; between them: the shown name and the forms readers of the language commonly write (older or national spellings, umlauts written out).</extracomment>
        <translation>WASSERSTOFF</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>HELIUM</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LITHIUM</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BERYLLIUM</translation>
    </message>
    <message>
        <source>BORON</source>
        <translation>BOR</translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation>KOHLENSTOFF</translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation>STICKSTOFF</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>SAUERSTOFF</translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation>FLUOR</translation>
    </message>
    <message>
        <source>NEON</source>
        <translation>NEON</translation>
    </message>
    <message>
        <source>SODIUM</source>
        <translation>NATRIUM</translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation>MAGNESIUM</translation>
    </message>
    <message>
        <source>ALUMINUM</source>
        <translation>ALUMINIUM</translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation>SILICIUM|SILIZIUM</translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation>PHOSPHOR</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>SCHWEFEL</translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation>CHLOR</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGON</translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation>KALIUM</translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation>CALCIUM|KALZIUM</translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation>SCANDIUM</translation>
    </message>
    <message>
        <source>TITANIUM</source>
        <translation>TITAN</translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation>VANADIUM|VANADIN</translation>
    </message>
    <message>
        <source>CHROMIUM</source>
        <translation>CHROM</translation>
    </message>
    <message>
        <source>MANGANESE</source>
        <translation>MANGAN</translation>
    </message>
    <message>
        <source>IRON</source>
        <translation>EISEN</translation>
    </message>
    <message>
        <source>COBALT</source>
        <translation>COBALT|KOBALT</translation>
    </message>
    <message>
        <source>NICKEL</source>
        <translation>NICKEL</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>KUPFER</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>ZINK</translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation>GALLIUM</translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation>GERMANIUM</translation>
    </message>
    <message>
        <source>ARSENIC</source>
        <translation>ARSEN</translation>
    </message>
    <message>
        <source>SELENIUM</source>
        <translation>SELEN</translation>
    </message>
    <message>
        <source>BROMINE</source>
        <translation>BROM</translation>
    </message>
    <message>
        <source>KRYPTON</source>
        <translation>KRYPTON</translation>
    </message>
    <message>
        <source>RUBIDIUM</source>
        <translation>RUBIDIUM</translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation>STRONTIUM</translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation>YTTRIUM</translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation>ZIRCONIUM|ZIRKONIUM</translation>
    </message>
    <message>
        <source>NIOBIUM</source>
        <translation>NIOB</translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation>MOLYBDÄN|MOLYBDAEN</translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation>TECHNETIUM</translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation>RUTHENIUM</translation>
    </message>
    <message>
        <source>RHODIUM</source>
        <translation>RHODIUM</translation>
    </message>
    <message>
        <source>PALLADIUM</source>
        <translation>PALLADIUM</translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation>SILBER</translation>
    </message>
    <message>
        <source>CADMIUM</source>
        <translation>CADMIUM|KADMIUM</translation>
    </message>
    <message>
        <source>INDIUM</source>
        <translation>INDIUM</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ZINN</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTIMON</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELLUR</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>IOD|JOD</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>XENON</translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation>CAESIUM|CÄSIUM</translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation>BARIUM</translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation>LANTHAN</translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation>CER|ZER</translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation>PRASEODYM</translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation>NEODYM</translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation>PROMETHIUM</translation>
    </message>
    <message>
        <source>SAMARIUM</source>
        <translation>SAMARIUM</translation>
    </message>
    <message>
        <source>EUROPIUM</source>
        <translation>EUROPIUM</translation>
    </message>
    <message>
        <source>GADOLINIUM</source>
        <translation>GADOLINIUM</translation>
    </message>
    <message>
        <source>TERBIUM</source>
        <translation>TERBIUM</translation>
    </message>
    <message>
        <source>DYSPROSIUM</source>
        <translation>DYSPROSIUM</translation>
    </message>
    <message>
        <source>HOLMIUM</source>
        <translation>HOLMIUM</translation>
    </message>
    <message>
        <source>ERBIUM</source>
        <translation>ERBIUM</translation>
    </message>
    <message>
        <source>THULIUM</source>
        <translation>THULIUM</translation>
    </message>
    <message>
        <source>YTTERBIUM</source>
        <translation>YTTERBIUM</translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation>LUTETIUM</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>HAFNIUM</translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation>TANTAL</translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translation>WOLFRAM</translation>
    </message>
    <message>
        <source>RHENIUM</source>
        <translation>RHENIUM</translation>
    </message>
    <message>
        <source>OSMIUM</source>
        <translation>OSMIUM</translation>
    </message>
    <message>
        <source>IRIDIUM</source>
        <translation>IRIDIUM</translation>
    </message>
    <message>
        <source>PLATINUM</source>
        <translation>PLATIN</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>GOLD</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>QUECKSILBER</translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation>THALLIUM</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>BLEI</translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation>BISMUT|WISMUT</translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation>POLONIUM</translation>
    </message>
    <message>
        <source>ASTATINE</source>
        <translation>ASTAT|ASTATIN</translation>
    </message>
    <message>
        <source>RADON</source>
        <translation>RADON</translation>
    </message>
    <message>
        <source>FRANCIUM</source>
        <translation>FRANCIUM</translation>
    </message>
    <message>
        <source>RADIUM</source>
        <translation>RADIUM</translation>
    </message>
    <message>
        <source>ACTINIUM</source>
        <translation>ACTINIUM|AKTINIUM</translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation>THORIUM</translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translation>PROTACTINIUM|PROTAKTINIUM</translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation>URAN</translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation>NEPTUNIUM</translation>
    </message>
    <message>
        <source>PLUTONIUM</source>
        <translation>PLUTONIUM</translation>
    </message>
    <message>
        <source>AMERICIUM</source>
        <translation>AMERICIUM</translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation>CURIUM</translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation>BERKELIUM</translation>
    </message>
    <message>
        <source>CALIFORNIUM</source>
        <translation>CALIFORNIUM</translation>
    </message>
    <message>
        <source>EINSTEINIUM</source>
        <translation>EINSTEINIUM</translation>
    </message>
    <message>
        <source>FERMIUM</source>
        <translation>FERMIUM</translation>
    </message>
    <message>
        <source>MENDELEVIUM</source>
        <translation>MENDELEVIUM</translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation>NOBELIUM</translation>
    </message>
    <message>
        <source>LAWRENCIUM</source>
        <translation>LAWRENCIUM</translation>
    </message>
    <message>
        <source>UNNILQUADIUM</source>
        <translation>UNNILQUADIUM</translation>
    </message>
    <message>
        <source>UNNILPENTIUM</source>
        <translation>UNNILPENTIUM</translation>
    </message>
    <message>
        <source>UNNILHEXIUM</source>
        <translation>UNNILHEXIUM</translation>
    </message>
    <message>
        <source>UNNILSEPTIUM</source>
        <translation>UNNILSEPTIUM</translation>
    </message>
    <message>
        <source>UNNILOCTIUM</source>
        <translation>UNNILOCTIUM</translation>
    </message>
    <message>
        <source>UNNILENNIUM</source>
        <translation>UNNILENNIUM</translation>
    </message>
    <message>
        <source>UNUNNILIUM</source>
        <translation>UNUNNILIUM</translation>
    </message>
    <message>
        <source>UNUNUNIUM</source>
        <translation>UNUNUNIUM</translation>
    </message>
    <message>
        <source>UNUNBIUM</source>
        <translation>UNUNBIUM</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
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
        <translation>Orvantis Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>Look up the properties and electron structure of the chemical elements</source>
        <translation>Eigenschaften und Elektronenstruktur der chemischen Elemente nachschlagen</translation>
    </message>
    <message>
        <source>chemistry;element;periodic;table;atom;electron;</source>
        <extracomment>Search words of the desktop entry: each ends in a semicolon, the last too.</extracomment>
        <translation>Chemie;Element;Periodensystem;Tabelle;Atom;Elektron;</translation>
    </message>
    <message>
        <source>A reference program for the chemical elements. The main window shows the element chart with the 112 elements coloured as metals, non-metals and semi-metals; click a cell, or find an element by atomic number, name or symbol, to see its sixteen stored properties.</source>
        <translation>Ein Nachschlagewerk zu den chemischen Elementen. Das Hauptfenster zeigt das Periodensystem mit den 112 Elementen, eingefärbt als Metalle, Nichtmetalle und Halbmetalle; ein Klick auf ein Feld oder die Suche nach Ordnungszahl, Name oder Symbol zeigt die sechzehn gespeicherten Eigenschaften eines Elements.</translation>
    </message>
    <message>
        <source>The normal dialog lists the properties in an order you choose and shows the element&apos;s electron configuration, its valence shell, an orbital box diagram and an electron dot diagram. A simplified dialog shows the properties in fixed fields. The chart can be used with the keyboard alone.</source>
        <translation>Der normale Dialog listet die Eigenschaften in einer frei wählbaren Reihenfolge auf und zeigt die Elektronenkonfiguration des Elements, seine Valenzschale, die Kästchenschreibweise und die Lewis-Schreibweise. Ein vereinfachter Dialog zeigt die Eigenschaften in festen Feldern. Das Periodensystem lässt sich allein mit der Tastatur bedienen.</translation>
    </message>
    <message>
        <source>The element chart</source>
        <translation>Das Periodensystem</translation>
    </message>
    <message>
        <source>The normal dialog with the electron structure of iron</source>
        <translation>Der normale Dialog mit der Elektronenstruktur von Eisen</translation>
    </message>
    <message>
        <source>The simplified dialog</source>
        <translation>Der vereinfachte Dialog</translation>
    </message>
    <message>
        <source>periodic table</source>
        <translation>Periodensystem</translation>
    </message>
    <message>
        <source>chemistry</source>
        <translation>Chemie</translation>
    </message>
    <message>
        <source>element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>electron configuration</source>
        <translation>Elektronenkonfiguration</translation>
    </message>
</context>
<context>
    <name>PropertyCaptions</name>
    <message>
        <source>Atomic number</source>
        <translation>Ordnungszahl</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Avg. atomic mass</source>
        <translation>Mittlere Atommasse</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativität</translation>
    </message>
    <message>
        <source>Ionization energy</source>
        <translation>Ionisierungsenergie</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Mass of most stable isotope</source>
        <translation>Masse des stabilsten Isotops</translation>
    </message>
    <message>
        <source>No. of stable isotopes</source>
        <translation>Anzahl stabiler Isotope</translation>
    </message>
    <message>
        <source>No. of isotopes</source>
        <translation>Anzahl der Isotope</translation>
    </message>
    <message>
        <source>Discoverer</source>
        <translation>Entdecker</translation>
    </message>
    <message>
        <source>Half-life of most stable isotope</source>
        <translation>Halbwertszeit, stabilstes Isotop</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Entdeckungsjahr</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Schmelzpunkt</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Siedepunkt</translation>
    </message>
    <message>
        <source>Earth crust content</source>
        <translation>Anteil an der Erdkruste</translation>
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
        <translation>%1 auf der Pauling-Skala</translation>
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
        <translation>Massenanteil %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <extracomment>The Ctrl key in shortcuts as the menus show them (&quot;Ctrl+X&quot;), as the desktop&apos;s own applications write it</extracomment>
        <translation>Strg</translation>
    </message>
</context>
<context>
    <name>RunHandler</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>Jahre</translation>
    </message>
    <message>
        <source>yrs</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>ancient times</source>
        <translation>Altertum</translation>
    </message>
    <message>
        <source>13th century</source>
        <translation>13. Jahrhundert</translation>
    </message>
    <message>
        <source>15th century</source>
        <translation>15. Jahrhundert</translation>
    </message>
    <message>
        <source>18th cen. BC</source>
        <translation>18. Jh. v. Chr.</translation>
    </message>
    <message>
        <source>%1 and others</source>
        <translation>%1 und andere</translation>
    </message>
    <message>
        <source>Teams from %1</source>
        <translation>Teams aus %1</translation>
    </message>
    <message>
        <source>Teams from %1 and %2</source>
        <translation>Teams aus %1 und %2</translation>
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
        <translation>Jahre</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>A half-life of a whole number of days (244 days); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;Tag</numerusform>
            <numerusform>%n&#xa0;Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <comment>A half-life of a whole number of years (5715 years); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;Jahr</numerusform>
            <numerusform>%n&#xa0;Jahre</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblem</translation>
    </message>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>A reference for the chemical elements</source>
        <translation>Ein Nachschlagewerk zu den chemischen Elementen</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Arbeitsspeicher für Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Speicherauslastung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to %1:</source>
        <translation>Arbeitsspeicher für %1:</translation>
    </message>
</context>
<context>
    <name>TCopyKeys</name>
    <message>
        <source>Copied 1 property</source>
        <translation>1 Eigenschaft kopiert</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n properties</source>
        <translation>
            <numerusform>%n Eigenschaft kopiert</numerusform>
            <numerusform>%n Eigenschaften kopiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEInfo</name>
    <message>
        <source>Information about the element</source>
        <translation>Informationen zum Element</translation>
    </message>
    <message>
        <source>General information:</source>
        <translation>Allgemeine Angaben:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Ordnungszahl:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Av. atomic mass:</source>
        <translation>Mittl. Atommasse:</translation>
    </message>
    <message>
        <source>Physical properties:</source>
        <translation>Physikalische Eigenschaften:</translation>
    </message>
    <message>
        <source>Boiling point:</source>
        <translation>Siedepunkt:</translation>
    </message>
    <message>
        <source>Melting point:</source>
        <translation>Schmelzpunkt:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Dichte:</translation>
    </message>
    <message>
        <source>Electronegativity:</source>
        <translation>Elektronegativität:</translation>
    </message>
    <message>
        <source>Ionization energy:</source>
        <translation>Ionisierungsarbeit:</translation>
    </message>
    <message>
        <source>Isotopes:</source>
        <translation>Isotope:</translation>
    </message>
    <message>
        <source>No. of stable isotopes:</source>
        <translation>Anzahl stabiler Isotope:</translation>
    </message>
    <message>
        <source>No. of isotopes:</source>
        <translation>Anzahl der Isotope:</translation>
    </message>
    <message>
        <source>Mass of most stable isotope:</source>
        <translation>Masse des stabilsten Isotops:</translation>
    </message>
    <message>
        <source>Half-life of most stable iso.:</source>
        <translation>HWZ, stabilstes Isotop:</translation>
    </message>
    <message>
        <source>Discovery:</source>
        <translation>Entdeckung:</translation>
    </message>
    <message>
        <source>Year of discovery:</source>
        <translation>Entdeckungsjahr:</translation>
    </message>
    <message>
        <source>Earth crust content:</source>
        <translation>Anteil an der Erdkruste:</translation>
    </message>
    <message>
        <source>Discoverer:</source>
        <translation>Entdecker:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Copy all properties</source>
        <translation>&amp;Alle Eigenschaften kopieren</translation>
    </message>
</context>
<context>
    <name>TEInfo2</name>
    <message>
        <source>Information about the element</source>
        <translation>Informationen zum Element</translation>
    </message>
    <message>
        <source>List of properties:</source>
        <translation>Liste der Eigenschaften:</translation>
    </message>
    <message>
        <source>Electron configuration:</source>
        <translation>Elektronenkonfiguration:</translation>
    </message>
    <message>
        <source>Valence electrons:</source>
        <translation>Valenzelektronen:</translation>
    </message>
    <message>
        <source>Valence energy level:</source>
        <translation>Valenzschale:</translation>
    </message>
    <message>
        <source>Valence orbital:</source>
        <translation>Valenzorbital:</translation>
    </message>
    <message>
        <source>No. of valence electrons:</source>
        <translation>Anzahl Valenzelektronen:</translation>
    </message>
    <message>
        <source>Orbital box diagram:</source>
        <translation>Kästchenschreibweise:</translation>
    </message>
    <message>
        <source>Electron dot diagram:</source>
        <translation>Lewis-Schreibweise:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>%1-Kästchen</translation>
    </message>
    <message>
        <source>%1 box %2</source>
        <translation>%1-Kästchen %2</translation>
    </message>
    <message>
        <source>%1 with %2 dot</source>
        <translation>%1 mit %2 Punkt</translation>
    </message>
    <message>
        <source>%1 with %2 dots</source>
        <translation>%1 mit %2 Punkten</translation>
    </message>
    <message>
        <source>List of properties</source>
        <translation>Liste der Eigenschaften</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Elektronenkonfiguration</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Copy con&amp;figuration</source>
        <translation>Kon&amp;figuration kopieren</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Copied the electron configuration</source>
        <translation>Elektronenkonfiguration kopiert</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Orvantis Table of elements</source>
        <translation>Orvantis Periodensystem der Elemente</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Search by &amp;Atomic Number</source>
        <translation>Nach O&amp;rdnungszahl suchen</translation>
    </message>
    <message>
        <source>Search by &amp;Name</source>
        <translation>Nach &amp;Namen suchen</translation>
    </message>
    <message>
        <source>Search by &amp;Symbol</source>
        <translation>Nach &amp;Symbol suchen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the program?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Such an element does not exist!</source>
        <translation>Ein solches Element gibt es nicht!</translation>
    </message>
    <message>
        <source>The element could not be found!</source>
        <translation>Das Element wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Press point %1</source>
        <translation>Klickpunkt %1</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Anzeige:</translation>
    </message>
    <message>
        <source>Dialog kind</source>
        <translation>Art des Dialogs</translation>
    </message>
    <message>
        <source>Simplified dialog</source>
        <translation>Vereinfachter Dialog</translation>
    </message>
    <message>
        <source>Normal dialog</source>
        <translation>Normaler Dialog</translation>
    </message>
    <message>
        <source>Order of properties</source>
        <translation>Reihenfolge der Eigenschaften</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nothing has been selected to move!</source>
        <translation>Es ist nichts zum Verschieben ausgewählt!</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
</context>
<context>
    <name>TPictureControl</name>
    <message>
        <source>Element chart</source>
        <translation>Periodensystem</translation>
    </message>
    <message>
        <source>Arrow keys, or typing a number or symbol, move between the elements; Enter shows one.</source>
        <translation>Die Pfeiltasten oder das Eintippen einer Ordnungszahl oder eines Symbols wechseln zwischen den Elementen, die Eingabetaste zeigt eines an.</translation>
    </message>
    <message>
        <source>no element %1</source>
        <translation>kein Element %1</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
</context>
<context>
    <name>TSrchName</name>
    <message>
        <source>Search by name</source>
        <translation>Suche nach Namen</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>Namen eingeben:</translation>
    </message>
    <message>
        <source>Name of the element:</source>
        <translation>Name des Elements:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TSrchNumber</name>
    <message>
        <source>Search by atomic number</source>
        <translation>Suche nach Ordnungszahl</translation>
    </message>
    <message>
        <source>Enter atomic number:</source>
        <translation>Ordnungszahl eingeben:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Ordnungszahl:</translation>
    </message>
    <message>
        <source>Element&apos;s name:</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Element&apos;s symbol:</source>
        <translation>Elementsymbol:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TSrchSymbol</name>
    <message>
        <source>Search by symbol</source>
        <translation>Suche nach Symbol</translation>
    </message>
    <message>
        <source>Enter symbol:</source>
        <translation>Symbol eingeben:</translation>
    </message>
    <message>
        <source>Symbol of the element:</source>
        <translation>Symbol des Elements:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TablePicture</name>
    <message>
        <source>Lanthanides</source>
        <extracomment>Drawn above the lanthanide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Lanthanoide</translation>
    </message>
    <message>
        <source>Actinides</source>
        <extracomment>Drawn above the actinide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Actinoide</translation>
    </message>
    <message>
        <source>- Metal</source>
        <extracomment>The chart&apos;s legend beside the metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Metall</translation>
    </message>
    <message>
        <source>- Non-metal</source>
        <extracomment>The chart&apos;s legend beside the non-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Nichtmetall</translation>
    </message>
    <message>
        <source>- Semi-metal</source>
        <extracomment>The chart&apos;s legend beside the semi-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Halbmetall</translation>
    </message>
</context>
</TS>
