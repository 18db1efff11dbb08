<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChartCells</name>
    <message>
        <source>metal</source>
        <translation>métal</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>non-métal</translation>
    </message>
    <message>
        <source>semi-metal</source>
        <translation>métalloïde</translation>
    </message>
    <message>
        <source>%1, period %2, lanthanides</source>
        <translation>%1, période %2, lanthanides</translation>
    </message>
    <message>
        <source>%1, period %2, actinides</source>
        <translation>%1, période %2, actinides</translation>
    </message>
    <message>
        <source>%1, period %2, group %3</source>
        <translation>%1, période %2, groupe %3</translation>
    </message>
</context>
<context>
    <name>ChartNavigation</name>
    <message>
        <source>%1, today %2 (%3)</source>
        <translation>%1, aujourd’hui %2 (%3)</translation>
    </message>
</context>
<context>
    <name>ElectronViews</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>1 electron</source>
        <translation>1 électron</translation>
    </message>
    <message>
        <source>2 electrons, paired</source>
        <translation>2 électrons, appariés</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1&#xa0;: %2 sur %3</translation>
    </message>
</context>
<context>
    <name>ElementNames</name>
    <message>
        <source>HYDROGEN</source>
        <translation>HYDROGÈNE</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>HÉLIUM</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LITHIUM</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BÉRYLLIUM</translation>
    </message>
    <message>
        <source>BORON</source>
        <translation>BORE</translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation>CARBONE</translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation>AZOTE</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>OXYGÈNE</translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation>FLUOR</translation>
    </message>
    <message>
        <source>NEON</source>
        <translation>NÉON</translation>
    </message>
    <message>
        <source>SODIUM</source>
        <translation>SODIUM</translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation>MAGNÉSIUM</translation>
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
        <translation>PHOSPHORE</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>SOUFRE</translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation>CHLORE</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGON</translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation>POTASSIUM</translation>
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
        <translation>TITANE</translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation>VANADIUM</translation>
    </message>
    <message>
        <source>CHROMIUM</source>
        <translation>CHROME</translation>
    </message>
    <message>
        <source>MANGANESE</source>
        <translation>MANGANÈSE</translation>
    </message>
    <message>
        <source>IRON</source>
        <translation>FER</translation>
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
        <translation>CUIVRE</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>ZINC</translation>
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
        <translation>ARSENIC</translation>
    </message>
    <message>
        <source>SELENIUM</source>
        <translation>SÉLÉNIUM</translation>
    </message>
    <message>
        <source>BROMINE</source>
        <translation>BROME</translation>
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
        <translation>NIOBIUM</translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation>MOLYBDÈNE</translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation>TECHNÉTIUM</translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation>RUTHÉNIUM</translation>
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
        <translation>ARGENT</translation>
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
        <translation>ÉTAIN</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTIMOINE</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELLURE</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>IODE</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>XÉNON</translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation>CÉSIUM</translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation>BARYUM</translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation>LANTHANE</translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation>CÉRIUM</translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation>PRASÉODYME</translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation>NÉODYME</translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation>PROMÉTHIUM</translation>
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
        <translation>LUTÉCIUM</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>HAFNIUM</translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation>TANTALE</translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translation>TUNGSTÈNE</translation>
    </message>
    <message>
        <source>RHENIUM</source>
        <translation>RHÉNIUM</translation>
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
        <translation>PLATINE</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERCURE</translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation>THALLIUM</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>PLOMB</translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation>BISMUTH</translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation>POLONIUM</translation>
    </message>
    <message>
        <source>ASTATINE</source>
        <translation>ASTATE</translation>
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
        <translation>URANIUM</translation>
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
        <translation>AMÉRICIUM</translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation>CURIUM</translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation>BERKÉLIUM</translation>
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
        <translation>MENDÉLÉVIUM</translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation>NOBÉLIUM</translation>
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
        <translation>rutherfordium</translation>
    </message>
    <message>
        <source>dubnium</source>
        <translation>dubnium</translation>
    </message>
    <message>
        <source>seaborgium</source>
        <translation>seaborgium</translation>
    </message>
    <message>
        <source>bohrium</source>
        <translation>bohrium</translation>
    </message>
    <message>
        <source>hassium</source>
        <translation>hassium</translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation>meitnérium</translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation>darmstadtium</translation>
    </message>
    <message>
        <source>roentgenium</source>
        <translation>roentgenium</translation>
    </message>
    <message>
        <source>copernicium</source>
        <translation>copernicium</translation>
    </message>
</context>
<context>
    <name>ElementSpellings</name>
    <message>
        <source>HYDROGEN</source>
        <extracomment>Every spelling of this element&apos;s name that the name search takes, in capitals, &apos;|&apos; between them: the shown name and the forms readers of the language commonly write (older or national spellings, umlauts written out).</extracomment>
        <translation>HYDROGÈNE</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>HÉLIUM</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LITHIUM</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BÉRYLLIUM</translation>
    </message>
    <message>
        <source>BORON</source>
        <translation>BORE</translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation>CARBONE</translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation>AZOTE|NITROGÈNE</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>OXYGÈNE</translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation>FLUOR</translation>
    </message>
    <message>
        <source>NEON</source>
        <translation>NÉON</translation>
    </message>
    <message>
        <source>SODIUM</source>
        <translation>SODIUM</translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation>MAGNÉSIUM</translation>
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
        <translation>PHOSPHORE</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>SOUFRE</translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation>CHLORE</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGON</translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation>POTASSIUM</translation>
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
        <translation>TITANE</translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation>VANADIUM</translation>
    </message>
    <message>
        <source>CHROMIUM</source>
        <translation>CHROME</translation>
    </message>
    <message>
        <source>MANGANESE</source>
        <translation>MANGANÈSE</translation>
    </message>
    <message>
        <source>IRON</source>
        <translation>FER</translation>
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
        <translation>CUIVRE</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>ZINC</translation>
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
        <translation>ARSENIC</translation>
    </message>
    <message>
        <source>SELENIUM</source>
        <translation>SÉLÉNIUM</translation>
    </message>
    <message>
        <source>BROMINE</source>
        <translation>BROME</translation>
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
        <translation>NIOBIUM</translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation>MOLYBDÈNE</translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation>TECHNÉTIUM</translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation>RUTHÉNIUM</translation>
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
        <translation>ARGENT</translation>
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
        <translation>ÉTAIN</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTIMOINE</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELLURE</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>IODE</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>XÉNON</translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation>CÉSIUM|CÆSIUM|CAESIUM</translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation>BARYUM</translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation>LANTHANE</translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation>CÉRIUM</translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation>PRASÉODYME</translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation>NÉODYME</translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation>PROMÉTHIUM</translation>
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
        <translation>LUTÉCIUM|LUTÉTIUM</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>HAFNIUM</translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation>TANTALE</translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translation>TUNGSTÈNE|WOLFRAM</translation>
    </message>
    <message>
        <source>RHENIUM</source>
        <translation>RHÉNIUM</translation>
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
        <translation>PLATINE</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERCURE</translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation>THALLIUM</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>PLOMB</translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation>BISMUTH</translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation>POLONIUM</translation>
    </message>
    <message>
        <source>ASTATINE</source>
        <translation>ASTATE</translation>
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
        <translation>URANIUM</translation>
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
        <translation>AMÉRICIUM</translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation>CURIUM</translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation>BERKÉLIUM</translation>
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
        <translation>MENDÉLÉVIUM</translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation>NOBÉLIUM</translation>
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
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>MemoryCaptions</name>
    <message>
        <source>%1 KB</source>
        <translation>%1&#xa0;Ko</translation>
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
        <translation>Orvantis Tableau des éléments</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Tableau périodique des éléments</translation>
    </message>
    <message>
        <source>Look up the properties and electron structure of the chemical elements</source>
        <translation>Consulter les propriétés et la structure électronique des éléments chimiques</translation>
    </message>
    <message>
        <source>chemistry;element;periodic;table;atom;electron;</source>
        <extracomment>Search words of the desktop entry: each ends in a semicolon, the last too.</extracomment>
        <translation>chimie;élément;périodique;tableau;atome;électron;</translation>
    </message>
    <message>
        <source>A reference program for the chemical elements. The main window shows the element chart with the 112 elements coloured as metals, non-metals and semi-metals; click a cell, or find an element by atomic number, name or symbol, to see its sixteen stored properties.</source>
        <translation>Un ouvrage de référence sur les éléments chimiques. La fenêtre principale présente le tableau des 112 éléments, colorés en métaux, non-métaux et métalloïdes&#xa0;; cliquez sur une case, ou recherchez un élément par numéro atomique, nom ou symbole, pour afficher ses seize propriétés enregistrées.</translation>
    </message>
    <message>
        <source>The normal dialog lists the properties in an order you choose and shows the element&apos;s electron configuration, its valence shell, an orbital box diagram and an electron dot diagram. A simplified dialog shows the properties in fixed fields. The chart can be used with the keyboard alone.</source>
        <translation>La boîte de dialogue normale énumère les propriétés dans l’ordre de votre choix et affiche la configuration électronique de l’élément, sa couche de valence, son diagramme de cases quantiques et sa représentation de Lewis. Une boîte de dialogue simplifiée présente les propriétés dans des champs fixes. Le tableau s’utilise aussi entièrement au clavier.</translation>
    </message>
    <message>
        <source>The element chart</source>
        <translation>Le tableau des éléments</translation>
    </message>
    <message>
        <source>The normal dialog with the electron structure of iron</source>
        <translation>La boîte de dialogue normale avec la structure électronique du fer</translation>
    </message>
    <message>
        <source>The simplified dialog</source>
        <translation>La boîte de dialogue simplifiée</translation>
    </message>
    <message>
        <source>periodic table</source>
        <translation>tableau périodique</translation>
    </message>
    <message>
        <source>chemistry</source>
        <translation>chimie</translation>
    </message>
    <message>
        <source>element</source>
        <translation>élément</translation>
    </message>
    <message>
        <source>electron configuration</source>
        <translation>configuration électronique</translation>
    </message>
</context>
<context>
    <name>PropertyCaptions</name>
    <message>
        <source>Atomic number</source>
        <translation>Numéro atomique</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Avg. atomic mass</source>
        <translation>Masse atomique moyenne</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Ionization energy</source>
        <translation>Énergie d’ionisation</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Masse volumique</translation>
    </message>
    <message>
        <source>Mass of most stable isotope</source>
        <translation>Masse, isotope le plus stable</translation>
    </message>
    <message>
        <source>No. of stable isotopes</source>
        <translation>Nombre d’isotopes stables</translation>
    </message>
    <message>
        <source>No. of isotopes</source>
        <translation>Nombre d’isotopes</translation>
    </message>
    <message>
        <source>Discoverer</source>
        <translation>Découvreur</translation>
    </message>
    <message>
        <source>Half-life of most stable isotope</source>
        <translation>Demi-vie, isotope le plus stable</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Année de découverte</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Point de fusion</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Point d’ébullition</translation>
    </message>
    <message>
        <source>Earth crust content</source>
        <translation>Teneur dans la croûte terrestre</translation>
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
        <translation>%1 sur l’échelle de Pauling</translation>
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
        <translation>%1&#xa0;% de la croûte terrestre, en masse</translation>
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
        <translation>Erreur inconnue</translation>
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
        <translation>ans</translation>
    </message>
    <message>
        <source>yrs</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>ancient times</source>
        <translation>Antiquité</translation>
    </message>
    <message>
        <source>13th century</source>
        <translation>XIIIe siècle</translation>
    </message>
    <message>
        <source>15th century</source>
        <translation>XVe siècle</translation>
    </message>
    <message>
        <source>18th cen. BC</source>
        <translation>XVIIIe s. av. J.-C.</translation>
    </message>
    <message>
        <source>%1 and others</source>
        <translation>%1 et al.</translation>
    </message>
    <message>
        <source>Teams from %1</source>
        <translation>Équipes de %1</translation>
    </message>
    <message>
        <source>Teams from %1 and %2</source>
        <translation>Équipes de %1 et de %2</translation>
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
        <translation>an</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>A half-life of a whole number of days (244 days); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;jour</numerusform>
            <numerusform>%n&#xa0;jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <comment>A half-life of a whole number of years (5715 years); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;an</numerusform>
            <numerusform>%n&#xa0;ans</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblème</translation>
    </message>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis Tableau des éléments</translation>
    </message>
    <message>
        <source>A reference for the chemical elements</source>
        <translation>Un ouvrage de référence sur les éléments chimiques</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Mémoire physique pour Windows&#xa0;:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Mémoire utilisée&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to %1:</source>
        <translation>Mémoire physique pour %1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TCopyKeys</name>
    <message>
        <source>Copied 1 property</source>
        <translation>1 propriété copiée</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n properties</source>
        <translation>
            <numerusform>%n propriété copiée</numerusform>
            <numerusform>%n propriétés copiées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEInfo</name>
    <message>
        <source>Information about the element</source>
        <translation>Informations sur l’élément</translation>
    </message>
    <message>
        <source>General information:</source>
        <translation>Informations générales&#xa0;:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Nº atomique&#xa0;:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbole&#xa0;:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Av. atomic mass:</source>
        <translation>Masse atomique&#xa0;:</translation>
    </message>
    <message>
        <source>Physical properties:</source>
        <translation>Propriétés physiques&#xa0;:</translation>
    </message>
    <message>
        <source>Boiling point:</source>
        <translation>Point d’ébullition&#xa0;:</translation>
    </message>
    <message>
        <source>Melting point:</source>
        <translation>Point de fusion&#xa0;:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Masse volumique&#xa0;:</translation>
    </message>
    <message>
        <source>Electronegativity:</source>
        <translation>Électronégativité&#xa0;:</translation>
    </message>
    <message>
        <source>Ionization energy:</source>
        <translation>Énergie d’ionis.&#xa0;:</translation>
    </message>
    <message>
        <source>Isotopes:</source>
        <translation>Isotopes&#xa0;:</translation>
    </message>
    <message>
        <source>No. of stable isotopes:</source>
        <translation>Nombre d’isotopes stables&#xa0;:</translation>
    </message>
    <message>
        <source>No. of isotopes:</source>
        <translation>Nombre d’isotopes&#xa0;:</translation>
    </message>
    <message>
        <source>Mass of most stable isotope:</source>
        <translation>Masse, isotope le plus stable&#xa0;:</translation>
    </message>
    <message>
        <source>Half-life of most stable iso.:</source>
        <translation>Demi-vie, isot. le plus stable&#xa0;:</translation>
    </message>
    <message>
        <source>Discovery:</source>
        <translation>Découverte&#xa0;:</translation>
    </message>
    <message>
        <source>Year of discovery:</source>
        <translation>Année de découverte&#xa0;:</translation>
    </message>
    <message>
        <source>Earth crust content:</source>
        <translation>Teneur dans la croûte&#xa0;:</translation>
    </message>
    <message>
        <source>Discoverer:</source>
        <translation>Découvreur&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Copy all properties</source>
        <translation>&amp;Copier toutes les propriétés</translation>
    </message>
</context>
<context>
    <name>TEInfo2</name>
    <message>
        <source>Information about the element</source>
        <translation>Informations sur l’élément</translation>
    </message>
    <message>
        <source>List of properties:</source>
        <translation>Liste des propriétés&#xa0;:</translation>
    </message>
    <message>
        <source>Electron configuration:</source>
        <translation>Configuration électronique&#xa0;:</translation>
    </message>
    <message>
        <source>Valence electrons:</source>
        <translation>Électrons de valence&#xa0;:</translation>
    </message>
    <message>
        <source>Valence energy level:</source>
        <translation>Couche de valence&#xa0;:</translation>
    </message>
    <message>
        <source>Valence orbital:</source>
        <translation>Orbitale de valence&#xa0;:</translation>
    </message>
    <message>
        <source>No. of valence electrons:</source>
        <translation>Nombre d’électrons&#xa0;:</translation>
    </message>
    <message>
        <source>Orbital box diagram:</source>
        <translation>Cases quantiques&#xa0;:</translation>
    </message>
    <message>
        <source>Electron dot diagram:</source>
        <translation>Représentation de Lewis&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>Case %1</translation>
    </message>
    <message>
        <source>%1 box %2</source>
        <translation>Case %1 nº&#xa0;%2</translation>
    </message>
    <message>
        <source>%1 with %2 dot</source>
        <translation>%1 avec %2 point</translation>
    </message>
    <message>
        <source>%1 with %2 dots</source>
        <translation>%1 avec %2 points</translation>
    </message>
    <message>
        <source>List of properties</source>
        <translation>Liste des propriétés</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuration électronique</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy con&amp;figuration</source>
        <translation>Copier la con&amp;figuration</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Copied the electron configuration</source>
        <translation>Configuration électronique copiée</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Orvantis Table of elements</source>
        <translation>Orvantis Tableau des éléments</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Search by &amp;Atomic Number</source>
        <translation>Rechercher par numéro &amp;atomique</translation>
    </message>
    <message>
        <source>Search by &amp;Name</source>
        <translation>Rechercher par &amp;nom</translation>
    </message>
    <message>
        <source>Search by &amp;Symbol</source>
        <translation>Rechercher par &amp;symbole</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the program?</source>
        <translation>Voulez-vous vraiment quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>Such an element does not exist!</source>
        <translation>Cet élément n’existe pas&#xa0;!</translation>
    </message>
    <message>
        <source>The element could not be found!</source>
        <translation>L’élément est introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Press point %1</source>
        <translation>Point de clic %1</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Affichage&#xa0;:</translation>
    </message>
    <message>
        <source>Dialog kind</source>
        <translation>Type de boîte de dialogue</translation>
    </message>
    <message>
        <source>Simplified dialog</source>
        <translation>Boîte de dialogue simplifiée</translation>
    </message>
    <message>
        <source>Normal dialog</source>
        <translation>Boîte de dialogue normale</translation>
    </message>
    <message>
        <source>Order of properties</source>
        <translation>Ordre des propriétés</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nothing has been selected to move!</source>
        <translation>Aucune propriété à déplacer n’est sélectionnée&#xa0;!</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 sur %3</translation>
    </message>
</context>
<context>
    <name>TPictureControl</name>
    <message>
        <source>Element chart</source>
        <translation>Tableau des éléments</translation>
    </message>
    <message>
        <source>Arrow keys, or typing a number or symbol, move between the elements; Enter shows one.</source>
        <translation>Les touches fléchées, ou la saisie d’un numéro atomique ou d’un symbole, passent d’un élément à l’autre&#xa0;; Entrée en affiche un.</translation>
    </message>
    <message>
        <source>no element %1</source>
        <translation>aucun élément %1</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d’enregistrer les données de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>TSrchName</name>
    <message>
        <source>Search by name</source>
        <translation>Recherche par nom</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>Saisissez le nom&#xa0;:</translation>
    </message>
    <message>
        <source>Name of the element:</source>
        <translation>Nom de l’élément&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TSrchNumber</name>
    <message>
        <source>Search by atomic number</source>
        <translation>Recherche par numéro atomique</translation>
    </message>
    <message>
        <source>Enter atomic number:</source>
        <translation>Saisissez le numéro atomique&#xa0;:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Nº atomique&#xa0;:</translation>
    </message>
    <message>
        <source>Element&apos;s name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Element&apos;s symbol:</source>
        <translation>Symbole&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TSrchSymbol</name>
    <message>
        <source>Search by symbol</source>
        <translation>Recherche par symbole</translation>
    </message>
    <message>
        <source>Enter symbol:</source>
        <translation>Saisissez le symbole&#xa0;:</translation>
    </message>
    <message>
        <source>Symbol of the element:</source>
        <translation>Symbole de l’élément&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TablePicture</name>
    <message>
        <source>Lanthanides</source>
        <extracomment>Drawn above the lanthanide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Lanthanides</translation>
    </message>
    <message>
        <source>Actinides</source>
        <extracomment>Drawn above the actinide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Actinides</translation>
    </message>
    <message>
        <source>- Metal</source>
        <extracomment>The chart&apos;s legend beside the metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Métal</translation>
    </message>
    <message>
        <source>- Non-metal</source>
        <extracomment>The chart&apos;s legend beside the non-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Non-métal</translation>
    </message>
    <message>
        <source>- Semi-metal</source>
        <extracomment>The chart&apos;s legend beside the semi-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Métalloïde</translation>
    </message>
</context>
</TS>
