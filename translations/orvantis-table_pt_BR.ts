<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ChartCells</name>
    <message>
        <source>metal</source>
        <translation>metal</translation>
    </message>
    <message>
        <source>non-metal</source>
        <translation>não metal</translation>
    </message>
    <message>
        <source>semi-metal</source>
        <translation>semimetal</translation>
    </message>
    <message>
        <source>%1, period %2, lanthanides</source>
        <translation>%1, período %2, lantanídeos</translation>
    </message>
    <message>
        <source>%1, period %2, actinides</source>
        <translation>%1, período %2, actinídeos</translation>
    </message>
    <message>
        <source>%1, period %2, group %3</source>
        <translation>%1, período %2, grupo %3</translation>
    </message>
</context>
<context>
    <name>ChartNavigation</name>
    <message>
        <source>%1, today %2 (%3)</source>
        <translation>%1, hoje %2 (%3)</translation>
    </message>
</context>
<context>
    <name>ElectronViews</name>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>1 electron</source>
        <translation>1 elétron</translation>
    </message>
    <message>
        <source>2 electrons, paired</source>
        <translation>2 elétrons, emparelhados</translation>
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
        <translation>HIDROGÊNIO</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>HÉLIO</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LÍTIO</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BERÍLIO</translation>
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
        <translation>NITROGÊNIO</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>OXIGÊNIO</translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation>FLÚOR</translation>
    </message>
    <message>
        <source>NEON</source>
        <translation>NEÔNIO</translation>
    </message>
    <message>
        <source>SODIUM</source>
        <translation>SÓDIO</translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation>MAGNÉSIO</translation>
    </message>
    <message>
        <source>ALUMINUM</source>
        <translation>ALUMÍNIO</translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation>SILÍCIO</translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation>FÓSFORO</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>ENXOFRE</translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation>CLORO</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGÔNIO</translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation>POTÁSSIO</translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation>CÁLCIO</translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation>ESCÂNDIO</translation>
    </message>
    <message>
        <source>TITANIUM</source>
        <translation>TITÂNIO</translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation>VANÁDIO</translation>
    </message>
    <message>
        <source>CHROMIUM</source>
        <translation>CROMO</translation>
    </message>
    <message>
        <source>MANGANESE</source>
        <translation>MANGANÊS</translation>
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
        <translation>NÍQUEL</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>COBRE</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>ZINCO</translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation>GÁLIO</translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation>GERMÂNIO</translation>
    </message>
    <message>
        <source>ARSENIC</source>
        <translation>ARSÊNIO</translation>
    </message>
    <message>
        <source>SELENIUM</source>
        <translation>SELÊNIO</translation>
    </message>
    <message>
        <source>BROMINE</source>
        <translation>BROMO</translation>
    </message>
    <message>
        <source>KRYPTON</source>
        <translation>CRIPTÔNIO</translation>
    </message>
    <message>
        <source>RUBIDIUM</source>
        <translation>RUBÍDIO</translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation>ESTRÔNCIO</translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation>ÍTRIO</translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation>ZIRCÔNIO</translation>
    </message>
    <message>
        <source>NIOBIUM</source>
        <translation>NIÓBIO</translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation>MOLIBDÊNIO</translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation>TECNÉCIO</translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation>RUTÊNIO</translation>
    </message>
    <message>
        <source>RHODIUM</source>
        <translation>RÓDIO</translation>
    </message>
    <message>
        <source>PALLADIUM</source>
        <translation>PALÁDIO</translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation>PRATA</translation>
    </message>
    <message>
        <source>CADMIUM</source>
        <translation>CÁDMIO</translation>
    </message>
    <message>
        <source>INDIUM</source>
        <translation>ÍNDIO</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ESTANHO</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTIMÔNIO</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELÚRIO</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>IODO</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>XENÔNIO</translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation>CÉSIO</translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation>BÁRIO</translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation>LANTÂNIO</translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation>CÉRIO</translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation>PRASEODÍMIO</translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation>NEODÍMIO</translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation>PROMÉCIO</translation>
    </message>
    <message>
        <source>SAMARIUM</source>
        <translation>SAMÁRIO</translation>
    </message>
    <message>
        <source>EUROPIUM</source>
        <translation>EURÓPIO</translation>
    </message>
    <message>
        <source>GADOLINIUM</source>
        <translation>GADOLÍNIO</translation>
    </message>
    <message>
        <source>TERBIUM</source>
        <translation>TÉRBIO</translation>
    </message>
    <message>
        <source>DYSPROSIUM</source>
        <translation>DISPRÓSIO</translation>
    </message>
    <message>
        <source>HOLMIUM</source>
        <translation>HÓLMIO</translation>
    </message>
    <message>
        <source>ERBIUM</source>
        <translation>ÉRBIO</translation>
    </message>
    <message>
        <source>THULIUM</source>
        <translation>TÚLIO</translation>
    </message>
    <message>
        <source>YTTERBIUM</source>
        <translation>ITÉRBIO</translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation>LUTÉCIO</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>HÁFNIO</translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation>TÂNTALO</translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translation>TUNGSTÊNIO</translation>
    </message>
    <message>
        <source>RHENIUM</source>
        <translation>RÊNIO</translation>
    </message>
    <message>
        <source>OSMIUM</source>
        <translation>ÓSMIO</translation>
    </message>
    <message>
        <source>IRIDIUM</source>
        <translation>IRÍDIO</translation>
    </message>
    <message>
        <source>PLATINUM</source>
        <translation>PLATINA</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>OURO</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERCÚRIO</translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation>TÁLIO</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>CHUMBO</translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation>BISMUTO</translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation>POLÔNIO</translation>
    </message>
    <message>
        <source>ASTATINE</source>
        <translation>ASTATO</translation>
    </message>
    <message>
        <source>RADON</source>
        <translation>RADÔNIO</translation>
    </message>
    <message>
        <source>FRANCIUM</source>
        <translation>FRÂNCIO</translation>
    </message>
    <message>
        <source>RADIUM</source>
        <translation>RÁDIO</translation>
    </message>
    <message>
        <source>ACTINIUM</source>
        <translation>ACTÍNIO</translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation>TÓRIO</translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translation>PROTACTÍNIO</translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation>URÂNIO</translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translation>NETÚNIO</translation>
    </message>
    <message>
        <source>PLUTONIUM</source>
        <translation>PLUTÔNIO</translation>
    </message>
    <message>
        <source>AMERICIUM</source>
        <translation>AMERÍCIO</translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation>CÚRIO</translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation>BERQUÉLIO</translation>
    </message>
    <message>
        <source>CALIFORNIUM</source>
        <translation>CALIFÓRNIO</translation>
    </message>
    <message>
        <source>EINSTEINIUM</source>
        <translation>EINSTÊNIO</translation>
    </message>
    <message>
        <source>FERMIUM</source>
        <translation>FÉRMIO</translation>
    </message>
    <message>
        <source>MENDELEVIUM</source>
        <translation>MENDELÉVIO</translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation>NOBÉLIO</translation>
    </message>
    <message>
        <source>LAWRENCIUM</source>
        <translation>LAURÊNCIO</translation>
    </message>
    <message>
        <source>UNNILQUADIUM</source>
        <translation>UNNILQUÁDIO</translation>
    </message>
    <message>
        <source>UNNILPENTIUM</source>
        <translation>UNNILPÊNTIO</translation>
    </message>
    <message>
        <source>UNNILHEXIUM</source>
        <translation>UNNILHÉXIO</translation>
    </message>
    <message>
        <source>UNNILSEPTIUM</source>
        <translation>UNNILSÉPTIO</translation>
    </message>
    <message>
        <source>UNNILOCTIUM</source>
        <translation>UNNILÓCTIO</translation>
    </message>
    <message>
        <source>UNNILENNIUM</source>
        <translation>UNNILÊNIO</translation>
    </message>
    <message>
        <source>UNUNNILIUM</source>
        <translation>UNUNNÍLIO</translation>
    </message>
    <message>
        <source>UNUNUNIUM</source>
        <translation>UNUNÚNIO</translation>
    </message>
    <message>
        <source>UNUNBIUM</source>
        <translation>UNUNBIO</translation>
    </message>
    <message>
        <source>rutherfordium</source>
        <translation>rutherfórdio</translation>
    </message>
    <message>
        <source>dubnium</source>
        <translation>dúbnio</translation>
    </message>
    <message>
        <source>seaborgium</source>
        <translation>seabórgio</translation>
    </message>
    <message>
        <source>bohrium</source>
        <translation>bóhrio</translation>
    </message>
    <message>
        <source>hassium</source>
        <translation>hássio</translation>
    </message>
    <message>
        <source>meitnerium</source>
        <translation>meitnério</translation>
    </message>
    <message>
        <source>darmstadtium</source>
        <translation>darmstádtio</translation>
    </message>
    <message>
        <source>roentgenium</source>
        <translation>roentgênio</translation>
    </message>
    <message>
        <source>copernicium</source>
        <translation>copernício</translation>
    </message>
</context>
<context>
    <name>ElementSpellings</name>
    <message>
        <source>HYDROGEN</source>
        <extracomment>Every spelling of this element&apos;s name that the name search takes, in capitals, &apos;|&apos; between them: the shown name and the forms readers of the language commonly write (older or national spellings, umlauts written out).</extracomment>
        <translation>HIDROGÊNIO</translation>
    </message>
    <message>
        <source>HELIUM</source>
        <translation>HÉLIO</translation>
    </message>
    <message>
        <source>LITHIUM</source>
        <translation>LÍTIO</translation>
    </message>
    <message>
        <source>BERYLLIUM</source>
        <translation>BERÍLIO</translation>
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
        <translatorcomment>Azoto: nome antigo do nitrogênio, ainda nos dicionários (Houaiss) e em Portugal; nitrogênio é a forma da SBQ.</translatorcomment>
        <translation>NITROGÊNIO|AZOTO</translation>
    </message>
    <message>
        <source>OXYGEN</source>
        <translation>OXIGÊNIO</translation>
    </message>
    <message>
        <source>FLUORINE</source>
        <translation>FLÚOR</translation>
    </message>
    <message>
        <source>NEON</source>
        <translation>NEÔNIO</translation>
    </message>
    <message>
        <source>SODIUM</source>
        <translation>SÓDIO</translation>
    </message>
    <message>
        <source>MAGNESIUM</source>
        <translation>MAGNÉSIO</translation>
    </message>
    <message>
        <source>ALUMINUM</source>
        <translation>ALUMÍNIO</translation>
    </message>
    <message>
        <source>SILICON</source>
        <translation>SILÍCIO</translation>
    </message>
    <message>
        <source>PHOSPHORUS</source>
        <translation>FÓSFORO</translation>
    </message>
    <message>
        <source>SULFUR</source>
        <translation>ENXOFRE</translation>
    </message>
    <message>
        <source>CHLORINE</source>
        <translation>CLORO</translation>
    </message>
    <message>
        <source>ARGON</source>
        <translation>ARGÔNIO</translation>
    </message>
    <message>
        <source>POTASSIUM</source>
        <translation>POTÁSSIO</translation>
    </message>
    <message>
        <source>CALCIUM</source>
        <translation>CÁLCIO</translation>
    </message>
    <message>
        <source>SKANDIUM</source>
        <translation>ESCÂNDIO</translation>
    </message>
    <message>
        <source>TITANIUM</source>
        <translation>TITÂNIO</translation>
    </message>
    <message>
        <source>VANADIUM</source>
        <translation>VANÁDIO</translation>
    </message>
    <message>
        <source>CHROMIUM</source>
        <translatorcomment>Crômio/crómio: a forma de Portugal (Sociedade Portuguesa de Química), também em livros brasileiros; cromo é a forma da SBQ.</translatorcomment>
        <translation>CROMO|CRÔMIO</translation>
    </message>
    <message>
        <source>MANGANESE</source>
        <translation>MANGANÊS</translation>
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
        <translation>NÍQUEL</translation>
    </message>
    <message>
        <source>COPPER</source>
        <translation>COBRE</translation>
    </message>
    <message>
        <source>ZINC</source>
        <translation>ZINCO</translation>
    </message>
    <message>
        <source>GALLIUM</source>
        <translation>GÁLIO</translation>
    </message>
    <message>
        <source>GERMANIUM</source>
        <translation>GERMÂNIO</translation>
    </message>
    <message>
        <source>ARSENIC</source>
        <translatorcomment>Arsênico: o nome que os alunos usam para o elemento, registrado no Houaiss; arsênio é a forma da SBQ.</translatorcomment>
        <translation>ARSÊNIO|ARSÊNICO</translation>
    </message>
    <message>
        <source>SELENIUM</source>
        <translation>SELÊNIO</translation>
    </message>
    <message>
        <source>BROMINE</source>
        <translation>BROMO</translation>
    </message>
    <message>
        <source>KRYPTON</source>
        <translatorcomment>Crípton: a forma de Portugal (SPQ); kriptônio: grafia frequente de alunos, pelo K do símbolo Kr. Criptônio é a forma da SBQ.</translatorcomment>
        <translation>CRIPTÔNIO|CRÍPTON|KRIPTÔNIO</translation>
    </message>
    <message>
        <source>RUBIDIUM</source>
        <translation>RUBÍDIO</translation>
    </message>
    <message>
        <source>STRONTIUM</source>
        <translation>ESTRÔNCIO</translation>
    </message>
    <message>
        <source>YTTRIUM</source>
        <translation>ÍTRIO</translation>
    </message>
    <message>
        <source>ZIRCONIUM</source>
        <translation>ZIRCÔNIO</translation>
    </message>
    <message>
        <source>NIOBIUM</source>
        <translatorcomment>Colúmbio: nome antigo do nióbio, ainda nos dicionários (Houaiss).</translatorcomment>
        <translation>NIÓBIO|COLÚMBIO</translation>
    </message>
    <message>
        <source>MOLYBDENUM</source>
        <translation>MOLIBDÊNIO</translation>
    </message>
    <message>
        <source>TECHNETIUM</source>
        <translation>TECNÉCIO</translation>
    </message>
    <message>
        <source>RUTHENIUM</source>
        <translation>RUTÊNIO</translation>
    </message>
    <message>
        <source>RHODIUM</source>
        <translation>RÓDIO</translation>
    </message>
    <message>
        <source>PALLADIUM</source>
        <translation>PALÁDIO</translation>
    </message>
    <message>
        <source>SILVER</source>
        <translation>PRATA</translation>
    </message>
    <message>
        <source>CADMIUM</source>
        <translation>CÁDMIO</translation>
    </message>
    <message>
        <source>INDIUM</source>
        <translation>ÍNDIO</translation>
    </message>
    <message>
        <source>TIN</source>
        <translation>ESTANHO</translation>
    </message>
    <message>
        <source>ANTIMONY</source>
        <translation>ANTIMÔNIO</translation>
    </message>
    <message>
        <source>TELLURIUM</source>
        <translation>TELÚRIO</translation>
    </message>
    <message>
        <source>IODINE</source>
        <translation>IODO</translation>
    </message>
    <message>
        <source>XENON</source>
        <translation>XENÔNIO</translation>
    </message>
    <message>
        <source>CESIUM</source>
        <translation>CÉSIO</translation>
    </message>
    <message>
        <source>BARIUM</source>
        <translation>BÁRIO</translation>
    </message>
    <message>
        <source>LANTHANUM</source>
        <translation>LANTÂNIO</translation>
    </message>
    <message>
        <source>CERIUM</source>
        <translation>CÉRIO</translation>
    </message>
    <message>
        <source>PRASEODYMIUM</source>
        <translation>PRASEODÍMIO</translation>
    </message>
    <message>
        <source>NEODYMIUM</source>
        <translation>NEODÍMIO</translation>
    </message>
    <message>
        <source>PROMETHIUM</source>
        <translation>PROMÉCIO</translation>
    </message>
    <message>
        <source>SAMARIUM</source>
        <translation>SAMÁRIO</translation>
    </message>
    <message>
        <source>EUROPIUM</source>
        <translation>EURÓPIO</translation>
    </message>
    <message>
        <source>GADOLINIUM</source>
        <translation>GADOLÍNIO</translation>
    </message>
    <message>
        <source>TERBIUM</source>
        <translation>TÉRBIO</translation>
    </message>
    <message>
        <source>DYSPROSIUM</source>
        <translation>DISPRÓSIO</translation>
    </message>
    <message>
        <source>HOLMIUM</source>
        <translation>HÓLMIO</translation>
    </message>
    <message>
        <source>ERBIUM</source>
        <translation>ÉRBIO</translation>
    </message>
    <message>
        <source>THULIUM</source>
        <translation>TÚLIO</translation>
    </message>
    <message>
        <source>YTTERBIUM</source>
        <translation>ITÉRBIO</translation>
    </message>
    <message>
        <source>LUTETIUM</source>
        <translation>LUTÉCIO</translation>
    </message>
    <message>
        <source>HAFNIUM</source>
        <translation>HÁFNIO</translation>
    </message>
    <message>
        <source>TANTALUM</source>
        <translation>TÂNTALO</translation>
    </message>
    <message>
        <source>TUNGSTEN</source>
        <translatorcomment>Volfrâmio: o nome do símbolo W, no Houaiss e em Portugal (SPQ); tungstênio é a forma da SBQ.</translatorcomment>
        <translation>TUNGSTÊNIO|VOLFRÂMIO</translation>
    </message>
    <message>
        <source>RHENIUM</source>
        <translation>RÊNIO</translation>
    </message>
    <message>
        <source>OSMIUM</source>
        <translation>ÓSMIO</translation>
    </message>
    <message>
        <source>IRIDIUM</source>
        <translation>IRÍDIO</translation>
    </message>
    <message>
        <source>PLATINUM</source>
        <translation>PLATINA</translation>
    </message>
    <message>
        <source>GOLD</source>
        <translation>OURO</translation>
    </message>
    <message>
        <source>MERCURY</source>
        <translation>MERCÚRIO</translation>
    </message>
    <message>
        <source>THALLIUM</source>
        <translation>TÁLIO</translation>
    </message>
    <message>
        <source>LEAD</source>
        <translation>CHUMBO</translation>
    </message>
    <message>
        <source>BISMUTH</source>
        <translation>BISMUTO</translation>
    </message>
    <message>
        <source>POLONIUM</source>
        <translation>POLÔNIO</translation>
    </message>
    <message>
        <source>ASTATINE</source>
        <translation>ASTATO</translation>
    </message>
    <message>
        <source>RADON</source>
        <translation>RADÔNIO</translation>
    </message>
    <message>
        <source>FRANCIUM</source>
        <translation>FRÂNCIO</translation>
    </message>
    <message>
        <source>RADIUM</source>
        <translation>RÁDIO</translation>
    </message>
    <message>
        <source>ACTINIUM</source>
        <translation>ACTÍNIO</translation>
    </message>
    <message>
        <source>THORIUM</source>
        <translation>TÓRIO</translation>
    </message>
    <message>
        <source>PROTACTINIUM</source>
        <translatorcomment>Protoactínio: o nome do elemento até 1949, ainda em livros didáticos antigos; protactínio é a forma da SBQ.</translatorcomment>
        <translation>PROTACTÍNIO|PROTOACTÍNIO</translation>
    </message>
    <message>
        <source>URANIUM</source>
        <translation>URÂNIO</translation>
    </message>
    <message>
        <source>NEPTUNIUM</source>
        <translatorcomment>Neptúnio: a forma de Portugal (SPQ); netúnio é a forma da SBQ e do português do Brasil.</translatorcomment>
        <translation>NETÚNIO|NEPTÚNIO</translation>
    </message>
    <message>
        <source>PLUTONIUM</source>
        <translation>PLUTÔNIO</translation>
    </message>
    <message>
        <source>AMERICIUM</source>
        <translation>AMERÍCIO</translation>
    </message>
    <message>
        <source>CURIUM</source>
        <translation>CÚRIO</translation>
    </message>
    <message>
        <source>BERKELLUM</source>
        <translation>BERQUÉLIO</translation>
    </message>
    <message>
        <source>CALIFORNIUM</source>
        <translation>CALIFÓRNIO</translation>
    </message>
    <message>
        <source>EINSTEINIUM</source>
        <translation>EINSTÊNIO</translation>
    </message>
    <message>
        <source>FERMIUM</source>
        <translation>FÉRMIO</translation>
    </message>
    <message>
        <source>MENDELEVIUM</source>
        <translation>MENDELÉVIO</translation>
    </message>
    <message>
        <source>NOBELLUM</source>
        <translation>NOBÉLIO</translation>
    </message>
    <message>
        <source>LAWRENCIUM</source>
        <translation>LAURÊNCIO</translation>
    </message>
    <message>
        <source>UNNILQUADIUM</source>
        <translation>UNNILQUÁDIO</translation>
    </message>
    <message>
        <source>UNNILPENTIUM</source>
        <translation>UNNILPÊNTIO</translation>
    </message>
    <message>
        <source>UNNILHEXIUM</source>
        <translation>UNNILHÉXIO</translation>
    </message>
    <message>
        <source>UNNILSEPTIUM</source>
        <translation>UNNILSÉPTIO</translation>
    </message>
    <message>
        <source>UNNILOCTIUM</source>
        <translation>UNNILÓCTIO</translation>
    </message>
    <message>
        <source>UNNILENNIUM</source>
        <translation>UNNILÊNIO</translation>
    </message>
    <message>
        <source>UNUNNILIUM</source>
        <translation>UNUNNÍLIO</translation>
    </message>
    <message>
        <source>UNUNUNIUM</source>
        <translation>UNUNÚNIO</translation>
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
        <translation>Erro</translation>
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
        <source>The element chart</source>
        <translation>A tabela de elementos</translation>
    </message>
    <message>
        <source>The normal dialog with the electron structure of iron</source>
        <translation>A caixa de diálogo normal com a estrutura eletrônica do ferro</translation>
    </message>
    <message>
        <source>The simplified dialog</source>
        <translation>A caixa de diálogo simplificada</translation>
    </message>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis Tabela de elementos</translation>
    </message>
    <message>
        <source>Periodic table of the elements</source>
        <translation>Tabela periódica dos elementos</translation>
    </message>
    <message>
        <source>Look up the properties and electron structure of the chemical elements</source>
        <translation>Consultar as propriedades e a estrutura eletrônica dos elementos químicos</translation>
    </message>
    <message>
        <source>chemistry;element;periodic;table;atom;electron;</source>
        <extracomment>Search words of the desktop entry: each ends in a semicolon, the last too.</extracomment>
        <translation>química;elemento;periódica;tabela;átomo;elétron;</translation>
    </message>
    <message>
        <source>A reference program for the chemical elements. The main window shows the element chart with the 112 elements coloured as metals, non-metals and semi-metals; click a cell, or find an element by atomic number, name or symbol, to see its sixteen stored properties.</source>
        <translation>Um programa de consulta sobre os elementos químicos. A janela principal mostra a tabela com os 112 elementos coloridos como metais, não metais e semimetais; clique em uma casa, ou procure um elemento pelo número atômico, pelo nome ou pelo símbolo, para ver suas dezesseis propriedades armazenadas.</translation>
    </message>
    <message>
        <source>The normal dialog lists the properties in an order you choose and shows the element&apos;s electron configuration, its valence shell, an orbital box diagram and an electron dot diagram. A simplified dialog shows the properties in fixed fields. The chart can be used with the keyboard alone.</source>
        <translation>A caixa de diálogo normal lista as propriedades na ordem que você escolher e mostra a configuração eletrônica do elemento, sua camada de valência, um diagrama de orbitais e a estrutura de Lewis. Uma caixa de diálogo simplificada mostra as propriedades em campos fixos. A tabela também pode ser usada apenas com o teclado.</translation>
    </message>
    <message>
        <source>periodic table</source>
        <translation>tabela periódica</translation>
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
        <translation>configuração eletrônica</translation>
    </message>
</context>
<context>
    <name>PropertyCaptions</name>
    <message>
        <source>Atomic number</source>
        <translation>Número atômico</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Avg. atomic mass</source>
        <translation>Massa atômica média</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Eletronegatividade</translation>
    </message>
    <message>
        <source>Ionization energy</source>
        <translation>Energia de ionização</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Mass of most stable isotope</source>
        <translation>Massa do isótopo mais estável</translation>
    </message>
    <message>
        <source>No. of stable isotopes</source>
        <translation>Nº de isótopos estáveis</translation>
    </message>
    <message>
        <source>No. of isotopes</source>
        <translation>Nº de isótopos</translation>
    </message>
    <message>
        <source>Discoverer</source>
        <translation>Descobridor</translation>
    </message>
    <message>
        <source>Half-life of most stable isotope</source>
        <translation>Meia-vida do isót. mais estável</translation>
    </message>
    <message>
        <source>Year of discovery</source>
        <translation>Ano da descoberta</translation>
    </message>
    <message>
        <source>Melting point</source>
        <translation>Ponto de fusão</translation>
    </message>
    <message>
        <source>Boiling point</source>
        <translation>Ponto de ebulição</translation>
    </message>
    <message>
        <source>Earth crust content</source>
        <translation>Abundância na crosta terrestre</translation>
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
        <translation>%1 na escala de Pauling</translation>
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
        <translation>%1&#xa0;% da crosta terrestre, em massa</translation>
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
        <translation>Erro desconhecido</translation>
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
        <translation>anos</translation>
    </message>
    <message>
        <source>yrs</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A half-life: its number, then its unit word or symbol, kept on one line where the language wants it</extracomment>
        <translation>%1&#xa0;%2</translation>
    </message>
    <message>
        <source>ancient times</source>
        <translation>Antiguidade</translation>
    </message>
    <message>
        <source>13th century</source>
        <translation>século XIII</translation>
    </message>
    <message>
        <source>15th century</source>
        <translation>século XV</translation>
    </message>
    <message>
        <source>18th cen. BC</source>
        <translation>século XVIII a.C.</translation>
    </message>
    <message>
        <source>%1 and others</source>
        <translation>%1 e outros</translation>
    </message>
    <message>
        <source>Teams from %1</source>
        <translation>Equipes de %1</translation>
    </message>
    <message>
        <source>Teams from %1 and %2</source>
        <translation>Equipes de %1 e de %2</translation>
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
        <translation>ano</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <comment>A half-life of a whole number of days (244 days); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;dia</numerusform>
            <numerusform>%n&#xa0;dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <comment>A half-life of a whole number of years (5715 years); the program writes the figure</comment>
        <translation>
            <numerusform>%n&#xa0;ano</numerusform>
            <numerusform>%n&#xa0;anos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Emblem</source>
        <translation>Emblema</translation>
    </message>
    <message>
        <source>Orvantis table of elements</source>
        <translation>Orvantis Tabela de elementos</translation>
    </message>
    <message>
        <source>A reference for the chemical elements</source>
        <translation>Um programa de consulta sobre os elementos químicos</translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>RAM disponível para o Windows:</translation>
    </message>
    <message>
        <source>Memory in Use:</source>
        <translation>Memória em uso:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Physical Memory Available to %1:</source>
        <translation>RAM disponível para %1:</translation>
    </message>
</context>
<context>
    <name>TCopyKeys</name>
    <message>
        <source>Copied 1 property</source>
        <translation>1 propriedade copiada</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n properties</source>
        <translation>
            <numerusform>%n propriedade copiada</numerusform>
            <numerusform>%n propriedades copiadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TEInfo</name>
    <message>
        <source>Information about the element</source>
        <translation>Informações sobre o elemento</translation>
    </message>
    <message>
        <source>General information:</source>
        <translation>Informações gerais:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Número atômico:</translation>
    </message>
    <message>
        <source>Symbol:</source>
        <translation>Símbolo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Av. atomic mass:</source>
        <translation>Massa atômica:</translation>
    </message>
    <message>
        <source>Physical properties:</source>
        <translation>Propriedades físicas:</translation>
    </message>
    <message>
        <source>Boiling point:</source>
        <translation>Pto. de ebulição:</translation>
    </message>
    <message>
        <source>Melting point:</source>
        <translation>Pto. de fusão:</translation>
    </message>
    <message>
        <source>Density:</source>
        <translation>Densidade:</translation>
    </message>
    <message>
        <source>Electronegativity:</source>
        <translation>Eletroneg.:</translation>
    </message>
    <message>
        <source>Ionization energy:</source>
        <translation>Energia de ioniz.:</translation>
    </message>
    <message>
        <source>Isotopes:</source>
        <translation>Isótopos:</translation>
    </message>
    <message>
        <source>No. of stable isotopes:</source>
        <translation>Nº de isótopos estáveis:</translation>
    </message>
    <message>
        <source>No. of isotopes:</source>
        <translation>Nº de isótopos:</translation>
    </message>
    <message>
        <source>Mass of most stable isotope:</source>
        <translation>Massa do mais estável:</translation>
    </message>
    <message>
        <source>Half-life of most stable iso.:</source>
        <translation>Meia-vida do mais estável:</translation>
    </message>
    <message>
        <source>Discovery:</source>
        <translation>Descoberta:</translation>
    </message>
    <message>
        <source>Year of discovery:</source>
        <translation>Ano da descoberta:</translation>
    </message>
    <message>
        <source>Earth crust content:</source>
        <translation>Abundância na crosta:</translation>
    </message>
    <message>
        <source>Discoverer:</source>
        <translation>Descobridor:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Copy all properties</source>
        <translation>&amp;Copiar todas as propriedades</translation>
    </message>
</context>
<context>
    <name>TEInfo2</name>
    <message>
        <source>Information about the element</source>
        <translation>Informações sobre o elemento</translation>
    </message>
    <message>
        <source>List of properties:</source>
        <translation>Lista de propriedades:</translation>
    </message>
    <message>
        <source>Electron configuration:</source>
        <translation>Configuração eletrônica:</translation>
    </message>
    <message>
        <source>Valence electrons:</source>
        <translation>Elétrons de valência:</translation>
    </message>
    <message>
        <source>Valence energy level:</source>
        <translation>Camada de valência:</translation>
    </message>
    <message>
        <source>Valence orbital:</source>
        <translation>Orbital de valência:</translation>
    </message>
    <message>
        <source>No. of valence electrons:</source>
        <translation>Nº de elétrons:</translation>
    </message>
    <message>
        <source>Orbital box diagram:</source>
        <translation>Diagrama de orbitais:</translation>
    </message>
    <message>
        <source>Electron dot diagram:</source>
        <translation>Estrutura de Lewis:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>%1 box</source>
        <translation>Quadrícula %1</translation>
    </message>
    <message>
        <source>%1 box %2</source>
        <translation>Quadrícula %1 nº %2</translation>
    </message>
    <message>
        <source>%1 with %2 dot</source>
        <translation>%1 com %2 ponto</translation>
    </message>
    <message>
        <source>%1 with %2 dots</source>
        <translation>%1 com %2 pontos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Copy con&amp;figuration</source>
        <translation>Copiar con&amp;figuração</translation>
    </message>
    <message>
        <source>Copied the electron configuration</source>
        <translation>Configuração eletrônica copiada</translation>
    </message>
    <message>
        <source>List of properties</source>
        <translation>Lista de propriedades</translation>
    </message>
    <message>
        <source>Electron configuration</source>
        <translation>Configuração eletrônica</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>Orvantis Table of elements</source>
        <translation>Orvantis Tabela de elementos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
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
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Search by &amp;Atomic Number</source>
        <translation>Pesquisar por número &amp;atômico</translation>
    </message>
    <message>
        <source>Search by &amp;Name</source>
        <translation>Pesquisar por &amp;nome</translation>
    </message>
    <message>
        <source>Search by &amp;Symbol</source>
        <translation>Pesquisar por &amp;símbolo</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the program?</source>
        <translation>Tem certeza de que deseja sair do programa?</translation>
    </message>
    <message>
        <source>Press point %1</source>
        <translation>Ponto clicado %1</translation>
    </message>
    <message>
        <source>Such an element does not exist!</source>
        <translation>Esse elemento não existe!</translation>
    </message>
    <message>
        <source>The element could not be found!</source>
        <translation>O elemento não foi encontrado!</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Display:</source>
        <translation>Exibição:</translation>
    </message>
    <message>
        <source>Dialog kind</source>
        <translation>Tipo de diálogo</translation>
    </message>
    <message>
        <source>Simplified dialog</source>
        <translation>Diálogo simplificado</translation>
    </message>
    <message>
        <source>Normal dialog</source>
        <translation>Diálogo normal</translation>
    </message>
    <message>
        <source>Order of properties</source>
        <translation>Ordem das propriedades</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nothing has been selected to move!</source>
        <translation>Nada foi selecionado para mover!</translation>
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
        <translation>Tabela de elementos</translation>
    </message>
    <message>
        <source>Arrow keys, or typing a number or symbol, move between the elements; Enter shows one.</source>
        <translation>As setas, ou digitar um número ou um símbolo, levam de um elemento a outro; Enter mostra o elemento.</translation>
    </message>
    <message>
        <source>no element %1</source>
        <translation>nenhum elemento %1</translation>
    </message>
</context>
<context>
    <name>TSettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Não foi possível criar a chave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível gravar os dados de “%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dados inválido para “%1”</translation>
    </message>
</context>
<context>
    <name>TSrchName</name>
    <message>
        <source>Search by name</source>
        <translation>Pesquisa por nome</translation>
    </message>
    <message>
        <source>Enter name:</source>
        <translation>Digite o nome:</translation>
    </message>
    <message>
        <source>Name of the element:</source>
        <translation>Nome do elemento:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Pesquisa por número atômico</translation>
    </message>
    <message>
        <source>Enter atomic number:</source>
        <translation>Digite o número atômico:</translation>
    </message>
    <message>
        <source>Atomic number:</source>
        <translation>Número atômico:</translation>
    </message>
    <message>
        <source>Element&apos;s name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Element&apos;s symbol:</source>
        <translation>Símbolo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Pesquisa por símbolo</translation>
    </message>
    <message>
        <source>Enter symbol:</source>
        <translation>Digite o símbolo:</translation>
    </message>
    <message>
        <source>Symbol of the element:</source>
        <translation>Símbolo do elemento:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Lantanídeos</translation>
    </message>
    <message>
        <source>Actinides</source>
        <extracomment>Drawn above the actinide row of the chart in its 8 x 8 pixel font</extracomment>
        <translation>Actinídeos</translation>
    </message>
    <message>
        <source>- Metal</source>
        <extracomment>The chart&apos;s legend beside the metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Metal</translation>
    </message>
    <message>
        <source>- Non-metal</source>
        <extracomment>The chart&apos;s legend beside the non-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Não metal</translation>
    </message>
    <message>
        <source>- Semi-metal</source>
        <extracomment>The chart&apos;s legend beside the semi-metals&apos; colour, in its 8 x 8 pixel font: 16 characters at most at full width</extracomment>
        <translation>- Semimetal</translation>
    </message>
</context>
</TS>
