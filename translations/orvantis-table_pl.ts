<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ChartCells</name>
    <message>
        <source>metal</source>
        <translation>metal</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>niemetal</translation>
    </message>
    <message>
        <source>semi-metal</source>
        <translation>półmetal</translation>
    </message>
    <message>
        <source>%1, period %2, lanthanides</source>
        <translation>%1, okres %2, lantanowce</translation>
    </message>
    <message>
        <source>%1, period %2, actinides</source>
        <translation>%1, okres %2, aktynowce</translation>
    </message>
    <message>
        <source>%1, period %2, group %3</source>
        <translation>%1, okres %2, grupa %3</translation>
    </message>
</context>
<context>
    <name>ChartNavigation</name>
    <message>
        <source>%1, today %2 (%3)</source>
        <translation>%1, obecnie %2 (%3)</translation>
    </message>
</context>
<context>
    <name>ElectronViews</name>
    <message>
        <source>empty</source>
        <translation>pusta</translation>
    </message>
    <message>
        <source>1 electron</source>
        <translation>1 elektron</translation>
    </message>
    <message>
        <source>2 electrons, paired</source>
        <translation>2 elektrony, sparowane</translation>
    </message>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 z %3</translation>
    </message>
</context>
<context>
    <name>ElementNames</name>
    <message>
        <source>HYDROGEN</source>
        <translation>WODÓR</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>HEL</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LIT</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BERYL</translation>
    </message>
    <message>
        <source>BORON</source>
        <translation>BOR</translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation>WĘGIEL</translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation>AZOT</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>TLEN</translation>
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
        <translation>SÓD</translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation>MAGNEZ</translation>
    </message>
    <message>
        <source>ALUMINUM</source>
        <translation>GLIN</translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation>KRZEM</translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation>FOSFOR</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>SIARKA</translation>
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
        <translation>POTAS</translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation>WAPŃ</translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation>SKAND</translation>
    </message>
    <message>
        <source>TITANIUM</source>
        <translation>TYTAN</translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation>WANAD</translation>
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
        <translation>ŻELAZO</translation>
    </message>
    <message>
        <source>COBALT</source>
        <translation>KOBALT</translation>
    </message>
    <message>
        <source>NICKEL</source>
        <translation>NIKIEL</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>MIEDŹ</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>CYNK</translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation>GAL</translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation>GERMAN</translation>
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
        <translation>RUBID</translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation>STRONT</translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation>ITR</translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation>CYRKON</translation>
    </message>
    <message>
        <source>NIOBIUM</source>
        <translation>NIOB</translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation>MOLIBDEN</translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation>TECHNET</translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation>RUTEN</translation>
    </message>
    <message>
        <source>RHODIUM</source>
        <translation>ROD</translation>
    </message>
    <message>
        <source>PALLADIUM</source>
        <translation>PALLAD</translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation>SREBRO</translation>
    </message>
    <message>
        <source>CADMIUM</source>
        <translation>KADM</translation>
    </message>
    <message>
        <source>INDIUM</source>
        <translation>IND</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>CYNA</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTYMON</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELLUR</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>JOD</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>KSENON</translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation>CEZ</translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation>BAR</translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation>LANTAN</translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation>CER</translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation>PRAZEODYM</translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation>NEODYM</translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation>PROMET</translation>
    </message>
    <message>
        <source>SAMARIUM</source>
        <translation>SAMAR</translation>
    </message>
    <message>
        <source>EUROPIUM</source>
        <translation>EUROP</translation>
    </message>
    <message>
        <source>GADOLINIUM</source>
        <translation>GADOLIN</translation>
    </message>
    <message>
        <source>TERBIUM</source>
        <translation>TERB</translation>
    </message>
    <message>
        <source>DYSPROSIUM</source>
        <translation>DYSPROZ</translation>
    </message>
    <message>
        <source>HOLMIUM</source>
        <translation>HOLM</translation>
    </message>
    <message>
        <source>ERBIUM</source>
        <translation>ERB</translation>
    </message>
    <message>
        <source>THULIUM</source>
        <translation>TUL</translation>
    </message>
    <message>
        <source>YTTERBIUM</source>
        <translation>ITERB</translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation>LUTET</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>HAFN</translation>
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
        <translation>REN</translation>
    </message>
    <message>
        <source>OSMIUM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>IRIDIUM</source>
        <translation>IRYD</translation>
    </message>
    <message>
        <source>PLATINUM</source>
        <translation>PLATYNA</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>ZŁOTO</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>RTĘĆ</translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation>TAL</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>OŁÓW</translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation>BIZMUT</translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation>POLON</translation>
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
        <translation>FRANS</translation>
    </message>
    <message>
        <source>RADIUM</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>ACTINIUM</source>
        <translation>AKTYN</translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation>TOR</translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translation>PROTAKTYN</translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation>URAN</translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation>NEPTUN</translation>
    </message>
    <message>
        <source>PLUTONIUM</source>
        <translation>PLUTON</translation>
    </message>
    <message>
        <source>AMERICIUM</source>
        <translation>AMERYK</translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation>KIUR</translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation>BERKEL</translation>
    </message>
    <message>
        <source>CALIFORNIUM</source>
        <translation>KALIFORN</translation>
    </message>
    <message>
        <source>EINSTEINIUM</source>
        <translation>EINSTEIN</translation>
    </message>
    <message>
        <source>FERMIUM</source>
        <translation>FERM</translation>
    </message>
    <message>
        <source>MENDELEVIUM</source>
        <translation>MENDELEW</translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation>NOBEL</translation>
    </message>
    <message>
        <source>LAWRENCIUM</source>
        <translation>LORENS</translation>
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
        <translation>rutherford</translation>
    </message>
    <message>
        <source>dubnium</source>
        <translation>dubn</translation>
    </message>
    <message>
        <source>seaborgium</source>
        <translation>seaborg</translation>
    </message>
    <message>
        <source>bohrium</source>
        <translation>bohr</translation>
    </message>
    <message>
        <source>hassium</source>
        <translation>has</translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation>meitner</translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation>darmsztadt</translation>
    </message>
    <message>
        <source>roentgenium</source>
        <translation>roentgen</translation>
    </message>
    <message>
        <source>copernicium</source>
        <translation>kopernik</translation>
    </message>
</context>
<context>
    <name>ElementSpellings</name>
    <message>
        <source>HYDROGEN</source>
        <extracomment>Every spelling of this element&apos;s name that the name search takes, in capitals, &apos;|&apos; between them: the shown name and the forms readers of the language commonly write (older or national spellings, umlauts written out).</extracomment>
        <translatorcomment>Źródła pisowni: nazwy według polskiej nomenklatury IUPAC Polskiego Towarzystwa Chemicznego (Nomenklatura chemii nieorganicznej, zalecenia IUPAC, wydanie polskie); warianty według Wielkiego słownika ortograficznego PWN i Słownika języka polskiego PWN; każda nazwa z polskimi literami także bez nich (ŻELAZO, ZELAZO), jak piszą uczniowie bez polskiej klawiatury; nazwy systematyczne 104-112 bez zmian, jak w polskich tekstach.</translatorcomment>
        <translation>WODÓR|WODOR</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>HEL</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LIT</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BERYL</translation>
    </message>
    <message>
        <source>BORON</source>
        <translation>BOR</translation>
    </message>
    <message>
        <source>CARBON</source>
        <translation>WĘGIEL|WEGIEL</translation>
    </message>
    <message>
        <source>NITROGEN</source>
        <translation>AZOT</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>TLEN</translation>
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
        <translation>SÓD|SOD</translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation>MAGNEZ</translation>
    </message>
    <message>
        <source>ALUMINUM</source>
        <translatorcomment>PTChem: glin; SJP PWN: glin, aluminium (nazwa potoczna i techniczna).</translatorcomment>
        <translation>GLIN|ALUMINIUM</translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation>KRZEM</translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation>FOSFOR</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>SIARKA</translation>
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
        <translation>POTAS</translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation>WAPŃ|WAPN</translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation>SKAND</translation>
    </message>
    <message>
        <source>TITANIUM</source>
        <translation>TYTAN</translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation>WANAD</translation>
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
        <translation>ŻELAZO|ZELAZO</translation>
    </message>
    <message>
        <source>COBALT</source>
        <translation>KOBALT</translation>
    </message>
    <message>
        <source>NICKEL</source>
        <translation>NIKIEL</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>MIEDŹ|MIEDZ</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>CYNK</translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation>GAL</translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation>GERMAN</translation>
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
        <translation>RUBID</translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation>STRONT</translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation>ITR</translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation>CYRKON</translation>
    </message>
    <message>
        <source>NIOBIUM</source>
        <translation>NIOB</translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation>MOLIBDEN</translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation>TECHNET</translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation>RUTEN</translation>
    </message>
    <message>
        <source>RHODIUM</source>
        <translation>ROD</translation>
    </message>
    <message>
        <source>PALLADIUM</source>
        <translation>PALLAD</translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation>SREBRO</translation>
    </message>
    <message>
        <source>CADMIUM</source>
        <translation>KADM</translation>
    </message>
    <message>
        <source>INDIUM</source>
        <translation>IND</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>CYNA</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTYMON</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELLUR</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>JOD</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>KSENON</translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation>CEZ</translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation>BAR</translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation>LANTAN</translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation>CER</translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation>PRAZEODYM</translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation>NEODYM</translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation>PROMET</translation>
    </message>
    <message>
        <source>SAMARIUM</source>
        <translation>SAMAR</translation>
    </message>
    <message>
        <source>EUROPIUM</source>
        <translation>EUROP</translation>
    </message>
    <message>
        <source>GADOLINIUM</source>
        <translation>GADOLIN</translation>
    </message>
    <message>
        <source>TERBIUM</source>
        <translation>TERB</translation>
    </message>
    <message>
        <source>DYSPROSIUM</source>
        <translation>DYSPROZ</translation>
    </message>
    <message>
        <source>HOLMIUM</source>
        <translation>HOLM</translation>
    </message>
    <message>
        <source>ERBIUM</source>
        <translation>ERB</translation>
    </message>
    <message>
        <source>THULIUM</source>
        <translation>TUL</translation>
    </message>
    <message>
        <source>YTTERBIUM</source>
        <translation>ITERB</translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation>LUTET</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>HAFN</translation>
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
        <translation>REN</translation>
    </message>
    <message>
        <source>OSMIUM</source>
        <translation>OSM</translation>
    </message>
    <message>
        <source>IRIDIUM</source>
        <translation>IRYD</translation>
    </message>
    <message>
        <source>PLATINUM</source>
        <translation>PLATYNA</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>ZŁOTO|ZLOTO</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>RTĘĆ|RTEC</translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation>TAL</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>OŁÓW|OLOW</translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation>BIZMUT</translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation>POLON</translation>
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
        <translation>FRANS</translation>
    </message>
    <message>
        <source>RADIUM</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>ACTINIUM</source>
        <translation>AKTYN</translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation>TOR</translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translation>PROTAKTYN</translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation>URAN</translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation>NEPTUN</translation>
    </message>
    <message>
        <source>PLUTONIUM</source>
        <translation>PLUTON</translation>
    </message>
    <message>
        <source>AMERICIUM</source>
        <translation>AMERYK</translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation>KIUR</translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation>BERKEL</translation>
    </message>
    <message>
        <source>CALIFORNIUM</source>
        <translation>KALIFORN</translation>
    </message>
    <message>
        <source>EINSTEINIUM</source>
        <translation>EINSTEIN</translation>
    </message>
    <message>
        <source>FERMIUM</source>
        <translation>FERM</translation>
    </message>
    <message>
        <source>MENDELEVIUM</source>
        <translation>MENDELEW</translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation>NOBEL</translation>
    </message>
    <message>
        <source>LAWRENCIUM</source>
        <translation>LORENS</translation>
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
        <translation>Błąd</translation>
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
        <translation>Orvantis Układ okresowy pierwiastków</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Układ okresowy pierwiastków</translation>
    </message>
    <message>
        <source>Look up the properties and electron structure of the chemical elements</source>
        <translation>Przeglądanie właściwości i budowy elektronowej pierwiastków chemicznych</translation>
    </message>
    <message>
        <source>chemistry;element;periodic;table;atom;electron;</source>
        <extracomment>Search words of the desktop entry: each ends in a semicolon, the last too.</extracomment>
        <translation>chemia;pierwiastek;okresowy;układ;tablica;atom;elektron;</translation>
    </message>
    <message>
        <source>A reference program for the chemical elements. The main window shows the element chart with the 112 elements coloured as metals, non-metals and semi-metals; click a cell, or find an element by atomic number, name or symbol, to see its sixteen stored properties.</source>
        <translation>Informator o pierwiastkach chemicznych. Okno główne pokazuje układ okresowy ze 112 pierwiastkami w kolorach metali, niemetali i półmetali; kliknięcie pola albo wyszukanie pierwiastka według liczby atomowej, nazwy lub symbolu pokazuje jego szesnaście zapisanych właściwości.</translation>
    </message>
    <message>
        <source>The normal dialog lists the properties in an order you choose and shows the element&apos;s electron configuration, its valence shell, an orbital box diagram and an electron dot diagram. A simplified dialog shows the properties in fixed fields. The chart can be used with the keyboard alone.</source>
        <translation>Okno zwykłe wymienia właściwości w wybranej kolejności i pokazuje konfigurację elektronową pierwiastka, jego powłokę walencyjną, zapis klatkowy orbitali i wzór elektronowy Lewisa. Okno uproszczone pokazuje właściwości w stałych polach. Układ okresowy można obsługiwać samą klawiaturą.</translation>
    </message>
    <message>
        <source>The element chart</source>
        <translation>Układ okresowy pierwiastków</translation>
    </message>
    <message>
        <source>The normal dialog with the electron structure of iron</source>
        <translation>Okno zwykłe z budową elektronową żelaza</translation>
    </message>
    <message>
        <source>The simplified dialog</source>
        <translation>Okno uproszczone</translation>
    </message>
    <message>
        <source>periodic table</source>
        <translation>układ okresowy</translation>
    </message>
    <message>
        <source>chemistry</source>
        <translation>chemia</translation>
    </message>
    <message>
        <source>element</source>
        <translation>pierwiastek</translation>
    </message>
    <message>
        <source>electron configuration</source>
        <translation>konfiguracja elektronowa</translation>
    </message>
</context>
<context>
    <name>PropertyCaptions</name>
    <message>
        <source>Atomic number</source>
        <translation>Liczba atomowa</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Avg. atomic mass</source>
        <translation>Średnia masa atomowa</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektroujemność</translation>
    </message>
    <message>
        <source>Ionization energy</source>
        <translation>Energia jonizacji</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Mass of most stable isotope</source>
        <translation>Masa najtrwalszego izotopu</translation>
    </message>
    <message>
        <source>No. of stable isotopes</source>
        <translation>Liczba trwałych izotopów</translation>
    </message>
    <message>
        <source>No. of isotopes</source>
        <translation>Liczba izotopów</translation>
    </message>
    <message>
        <source>Discoverer</source>
        <translation>Odkrywca</translation>
    </message>
    <message>
        <source>Half-life of most stable isotope</source>
        <translation>Okres półtrwania najtrw. izot.</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Rok odkrycia</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Temperatura topnienia</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Temperatura wrzenia</translation>
    </message>
    <message>
        <source>Earth crust content</source>
        <translation>Udział w skorupie ziemskiej</translation>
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
        <translation>%1 w skali Paulinga</translation>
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
        <translation>%1% masy skorupy ziemskiej</translation>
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
        <translation>Nieznany błąd</translation>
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
        <translation>roku</translation>
    </message>
    <message>
        <source>yrs</source>
        <translation>lat</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dnia</translation>
    </message>
    <message>
        <source>ancient times</source>
        <translation>Starożytność</translation>
    </message>
    <message>
        <source>13th century</source>
        <translation>XIII wiek</translation>
    </message>
    <message>
        <source>15th century</source>
        <translation>XV wiek</translation>
    </message>
    <message>
        <source>18th cen. BC</source>
        <translation>XVIII w. p.n.e.</translation>
    </message>
    <message>
        <source>%1 and others</source>
        <translation>%1 i inni</translation>
    </message>
    <message>
        <source>Teams from %1</source>
        <translation>Zespoły badawcze: %1</translation>
    </message>
    <message>
        <source>Teams from %1 and %2</source>
        <translation>Zespoły badawcze: %1 i %2</translation>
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
        <translation>roku</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>A half-life of a whole number of days (244 days); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;dzień</numerusform>
            <numerusform>%n&#xa0;dni</numerusform>
            <numerusform>%n&#xa0;dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <comment>A half-life of a whole number of years (5715 years); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;rok</numerusform>
            <numerusform>%n&#xa0;lata</numerusform>
            <numerusform>%n&#xa0;lat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblemat</translation>
    </message>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis Układ okresowy pierwiastków</translation>
    </message>
    <message>
        <source>A reference for the chemical elements</source>
        <translation>Informator o pierwiastkach chemicznych</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Pamięć fizyczna dla systemu Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Użycie pamięci:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to %1:</source>
        <translation>Pamięć fizyczna dla systemu %1:</translation>
    </message>
</context>
<context>
    <name>TCopyKeys</name>
    <message>
        <source>Copied 1 property</source>
        <translation>Skopiowano 1 właściwość</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n properties</source>
        <translation>
            <numerusform>Skopiowano %n właściwość</numerusform>
            <numerusform>Skopiowano %n właściwości</numerusform>
            <numerusform>Skopiowano %n właściwości</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEInfo</name>
    <message>
        <source>Information about the element</source>
        <translation>Informacje o pierwiastku</translation>
    </message>
    <message>
        <source>General information:</source>
        <translation>Informacje ogólne:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Liczba atomowa:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Av. atomic mass:</source>
        <translation>Masa atomowa:</translation>
    </message>
    <message>
        <source>Physical properties:</source>
        <translation>Właściwości fizyczne:</translation>
    </message>
    <message>
        <source>Boiling point:</source>
        <translation>Temp. wrzenia:</translation>
    </message>
    <message>
        <source>Melting point:</source>
        <translation>Temp. topnienia:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Gęstość:</translation>
    </message>
    <message>
        <source>Electronegativity:</source>
        <translation>Elektroujemność:</translation>
    </message>
    <message>
        <source>Ionization energy:</source>
        <translation>Energia jonizacji:</translation>
    </message>
    <message>
        <source>Isotopes:</source>
        <translation>Izotopy:</translation>
    </message>
    <message>
        <source>No. of stable isotopes:</source>
        <translation>Liczba trwałych izotopów:</translation>
    </message>
    <message>
        <source>No. of isotopes:</source>
        <translation>Liczba izotopów:</translation>
    </message>
    <message>
        <source>Mass of most stable isotope:</source>
        <translation>Masa najtrwalszego izotopu:</translation>
    </message>
    <message>
        <source>Half-life of most stable iso.:</source>
        <translation>Okres półtrwania najtrw. izot.:</translation>
    </message>
    <message>
        <source>Discovery:</source>
        <translation>Odkrycie:</translation>
    </message>
    <message>
        <source>Year of discovery:</source>
        <translation>Rok odkrycia:</translation>
    </message>
    <message>
        <source>Earth crust content:</source>
        <translation>Udział w skorupie ziemskiej:</translation>
    </message>
    <message>
        <source>Discoverer:</source>
        <translation>Odkrywca:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Copy all properties</source>
        <translation>&amp;Kopiuj wszystkie właściwości</translation>
    </message>
</context>
<context>
    <name>TEInfo2</name>
    <message>
        <source>Information about the element</source>
        <translation>Informacje o pierwiastku</translation>
    </message>
    <message>
        <source>List of properties:</source>
        <translation>Lista właściwości:</translation>
    </message>
    <message>
        <source>Electron configuration:</source>
        <translation>Konfiguracja elektronowa:</translation>
    </message>
    <message>
        <source>Valence electrons:</source>
        <translation>Elektrony walencyjne:</translation>
    </message>
    <message>
        <source>Valence energy level:</source>
        <translation>Powłoka walencyjna:</translation>
    </message>
    <message>
        <source>Valence orbital:</source>
        <translation>Orbital walencyjny:</translation>
    </message>
    <message>
        <source>No. of valence electrons:</source>
        <translation>Liczba elektronów:</translation>
    </message>
    <message>
        <source>Orbital box diagram:</source>
        <translation>Zapis klatkowy:</translation>
    </message>
    <message>
        <source>Electron dot diagram:</source>
        <translation>Wzór elektronowy Lewisa:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>Klatka %1</translation>
    </message>
    <message>
        <source>%1 box %2</source>
        <translation>Klatka %1 nr %2</translation>
    </message>
    <message>
        <source>%1 with %2 dot</source>
        <translation>%1 z %2 kropką</translation>
    </message>
    <message>
        <source>%1 with %2 dots</source>
        <translation>%1 z %2 kropkami</translation>
    </message>
    <message>
        <source>List of properties</source>
        <translation>Lista właściwości</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Konfiguracja elektronowa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>Copy con&amp;figuration</source>
        <translation>Kopiuj kon&amp;figurację</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Właściwość</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Copied the electron configuration</source>
        <translation>Skopiowano konfigurację elektronową</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Orvantis Table of elements</source>
        <translation>Orvantis Układ okresowy pierwiastków</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Search by &amp;Atomic Number</source>
        <translation>Szukaj według &amp;liczby atomowej</translation>
    </message>
    <message>
        <source>Search by &amp;Name</source>
        <translation>Szukaj według &amp;nazwy</translation>
    </message>
    <message>
        <source>Search by &amp;Symbol</source>
        <translation>Szukaj według &amp;symbolu</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the program?</source>
        <translation>Czy na pewno chcesz zakończyć program?</translation>
    </message>
    <message>
        <source>Such an element does not exist!</source>
        <translation>Taki pierwiastek nie istnieje!</translation>
    </message>
    <message>
        <source>The element could not be found!</source>
        <translation>Nie znaleziono pierwiastka!</translation>
    </message>
    <message>
        <source>Press point %1</source>
        <translation>Punkt kliknięcia %1</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Wyświetlanie:</translation>
    </message>
    <message>
        <source>Dialog kind</source>
        <translation>Rodzaj okna</translation>
    </message>
    <message>
        <source>Simplified dialog</source>
        <translation>Okno uproszczone</translation>
    </message>
    <message>
        <source>Normal dialog</source>
        <translation>Okno zwykłe</translation>
    </message>
    <message>
        <source>Order of properties</source>
        <translation>Kolejność właściwości</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Nothing has been selected to move!</source>
        <translation>Nie zaznaczono żadnej właściwości do przeniesienia!</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 z %3</translation>
    </message>
</context>
<context>
    <name>TPictureControl</name>
    <message>
        <source>Element chart</source>
        <translation>Układ okresowy</translation>
    </message>
    <message>
        <source>Arrow keys, or typing a number or symbol, move between the elements; Enter shows one.</source>
        <translation>Klawisze strzałek albo wpisanie liczby atomowej lub symbolu przenoszą między pierwiastkami; Enter pokazuje wybrany.</translation>
    </message>
    <message>
        <source>no element %1</source>
        <translation>brak pierwiastka %1</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nie udało się utworzyć klucza %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych „%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych „%1”</translation>
    </message>
</context>
<context>
    <name>TSrchName</name>
    <message>
        <source>Search by name</source>
        <translation>Wyszukiwanie według nazwy</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>Wpisz nazwę:</translation>
    </message>
    <message>
        <source>Name of the element:</source>
        <translation>Nazwa pierwiastka:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TSrchNumber</name>
    <message>
        <source>Search by atomic number</source>
        <translation>Wyszukiwanie według liczby atomowej</translation>
    </message>
    <message>
        <source>Enter atomic number:</source>
        <translation>Wpisz liczbę atomową:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Liczba atomowa:</translation>
    </message>
    <message>
        <source>Element&apos;s name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Element&apos;s symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TSrchSymbol</name>
    <message>
        <source>Search by symbol</source>
        <translation>Wyszukiwanie według symbolu</translation>
    </message>
    <message>
        <source>Enter symbol:</source>
        <translation>Wpisz symbol:</translation>
    </message>
    <message>
        <source>Symbol of the element:</source>
        <translation>Symbol pierwiastka:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TablePicture</name>
    <message>
        <source>Lanthanides</source>
        <extracomment>Drawn above the lanthanide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Lantanowce</translation>
    </message>
    <message>
        <source>Actinides</source>
        <extracomment>Drawn above the actinide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Aktynowce</translation>
    </message>
    <message>
        <source>- Metal</source>
        <extracomment>The chart&apos;s legend beside the metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Metal</translation>
    </message>
    <message>
        <source>- Non-metal</source>
        <extracomment>The chart&apos;s legend beside the non-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Niemetal</translation>
    </message>
    <message>
        <source>- Semi-metal</source>
        <extracomment>The chart&apos;s legend beside the semi-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Półmetal</translation>
    </message>
</context>
</TS>
